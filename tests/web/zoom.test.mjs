// The browser's own page zoom, made as a pupil makes it: real Ctrl and + presses on the
// browser's window (through the X server, so that the browser's shortcut takes them, not the
// page), in each engine shown in a window of its own. Chromium and Firefox zoom by 1.1, 1.25
// (Firefox 1.2) … up to 200 %, WebKit (MiniBrowser, as Safari) by 1.2 a press; the same zoom a
// pupil who sees poorly makes with the keys or the browser's menu, and which the browser then
// keeps for the site. On the screen (the screenshot's device pixels) the window must grow with
// the zoom, its canvases drawn at the pixels they cover, from the first frame of the next
// visit too; a resize of the window is no zoom.
import assert from 'node:assert/strict';
import { after, afterEach, before, describe, test } from 'node:test';
import { chosenEngines, launch } from './engines/index.mjs';
import { openProgram } from './program.mjs';
import { startServer } from './server.mjs';
import { decodePng } from './png.mjs';

const SITE = process.env.KANSU_SITE;

// The steps from 100 % to about 200 %: Chromium 110 125 150 175 200, Firefox 110 120 133 150
// 170 200, WebKit 120 144 173 207.
// Ctrl and + pressed until the viewport is half as wide in CSS pixels, or more.
async function zoomTo200(p) {
  // The viewport's width and the board canvas's: a step is taken once both have changed (the
  // page told of the zoom and drawn again), whatever the order the browser tells them in.
  const state = () => p.evaluate(() => [innerWidth,
    document.querySelector('[data-name="kokuban"]').width]);
  const start = (await state())[0];
  for (let presses = 0, now = await state(); now[0] > start / 1.9; ++presses) {
    assert.ok(presses < 12, `the viewport no narrower than ${now[0]} after 12 presses`);
    p.tab.window.keys(['ctrl+plus']);
    await p.waitFor(([width, canvas]) => innerWidth !== width &&
      document.querySelector('[data-name="kokuban"]').width !== canvas &&
      kansuPage.settled >= kansuPage.posted, now, 'the browser zoomed in');
    now = await state();
  }
}

// Asks again until `check` finds what it looks for (its value, not false).
async function until(check, what) {
  const end = Date.now() + 20000;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`the screen never showed ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 15));
  }
}

// What the page says of itself: its viewport, its window's width, the board's and its canvas's.
const pageState = (p) => p.evaluate(() => {
  const board = document.querySelector('[data-name="kokuban"]');
  // The board's back: the colour most of its canvas has.
  const data = board.getContext('2d').getImageData(0, 0, board.width, board.height).data;
  const counts = new Map();
  for (let i = 0; i < data.length; i += 4) {
    const colour = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    counts.set(colour, (counts.get(colour) ?? 0) + 1);
  }
  const back = [...counts].reduce((a, b) => (b[1] > a[1] ? b : a))[0];
  return { back, viewport: document.documentElement.clientWidth,
           frame: document.getElementById('frame').getBoundingClientRect().width,
           board: board.getBoundingClientRect().width, canvas: board.width,
           tall: document.scrollingElement.scrollHeight, high: innerHeight,
           wide: document.scrollingElement.scrollWidth, across: innerWidth };
});

// The board's width on the screen (the window's pixels on the X server): the longest row of
// its back, the board's lower part from its left border to its right.
function boardWidthOn(shot, back) {
  let longest = 0;
  for (let y = 0; y < shot.height; ++y) {
    for (let x = 0, run = 0; x < shot.width; ++x) {
      run = shot.at(x, y) === back ? run + 1 : 0;
      longest = Math.max(longest, run);
    }
  }
  return longest;
}

// What the page says of itself and what the screen shows of it. The screen is drawn a moment
// after the page, and a browser may fit the page again a frame or two after it told of a
// resize: both are read again until the screen shows the board as the page last drew it, as
// many pixels across as its canvas has (blown up, it never would).
async function shown(p) {
  let page;
  const boardOnScreen = await until(async () => {
    page = await pageState(p);
    const longest = boardWidthOn(decodePng(p.tab.window.capture()), page.back);
    return Math.abs(longest / page.canvas - 1) <= 0.02 && longest;
  }, 'the board on the screen at as many pixels as its canvas has');
  // Device pixels a CSS pixel covers.
  const device = boardOnScreen / page.board;
  return { ...page, device, boardOnScreen, frameOnScreen: page.frame * device };
}

const near = (value, expected, share, what) =>
  assert.ok(Math.abs(value / expected - 1) <= share, `${what}: ${value}, not about ${expected}`);

// The board's canvas holds as many pixels as it covers on the screen: never blown up.
const drawnAtItsPixels = (s, what) => near(s.canvas, s.boardOnScreen, 0.02, `${what}: the board's pixels`);

for (const engine of chosenEngines()) {
  describe(`the browser's zoom in ${engine}`, () => {
    let server;
    let browser;
    before(async () => {
      server = await startServer(SITE);
      browser = await launch(engine, { shown: true });
    });
    afterEach(() => browser.closeTabs());
    after(async () => {
      await browser?.close();
      await server?.close();
    });

    test('Ctrl and + enlarge the window and its letters, kept at the next visit', async () => {
      // A window wider than the form at 100 %, so that the whole board is still seen at 200 %.
      const p = await openProgram(browser, server.origin + '/', { width: 1500, height: 600 });
      const at100 = await shown(p);
      near(at100.device, 1, 0.02, 'device pixels at 100 %');
      drawnAtItsPixels(at100, '100 %');
      assert.ok(at100.tall <= at100.high && at100.wide <= at100.across, 'the page fits at 100 %');

      await zoomTo200(p);
      const zoomed = await shown(p);
      const zoom = zoomed.boardOnScreen / at100.boardOnScreen;
      assert.ok(zoom >= 1.9 && zoom <= 2.1, `the browser's zoom is ${zoom}`);
      // Every letter, every line as much larger on the screen as the zoom: the whole window.
      near(zoomed.frameOnScreen / at100.frameOnScreen, zoom, 0.02, 'the window on the screen');
      drawnAtItsPixels(zoomed, 'zoomed');
      // What no longer fits is reached by scrolling.
      assert.ok(zoomed.tall > zoomed.high);

      // The browser keeps the zoom for the site: the next visit opens at it, from its first frame.
      await p.reload();
      const again = await shown(p);
      near(again.boardOnScreen, zoomed.boardOnScreen, 0.01, 'the board at the next visit');
      near(again.frameOnScreen, zoomed.frameOnScreen, 0.02, 'the window at the next visit');
      drawnAtItsPixels(again, 'the next visit');

      // Ctrl and 0: back to 100 %, fitted as at the start.
      p.tab.window.keys(['ctrl+0']);
      await p.waitFor(([width, canvas]) => innerWidth === width &&
        document.querySelector('[data-name="kokuban"]').width === canvas &&
        kansuPage.settled >= kansuPage.posted, [at100.across, at100.canvas], 'back at 100 %');
      const back = await shown(p);
      near(back.boardOnScreen, at100.boardOnScreen, 0.01, 'the board back at 100 %');
      assert.ok(back.tall <= back.high && back.wide <= back.across, 'the page fits again');
      await p.close();
    });

    test('a resize of the window is no zoom: at 100 % the page fits it again', async () => {
      const p = await openProgram(browser, server.origin + '/', { width: 800, height: 600 });
      const before = await shown(p);
      for (const [width, height] of [[1200, 700], [700, 900]]) {
        await p.tab.window.resize(width, height);
        // Some browsers tell the page of a resize a frame after its viewport changed.
        await p.waitFor((was) => {
          const frame = document.getElementById('frame').getBoundingClientRect();
          return document.documentElement.clientWidth !== was && frame.width <= innerWidth + 1 &&
            frame.height <= innerHeight + 1 && kansuPage.settled >= kansuPage.posted;
        }, before.viewport, 'the page fitted again');
        const now = await shown(p);
        near(now.device, before.device, 0.02, 'device pixels after the resize');
        // Fitted: no scrolling, and the window filled across or down.
        assert.ok(now.tall <= now.high && now.wide <= now.across, `${width} × ${height} fits`);
        assert.ok(now.frame >= now.viewport - 1 ||
          (await p.evaluate(() => document.getElementById('frame').getBoundingClientRect().height)) >= now.high - 1,
          `${width} × ${height} filled`);
        drawnAtItsPixels(now, `${width} × ${height}`);
        before.viewport = now.viewport;
      }
      await p.close();
    });
  });
}
