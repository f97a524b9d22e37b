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
//   both measured from 20 s after the load, once the browser's own work after a load (the
//   optimising compile of the WebAssembly, the service worker's install, and Firefox's own
//   work after any load, which goes on some 15 s on a blank page as on this one) is done.
//
// - Lighthouse (lighthouse.mjs): its four categories, total blocking time and longest task,
//   mobile and desktop, the site served with gzip and a year's Cache-Control on the files
//   named by their content; the median of three runs, for one run's blocking time can be
//   twice another's;
// - the step, the start's longest task and a slowed drag in Chromium (page-timing.mjs);
// - a first visit's bytes in each engine, with and without caching headers.
//
// Prints Markdown for bench/RESULTS.md.
import { readFileSync, readdirSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { join } from 'node:path';
import { launch } from '../../tests/web/engines/index.mjs';
import { programIn, waitFor } from '../../tests/web/program.mjs';
import { startServer } from '../../tests/web/server.mjs';
import { lighthouse } from './lighthouse.mjs';
import { dragLag, firstVisit as firstVisitBytes, startLongest, stepTimes } from './page-timing.mjs';

const SITE = process.env.KANSU_SITE;
const SINGLE = process.env.KANSU_PAGE;
const LOADS = 5;
const LIGHTHOUSE_RUNS = 3;
const IDLE_MS = 10000;
const SETTLE_MS = 20000;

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
  // The step, the start and a drag, in Chromium.
  const chromium = await launch('chromium');
  const desk = await stepTimes(server, chromium, { width: 1280, height: 800 });
  const ipad = await stepTimes(server, chromium, { width: 1180, height: 820, deviceScale: 2 });
  const longest = await startLongest(server, chromium, {});
  const longestSlow = await startLongest(server, chromium, { cpuSlowdown: 4 });
  const drag = await dragLag(server, chromium, { width: 1366, height: 768, cpuSlowdown: 4 });
  // A first visit's bytes in each engine, as three kinds of server answer.
  const visits = [];
  for (const engine of ['chromium', 'firefox', 'webkit']) {
    const browser = engine === 'chromium' ? chromium : await launch(engine);
    const row = { engine };
    for (const caching of ['none', 'revalidate', 'immutable']) row[caching] = await firstVisitBytes(SITE, browser, caching);
    visits.push(row);
    if (browser !== chromium) await browser.close();
  }
  await chromium.close();
  await server.close();
  const served = await startServer(SITE, { caching: 'immutable', gzip: true });
  const audits = [];
  for (const preset of ['mobile', 'desktop']) {
    const runs = [];
    for (let i = 0; i < LIGHTHOUSE_RUNS; ++i) runs.push(await lighthouse(served.origin + '/', preset));
    // The run of the median blocking time, with the range of all three.
    runs.sort((a, b) => a.tbt - b.tbt);
    audits.push([preset, { ...runs[(runs.length - 1) >> 1], tbts: runs.map((r) => r.tbt) }]);
  }
  await served.close();

  out('### Lighthouse 12.2.3');
  out();
  out('Debian\'s Chromium; the site served with gzip and a year\'s Cache-Control on the files named');
  out('by their content. Goals: mobile performance ≥ 95, accessibility 100, best practices 100, total');
  out('blocking time < 200 ms. Times as Lighthouse simulates them (mobile: the processor 4× slower);');
  out(`the run of the median blocking time of ${LIGHTHOUSE_RUNS}, the range of all in brackets.`);
  out();
  out('| form factor | performance | accessibility | best practices | SEO | total blocking time | longest task | audits below 90 |');
  out('|---|---:|---:|---:|---:|---:|---:|---|');
  for (const [preset, r] of audits) {
    out(`| ${preset} | ${r.scores.performance} | ${r.scores.accessibility} | ${r.scores['best-practices']} | ` +
        `${r.scores.seo} | ${r.tbt.toFixed(0)} ms (${Math.min(...r.tbts).toFixed(0)}–${Math.max(...r.tbts).toFixed(0)}) | ` +
        `${r.longest.toFixed(0)} ms | ${r.failed.join(', ')} |`);
  }
  out();
  out('### The step, the start and a drag (Chromium)');
  out();
  out('Step: a click of 出す to the read-out changed, no pieces, median of 100; the device pixels');
  out('copied to the canvases per step, median. Start: the longest task from navigation to a ready');
  out(`window (long tasks are those over 50 ms; 0: none), median and largest of ${LOADS} loads. Drag: a`);
  out('palette piece dragged over 60 moves on a Chromebook slowed 4× (1366 × 768), the longest time');
  out('from a move\'s event to its drawing.');
  out();
  out('| what | figure | goal |');
  out('|---|---:|---:|');
  out(`| step, 1280 × 800 window | ${desk.step.toFixed(2)} ms (${desk.pixels} px copied) | ≤ 1.5 ms |`);
  out(`| step, iPad 1180 × 820, 2 device px per CSS px | ${ipad.step.toFixed(2)} ms (${ipad.pixels} px copied) | ≤ 4 ms |`);
  out(`| longest task of the start, full speed | ${median(longest).toFixed(0)} ms (largest ${Math.max(...longest).toFixed(0)}) | ≤ 50 ms |`);
  out(`| longest task of the start, processor 4× slower | ${median(longestSlow).toFixed(0)} ms (largest ${Math.max(...longestSlow).toFixed(0)}) | |`);
  out(`| drag, processor 4× slower: move to drawn, longest (median) | ${drag.longest.toFixed(1)} ms (${drag.median.toFixed(1)}) | ≤ 16 ms |`);
  out(`| drag, processor 4× slower: the program's handling of a move, longest (median) | ${drag.handledLongest.toFixed(1)} ms (${drag.handled.toFixed(1)}) | |`);
  out();
  const siteBytes = readdirSync(SITE).reduce((sum, name) => sum + readFileSync(join(SITE, name)).length, 0);
  out('### A first visit\'s bytes');
  out();
  out(`Everything the server sent (uncompressed) until the site is kept for offline use, against the`);
  out(`site's ${kb(siteBytes)}; goal ≤ 1.05 ×. Servers that send no caching headers, that ask for`);
  out('revalidation (no-cache and an ETag), and that give the content-named files a year.');
  out();
  out('| engine | no caching headers | revalidation | a year\'s Cache-Control |');
  out('|---|---:|---:|---:|');
  const cell = (v) => `${kb(v.bytes)} (${(v.bytes / siteBytes).toFixed(3)} ×${v.wasm !== 1 ? `, .wasm ${v.wasm}×` : ''})`;
  for (const row of visits) out(`| ${row.engine} | ${cell(row.none)} | ${cell(row.revalidate)} | ${cell(row.immutable)} |`);
  out();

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
  out('from 20 s after the load, when the browser\'s own work after a load is done.');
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
