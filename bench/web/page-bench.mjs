// Measures the page from outside, in each engine, through the test's drivers and server:
//
// - bytes: kansu.html, and what the site's first visit fetches (every file the server sent
//   in full), raw and gzipped (gzip -9 of each file, as a server would send it);
// - cold start: navigation to a ready window (the page notes performance.now() when the
//   window is up and takes events), the median of 5 loads, each in a fresh profile, of the
//   site and of kansu.html opened from a folder;
//   in Chromium also with the processor slowed four times (DevTools' CPU throttling);
// - pause: how late the automatic run's 250 ms pauses end (speed 50), the median over 20;
// - idle: the processor time the browser's processes take over 10 s while the page sits
//   ready and untouched, as a share of one core, beside the same browser showing a blank page;
//   both measured from 5 s after the load, once the browser's own work after a load (the
//   optimising compile of the WebAssembly, the service worker's install) is done.
//
// Prints Markdown for bench/RESULTS.md.
import { readFileSync, readdirSync, readlinkSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { join } from 'node:path';
import { launch } from '../../tests/web/engines/index.mjs';
import { programIn, waitFor } from '../../tests/web/program.mjs';
import { startServer } from '../../tests/web/server.mjs';

const SITE = process.env.KANSU_SITE;
const SINGLE = process.env.KANSU_PAGE;
const LOADS = 5;
const IDLE_MS = 10000;
const SETTLE_MS = 5000;

const kb = (bytes) => (bytes / 1024).toFixed(1) + ' KB';
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const gzipped = (bytes) => gzipSync(bytes, { level: 9 }).length;

// Processor time (user + system, in clock ticks of 10 ms) of every process below this one.
function descendantTicks() {
  const parents = new Map();
  const ticks = new Map();
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(pid, fields[1]);
      ticks.set(pid, Number(fields[11]) + Number(fields[12]));
    } catch {
      // gone meanwhile
    }
  }
  const self = String(process.pid);
  let total = 0;
  for (const [pid, t] of ticks) {
    for (let p = parents.get(pid); p && p !== '0'; p = parents.get(p)) {
      if (p === self) {
        total += t;
        break;
      }
    }
  }
  return total;
}

async function idleShare(tab, url, ready) {
  await tab.goto(url);
  await waitFor(tab, ready);
  await new Promise((resolve) => setTimeout(resolve, SETTLE_MS));
  const before = descendantTicks();
  const start = Date.now();
  await new Promise((resolve) => setTimeout(resolve, IDLE_MS));
  const ticks = descendantTicks() - before;
  return (ticks * 10) / (Date.now() - start);  // ms of processor per ms
}

const readyNow = () => document.documentElement.dataset.kansu === 'ready';

async function main() {
  const lines = [];
  const out = (line = '') => { lines.push(line); console.log(line); };

  // Bytes.
  const single = readFileSync(SINGLE);
  const server = await startServer(SITE);
  const sizes = {};
  const firstVisit = await launch('chromium');
  {
    const tab = await firstVisit.open();
    await tab.goto(server.origin + '/');
    await waitFor(tab, async () => navigator.serviceWorker.controller !== null &&
      (await caches.keys()).length > 0 && document.documentElement.dataset.kansu === 'ready');
    for (const { path, bytes } of server.state.sent) {
      const file = join(SITE, path === '/' ? 'index.html' : path);
      sizes[path] ??= { raw: bytes, gzip: gzipped(readFileSync(file)) };
    }
    await tab.close();
  }
  await firstVisit.close();
  const visitRaw = Object.values(server.state.sent).reduce((sum, s) => sum + s.bytes, 0);
  const visitGzip = server.state.sent.reduce((sum, s) => sum + sizes[s.path].gzip, 0);
  out('### Bytes');
  out();
  out('| what | raw | gzipped | goal |');
  out('|---|---:|---:|---:|');
  out(`| kansu.html | ${kb(single.length)} | ${kb(gzipped(single))} | ≤ 800 KB raw |`);
  out(`| the site's first visit, all ${server.state.sent.length} files sent in full | ${kb(visitRaw)} | ${kb(visitGzip)} | ≤ 400 KB gzipped |`);
  for (const [path, size] of Object.entries(sizes)) {
    const times = server.state.sent.filter((s) => s.path === path).length;
    out(`| ${path}${times > 1 ? ` (sent ${times}×)` : ''} | ${kb(size.raw)} | ${kb(size.gzip)} | |`);
  }
  out();

  // Cold starts, the pause and the idle page.
  const rows = [];
  for (const [engine, options, label] of [
    ['chromium', {}, 'Chromium'], ['chromium', { cpuSlowdown: 4 }, 'Chromium, processor 4× slower'],
    ['firefox', {}, 'Firefox ESR'], ['webkit', {}, 'WebKitGTK'],
  ]) {
    const browser = await launch(engine);
    const starts = [];
    for (let i = 0; i < LOADS; ++i) {
      // A fresh profile each time: nothing cached, no service worker.
      const tab = await browser.open(options);
      await tab.goto(`${server.origin}/?load=${i}`);
      starts.push(await waitFor(tab, () => document.documentElement.dataset.kansu === 'ready' &&
        kansuPage.readyAt));
      await tab.close();
    }
    const row = { label, starts };
    if (options.cpuSlowdown === undefined) {
      // The single file, opened from a folder.
      row.single = [];
      for (let i = 0; i < LOADS; ++i) {
        const tab = await browser.open();
        await tab.goto(`file://${SINGLE}`);
        row.single.push(await waitFor(tab, () => document.documentElement.dataset.kansu === 'ready' &&
          kansuPage.readyAt));
        await tab.close();
      }
    }
    if (options.cpuSlowdown === undefined) {
      const tab = await browser.open();
      const p = programIn(tab);
      // How late each 250 ms timer of the automatic run fires, seen by the page's own clock.
      server.inject('/?pause', `{
        const real = window.setTimeout;
        window.kansuLate = [];
        window.setTimeout = (fn, ms, ...rest) => {
          const due = performance.now() + ms;
          return real(() => { if (ms >= 200) kansuLate.push(performance.now() - due); fn(...rest); }, ms);
        };
      }`);
      await p.load(server.origin + '/?pause');
      await p.type('Combo1', ' 50');
      await p.press('jidou');
      await p.waitFor(() => window.kansuLate.length >= 20);
      row.late = median((await p.evaluate(() => window.kansuLate)).slice(0, 20));
      await p.press('tomeru');
      await tab.close();
      const idle = await browser.open();
      row.idle = await idleShare(idle, server.origin + '/', readyNow);
      row.blank = await idleShare(idle, server.origin + '/FONT-LICENSE.txt', () => true);
      await idle.close();
    }
    rows.push(row);
    await browser.close();
  }
  await server.close();

  out('### Cold start, navigation to a ready window (ms)');
  out();
  out(`Each of ${LOADS} loads in a fresh profile; goal ≤ 1000 ms in each engine, ≤ 2000 ms with the processor 4× slower.`);
  out();
  out('| engine | the site: median | the five loads | kansu.html from a folder: median | the five loads |');
  out('|---|---:|---|---:|---|');
  const loads = (values) => values ? [median(values).toFixed(0), values.map((v) => v.toFixed(0)).join(', ')] : ['', ''];
  for (const row of rows) {
    out(`| ${row.label} | ${[...loads(row.starts), ...loads(row.single)].join(' | ')} |`);
  }
  out();
  out('### The pause and the idle page');
  out();
  out('Pause: how late the automatic run\'s 250 ms pauses end, median of 20 (goal ≤ 2 ms). Idle: the');
  out('processor time of all the browser\'s processes over 10 s, as a share of one core, with the');
  out('page ready and untouched, and with the same browser on a blank text page (goal ≤ 0.5 %);');
  out('from 5 s after the load, when the browser\'s own work after a load is done.');
  out();
  out('| engine | pause late by | idle page | blank page |');
  out('|---|---:|---:|---:|');
  for (const row of rows.filter((r) => r.idle !== undefined)) {
    out(`| ${row.label} | ${row.late.toFixed(2)} ms | ${(row.idle * 100).toFixed(2)} % | ${(row.blank * 100).toFixed(2)} % |`);
  }
}

main().then(() => process.exit(0), (error) => {
  console.error(error);
  process.exit(1);
});
