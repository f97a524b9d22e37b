// Where a cold start's time goes, per engine: each of LOADS loads of the site in a fresh
// profile, watched from before the page's first script (ms since the navigation began):
//
// - html: the page's document received;
// - wasm, js, font: each file received (resource timing);
// - compiled: the program's WebAssembly compiled (the loader's compileStreaming, or compile);
// - instantiated: WebAssembly.instantiate done;
// - main: the program's first yield to the browser (main's first act), or its first step;
// - ready: the window up and taking events (kansuPage.readyAt);
// - paint: the first contentful paint, where the engine reports it;
// - kansu-…: the marks the program makes in its start (main.cpp): its font read, its window
//   made, the initial screen drawn, the page's elements, the canvases in view at the page's
//   scale, the teacher's tools, the canvases shown;
// - yields: how many times the start gave the browser a turn, and the time those turns took
//   (from the message posted to its arrival); busy: the rest of main → ready, the program's
//   own work with the browser's between; task (WebKit, whose yields are the window's own
//   messages): the longest of the start's tasks, from a slice's start to its yield.
//
// Run under an X server (scripts/lib/with-x-server), with KANSU_SITE the site folder (or
// several, split by commas) and
// NODE_PATH the tests' node_modules; KANSU_ENGINES chooses the engines (all three by default),
// KANSU_LOADS the loads (9). Prints a Markdown table of the medians.
import { chosenEngines, launch } from '../../tests/web/engines/index.mjs';
import { waitFor } from '../../tests/web/program.mjs';
import { startServer } from '../../tests/web/server.mjs';
import { median } from './page-timing.mjs';

const LOADS = Number(process.env.KANSU_LOADS || 9);

// Wraps what the start goes through, before any of the page's own scripts run.
const WATCH = `{
  const t = (window.kansuPhases = { yields: 0, yieldMs: 0, steps: 0 });
  const now = () => performance.now();
  const wasm = WebAssembly;
  for (const name of ['compileStreaming', 'compile']) {
    const real = wasm[name];
    if (!real) continue;
    wasm[name] = function (...args) {
      t.compileFrom ??= now();
      return real.apply(this, args).then((m) => { t.compiled ??= now(); return m; });
    };
  }
  const instantiate = wasm.instantiate;
  wasm.instantiate = function (...args) {
    t.instantiateFrom ??= now();
    return instantiate.apply(this, args).then((r) => { t.instantiated ??= now(); return r; });
  };
  const post = MessagePort.prototype.postMessage;
  const sent = new WeakMap();
  MessagePort.prototype.postMessage = function (...args) {
    if (document.documentElement.dataset.kansu === 'loading') {
      t.main ??= now();
      sent.set(this, now());
    }
    return post.apply(this, args);
  };
  const onmessage = Object.getOwnPropertyDescriptor(MessagePort.prototype, 'onmessage');
  Object.defineProperty(MessagePort.prototype, 'onmessage', {
    set(fn) {
      const port = this;
      onmessage.set.call(this, function (...args) {
        // The message was posted on the other port of the channel; the time is kept on both.
        const from = sent.get(port.kansuPeer);
        if (from !== undefined) { ++t.yields; t.yieldMs += now() - from; }
        return fn.apply(this, args);
      });
    },
    get() { return onmessage.get.call(this); },
  });
  // The page's own functions, each call counted and timed while the page loads.
  t.calls = {};
  window.kansuPage = new Proxy({}, {
    set(target, key, value) {
      if (typeof value === 'function' && !(key in t.calls)) {
        const fn = value;
        t.calls[key] = [0, 0];
        value = function (...args) {
          if (document.documentElement.dataset.kansu !== 'loading') return fn.apply(this, args);
          const from = now();
          try { return fn.apply(this, args); } finally { t.calls[key][0]++; t.calls[key][1] += now() - from; }
        };
      }
      target[key] = value;
      return true;
    },
  });
  // The window's messages to itself (WebKit's yields), timed the same way.
  const postWindow = window.postMessage;
  let windowSent;
  window.postMessage = function (...args) {
    if (document.documentElement.dataset.kansu === 'loading') {
      t.main ??= now();
      windowSent = now();
      const from = t.woken ?? window.kansuPage.sliceStart;
      if (from !== undefined) t.task = Math.max(t.task ?? 0, windowSent - from);
    }
    return postWindow.apply(this, args);
  };
  window.addEventListener('message', (event) => {
    if (event.source !== window || windowSent === undefined) return;
    ++t.yields;
    t.yieldMs += now() - windowSent;
    windowSent = undefined;
    t.woken = now();
  }, true);
  const Channel = MessageChannel;
  window.MessageChannel = function () {
    const c = new Channel();
    c.port1.kansuPeer = c.port2;
    return c;
  };
}`;

async function load(server, browser, i) {
  const tab = await browser.open();
  const at = `/?phases=${i}.${Math.random()}`;
  server.inject(at, WATCH);
  await tab.goto(server.origin + at);
  await waitFor(tab, () => document.documentElement.dataset.kansu === 'ready' && kansuPage.readyAt);
  // The first paint is reported a moment after it.
  await new Promise((resolve) => setTimeout(resolve, 300));
  const phases = await tab.evaluate(() => {
    const t = window.kansuPhases;
    const got = (suffix) => {
      const entry = performance.getEntriesByType('resource').find((e) => e.name.endsWith(suffix));
      return entry ? entry.responseEnd : null;
    };
    const paint = performance.getEntriesByType('paint').find((e) => e.name === 'first-contentful-paint');
    return {
      html: performance.getEntriesByType('navigation')[0]?.responseEnd ?? null,
      wasm: got('.wasm'), js: got('.js'), font: got('.ttf'),
      compiled: t.compiled ?? null, instantiated: t.instantiated ?? null,
      main: t.main ?? t.instantiated ?? null, ready: kansuPage.readyAt,
      paint: paint ? paint.startTime : null,
      yields: t.yields, yieldMs: t.yieldMs,
      // WebKit: the program's longest task, from a slice's start to its yield (or to ready).
      task: t.woken === undefined ? null : Math.max(t.task ?? 0, kansuPage.readyAt - t.woken),
      calls: Object.fromEntries(Object.entries(t.calls).filter(([, c]) => c[0]).map(([k, c]) => [k, [c[0], Math.round(c[1])]])),
      marks: Object.fromEntries(performance.getEntriesByType('mark').map((m) => [m.name, Math.round(m.startTime)])),
    };
  });
  await tab.close();
  phases.busy = phases.ready - phases.main - phases.yieldMs;
  return phases;
}

// Then the marks the program makes as its start goes on (main.cpp), each when it was reached.
const COLUMNS = ['html', 'wasm', 'js', 'font', 'compiled', 'instantiated', 'main', 'ready',
                 'paint', 'yields', 'yieldMs', 'busy', 'task', 'kansu-font', 'kansu-window',
                 'kansu-initial-screen', 'kansu-elements', 'kansu-scale', 'kansu-tools',
                 'kansu-shown'];
// Several sites (KANSU_SITE a list split by commas: builds to compare) are loaded in turn, one
// load of each before the next of any, so that a machine's changing load falls on all alike.
const sites = process.env.KANSU_SITE.split(',');
const servers = await Promise.all(sites.map((site) => startServer(site)));
console.log(`| engine | ${sites.length > 1 ? 'site | ' : ''}${COLUMNS.join(' | ')} |`);
console.log(`|---|${sites.length > 1 ? '---|' : ''}${COLUMNS.map(() => '---:').join('|')}|`);
for (const engine of chosenEngines()) {
  const browser = await launch(engine);
  const loads = sites.map(() => []);
  for (let i = 0; i < LOADS; ++i) {
    for (let s = 0; s < sites.length; ++s) loads[s].push(await load(servers[s], browser, i));
  }
  await browser.close();
  for (let s = 0; s < sites.length; ++s) {
    const cell = (name) => {
      const values = loads[s].map((l) => l[name] ?? l.marks[name])
        .filter((v) => v !== null && v !== undefined);
      return values.length ? median(values).toFixed(0) : '–';
    };
    const site = sites.length > 1 ? `${sites[s].split('/').filter(Boolean).pop()} | ` : '';
    console.log(`| ${engine} | ${site}${COLUMNS.map(cell).join(' | ')} |`);
    if (process.env.KANSU_VERBOSE) for (const l of loads[s]) console.error(JSON.stringify(l));
  }
}
await Promise.all(servers.map((server) => server.close()));
process.exit(0);
