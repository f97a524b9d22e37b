// The page's step and start, in Chromium, measured from outside:
//
// - step: a click of 出す to the read-out changed (the handler, the drawing and the copy to the
//   canvases, all inside the click's task), no pieces, the median of 100 steps, at a
//   1280 × 800 window and on an emulated iPad in landscape (1180 × 820, 2 device pixels per
//   CSS pixel); also the median of the device pixels the steps copy to the canvases;
// - start: the longest task from navigation to a ready window (PerformanceObserver's long
//   tasks, over 50 ms), at full speed and with the processor slowed four times;
// - drag: on a Chromebook slowed four times (1366 × 768), how long after each pointer move the
//   board shows it (from the event's time stamp to the end of the program's handling, which
//   draws it), the longest and the median of 60, and the program's own share (its handling).
//
// Exports the measurements for page-bench.mjs; run alone, prints them.
import { launch } from '../../tests/web/engines/index.mjs';
import { programIn, waitFor } from '../../tests/web/program.mjs';

const STEPS = 100;

export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The page, watched from before its first script: long tasks and the pixels each blit copies.
const WATCH = `{
  window.kansuLong = [];
  try {
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) kansuLong.push(e.duration);
    }).observe({ type: 'longtask', buffered: true });
  } catch {}
  window.kansuBlitted = 0;
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (image, ...rest) {
    kansuBlitted += image.width * image.height;
    return put.call(this, image, ...rest);
  };
}`;

export async function stepTimes(server, browser, options) {
  const tab = await browser.open(options);
  const p = programIn(tab);
  const at = '/?step=' + Math.random();
  server.inject(at, WATCH);
  await p.load(server.origin + at);
  const result = await p.evaluate((steps) => {
    const button = document.querySelector('[data-name="susumu"]');
    const back = document.querySelector('[data-name="Command2"]');
    const readOut = document.querySelector('[data-name="Text1"]');
    const times = [];
    const pixels = [];
    while (times.length < steps) {
      if (Number(readOut.value) >= 15) back.click();
      const before = readOut.value;
      window.kansuBlitted = 0;
      const start = performance.now();
      button.click();
      const end = performance.now();
      if (readOut.value === before) return null;  // the step ran later than its click
      times.push(end - start);
      pixels.push(window.kansuBlitted);
    }
    return { times, pixels };
  }, STEPS);
  await tab.close();
  if (!result) throw new Error('a step was not done inside its click');
  return { step: median(result.times), pixels: median(result.pixels) };
}

// The longest task of each of `loads` cold starts (0 when none took over 50 ms).
export async function startLongest(server, browser, options, loads = 5) {
  const longest = [];
  for (let i = 0; i < loads; ++i) {
    const tab = await browser.open(options);
    const at = '/?start=' + Math.random();
    server.inject(at, WATCH);
    await tab.goto(server.origin + at);
    await waitFor(tab, () => document.documentElement.dataset.kansu === 'ready');
    // Long tasks are reported a moment after they end.
    await new Promise((resolve) => setTimeout(resolve, 500));
    longest.push(Math.max(0, ...await tab.evaluate(() => window.kansuLong)));
    await tab.close();
  }
  return longest;
}

export async function dragLag(server, browser, options) {
  const tab = await browser.open(options);
  const p = programIn(tab);
  const at = '/?drag=' + Math.random();
  server.inject(at, WATCH);
  await p.load(server.origin + at);
  await p.evaluate(() => {
    window.kansuLag = [];
    window.kansuHandled = [];
    const canvas = document.querySelector('[data-name="kokuban"]');
    let began = 0;
    // Before the page's own listener (capture, on the way down), and after it: the program
    // takes the move and draws it inside the page's listener.
    canvas.parentElement.addEventListener('pointermove', () => { began = performance.now(); }, true);
    canvas.addEventListener('pointermove', (e) => {
      queueMicrotask(() => {
        window.kansuLag.push(performance.now() - e.timeStamp);
        window.kansuHandled.push(performance.now() - began);
      });
    });
  });
  const box = await p.evaluate(() => {
    const r = document.querySelector('[data-name="kokuban"]').getBoundingClientRect();
    return [r.left, r.top, r.width / 640];
  });
  const point = ([x, y]) => ({ x: box[0] + x * box[2], y: box[1] + y * box[2] });
  const page = tab.page;
  const from = point([545, 55]);
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  for (let i = 1; i <= 60; ++i) {
    const to = point([545 - i * 4, 55 + i * 3]);
    await page.mouse.move(to.x, to.y);
  }
  await page.mouse.up();
  await p.waitFor(() => kansuPage.settled >= kansuPage.posted);
  const [lag, handled] = await p.evaluate(() => [window.kansuLag, window.kansuHandled]);
  await tab.close();
  return { longest: Math.max(...lag), median: median(lag), handled: median(handled),
           handledLongest: Math.max(...handled) };
}

// A first visit in a fresh profile until the site is kept for offline use: the bytes the
// server sent, and how many times it sent the program's .wasm.
export async function firstVisit(site, browser, caching) {
  const { startServer } = await import('../../tests/web/server.mjs');
  const server = await startServer(site, { caching });
  try {
    const tab = await browser.open();
    await tab.goto(server.origin + '/');
    await waitFor(tab, async () => document.documentElement.dataset.kansu === 'ready' &&
      navigator.serviceWorker.controller !== null && (await caches.keys()).length > 0);
    await tab.close();
    const sent = server.state.sent;
    return { bytes: sent.reduce((sum, s) => sum + s.bytes, 0),
             wasm: sent.filter((s) => s.path.endsWith('.wasm')).length };
  } finally {
    await server.close();
  }
}

// Run alone: prints the figures.
if (import.meta.url === `file://${process.argv[1]}`) {
  const { startServer } = await import('../../tests/web/server.mjs');
  const server = await startServer(process.env.KANSU_SITE);
  const browser = await launch('chromium');
  console.log('step 1280x800', await stepTimes(server, browser, { width: 1280, height: 800 }));
  console.log('step iPad', await stepTimes(server, browser, { width: 1180, height: 820, deviceScale: 2 }));
  console.log('start longest', await startLongest(server, browser, {}));
  console.log('start longest 4x', await startLongest(server, browser, { cpuSlowdown: 4 }));
  console.log('drag lag 4x', await dragLag(server, browser, { width: 1366, height: 768, cpuSlowdown: 4 }));
  await browser.close();
  await server.close();
  process.exit(0);
}
