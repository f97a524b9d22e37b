// The prediction on the graph's paper and the kept graphs in the page, in Chromium: a drag of
// the pointer draws it in its own colour, the steps draw the blue curve over it, the keys
// reach it after the last control, and the graph's pixels are the desktop's.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { chromiumSession } from './playwright-page.mjs';

const PREDICTION = 0xf06c00;  // look::kPrediction, as the page shows it
const BLUE = 0x0000ff;        // the curve, QBColor(9)
const KEPT_NEWEST = 0xb88ce0;  // look::kKeptGraphNewest
// The graph's scale, in the graph box's pixels: the origin, pixels per cm and per cm².
const [ORIGIN_X, ORIGIN_Y, PER_CM, PER_CM2] = [35, 465, 21, 21 / 4];

const session = chromiumSession();

// The window at one device pixel to its own pixel, opened at `hash`.
async function open(hash) {
  const context = await session.browser.newContext({ viewport: { width: 1280, height: 800 },
                                             deviceScaleFactor: 1 });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(session.server.origin + '/' + hash);
  await page.waitForFunction(() => document.documentElement.dataset.kansu === 'ready');
  const [width, height] = await page.evaluate(() => kansuPage.largest);
  await page.setViewportSize({ width, height });
  await page.waitForFunction(() => kansuPage.deviceScale === 1);
  const settled = () => page.waitForFunction(() => kansuPage.settled >= kansuPage.posted);
  await settled();
  // Runs an action and waits until the program has handled what it posted.
  const act = async (action) => {
    const before = await page.evaluate(() => kansuPage.posted);
    await action();
    await page.waitForFunction(
      (n) => kansuPage.posted > n && kansuPage.settled >= kansuPage.posted, before);
  };
  const click = (name) => act(() => page.click(`[data-name="${name}"]`));
  // A point of the page at (x cm, y cm²) of the graph.
  const graphPoint = ([x, y]) => page.evaluate(([gx, gy]) => {
    const canvas = document.querySelector('[data-name="gamen"]');
    const r = canvas.getBoundingClientRect();
    const scale = r.width / canvas.offsetWidth;
    return { x: r.left + gx * scale, y: r.top + gy * scale };
  }, [ORIGIN_X + PER_CM * x, ORIGIN_Y - PER_CM2 * y]);
  const drawOnGraph = async (through) => {
    const points = [];
    for (const at of through) points.push(await graphPoint(at));
    await act(async () => {
      await page.mouse.move(points[0].x, points[0].y);
      await page.mouse.down();
      for (const point of points.slice(1)) await page.mouse.move(point.x, point.y);
      await page.mouse.up();
    });
  };
  // The graph canvas's pixels of one colour, and one pixel at (x cm, y cm²).
  const count = (colour) => page.evaluate((want) => {
    const canvas = document.querySelector('[data-name="gamen"]');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let n = 0;
    for (let i = 0; i < data.length; i += 4) {
      n += ((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]) === want;
    }
    return n;
  }, colour);
  const pixel = ([x, y]) => page.evaluate(([px, py]) => {
    const canvas = document.querySelector('[data-name="gamen"]');
    const [r, g, b] = canvas.getContext('2d').getImageData(Math.floor(px), Math.floor(py), 1, 1).data;
    return (r << 16) | (g << 8) | b;
  }, [ORIGIN_X + PER_CM * x, ORIGIN_Y - PER_CM2 * y]);
  const announced = () => page.evaluate(() => document.getElementById('announce').textContent);
  // The teacher's tool from the menu opened by a right-click on the title.
  const useTool = async (id) => {
    const title = await page.$eval('[data-name="Label6"]', (e) => {
      const r = e.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    await page.mouse.click(title.x, title.y, { button: 'right' });
    await act(() => page.click(`#teacher-menu [data-tool="${id}"]`));
  };
  // A piece dragged from the palette into a cell, board pixels.
  const dropPiece = async (from, to) => {
    const at = ([x, y]) => page.evaluate(([bx, by]) => {
      const canvas = document.querySelector('[data-name="kokuban"]');
      const r = canvas.getBoundingClientRect();
      const scale = r.width / canvas.offsetWidth;
      return { x: r.left + (bx + 0.5) * scale, y: r.top + (by + 0.5) * scale };
    }, [x, y]);
    const [a, b] = [await at(from), await at(to)];
    await act(async () => {
      await page.mouse.move(a.x, a.y);
      await page.mouse.down();
      for (let i = 1; i <= 6; ++i) await page.mouse.move(a.x + (b.x - a.x) * i / 6, a.y + (b.y - a.y) * i / 6);
      await page.mouse.up();
    });
  };
  return { context, page, errors, act, click, drawOnGraph, count, pixel, announced, settled,
           useTool, dropPiece };
}

// Along y = 5x from x = 0 to 15 cm, a move every 0.25 cm.
const alongFiveX = Array.from({ length: 61 }, (_, k) => [k / 4, 5 * k / 4]);

test('a drag on the graph draws the prediction, ten steps draw the blue curve over it', async () => {
  const p = await open('#cells=4');
  await p.click('Check2');
  assert.equal(await p.count(PREDICTION), 0);
  await p.drawOnGraph(alongFiveX);
  const predicted = await p.count(PREDICTION);
  assert.ok(predicted > 300, `${predicted} pixels of the prediction`);
  assert.equal(await p.page.evaluate(() => document.querySelector('[data-name="Text1"]').value),
               ' 0.0', 'the press moved no piece and not P');
  for (let step = 0; step < 10; ++step) await p.click('susumu');
  // The square's graph is y = 5x up to x = 5: blue over the prediction there.
  assert.equal(await p.pixel([2.25, 11.25]), BLUE);
  assert.equal(await p.pixel([4.25, 21.25]), BLUE);
  assert.equal(await p.pixel([12.5, 62.5]), PREDICTION, 'past the curve');
  assert.ok(await p.count(PREDICTION) < predicted);
  // 予想を消す in the teacher's menu takes it away; the curve stays.
  await p.useTool('clearPrediction');
  assert.equal(await p.count(PREDICTION), 0);
  assert.equal(await p.pixel([2.25, 11.25]), BLUE);
  assert.deepEqual(p.errors, []);
  await p.context.close();
});

test('with 前のグラフを残す on, a drop keeps the graph of ten steps in a pale colour', async () => {
  const p = await open('#cells=4');
  await p.click('Check2');
  await p.useTool('keepGraphs');
  for (let step = 0; step < 10; ++step) await p.click('susumu');
  assert.equal(await p.count(KEPT_NEWEST), 0);
  await p.dropPiece([370, 70], [445, 225]);  // the triangle into the middle cell
  assert.ok(await p.count(KEPT_NEWEST) > 100, 'the square\'s graph, kept');
  assert.equal(await p.count(BLUE), 0, 'the new figure\'s graph starts afresh');
  assert.equal(await p.pixel([2.25, 11.25]), KEPT_NEWEST);
  // Unticking it clears them.
  await p.useTool('keepGraphs');
  assert.equal(await p.count(KEPT_NEWEST), 0);
  assert.deepEqual(p.errors, []);
  await p.context.close();
});

test('Tab reaches the graph after the last control, and ↑ there is said with 予想', async () => {
  const p = await open('#cells=4');
  await p.click('Check2');
  await p.page.focus('[data-name="end"]');
  await p.page.keyboard.press('Tab');
  await p.page.waitForFunction(() => document.activeElement.dataset.name === 'gamen');
  await p.act(() => p.page.keyboard.press('ArrowUp'));
  assert.equal(await p.announced(), '予想 x = 0 cm、y = 1 cm²');
  await p.act(() => p.page.keyboard.press('Shift+ArrowUp'));
  assert.equal(await p.announced(), '予想 x = 0 cm、y = 6 cm²');
  assert.ok(await p.count(PREDICTION) > 0);
  // Out of view the graph leaves the Tab order.
  await p.click('Check2');
  await p.page.focus('[data-name="end"]');
  await p.page.keyboard.press('Tab');
  assert.notEqual(await p.page.evaluate(() => document.activeElement.dataset.name), 'gamen');
  await p.context.close();
});

test('the graph with a prediction from the keys and ten steps is the desktop\'s, pixel for pixel', async () => {
  // The lesson of tests/ui/PredictionTest.cpp, held to the same digest.
  const p = await open('#cells=4,2,1');
  await p.click('Check2');
  await p.page.focus('[data-name="gamen"]');
  const press = (key) => p.act(() => p.page.keyboard.press(key));
  await press('Shift+ArrowUp');
  await press('Shift+ArrowUp');
  for (let point = 1; point <= 8; ++point) {
    await press('ArrowRight');
    await press('Shift+ArrowUp');
    await press('ArrowUp');
  }
  for (let step = 0; step < 10; ++step) await p.click('susumu');
  const rgb = await p.page.evaluate(() => {
    const canvas = document.querySelector('[data-name="gamen"]');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const out = [];
    for (let i = 0; i < data.length; i += 4) out.push(data[i], data[i + 1], data[i + 2]);
    return out;
  });
  const digest = readFileSync(new URL('../support/prediction-graph.sha256', import.meta.url),
                              'utf8').trim();
  assert.equal(createHash('sha256').update(Buffer.from(rgb)).digest('hex'), digest);
  await p.context.close();
});
