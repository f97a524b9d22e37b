// Every pupil in the page: the figure composed from the keyboard, what a screen reader finds
// (Chromium's accessibility tree), the values announced, and touch with two fingers or a
// cancelled touch (Chromium's touch events through CDP).
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

const PAGE = `file://${process.env.KANSU_PAGE}`;

let browser;
before(async () => {
  const path = process.env.KANSU_CHROMIUM ||
    execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser']).toString().trim();
  browser = await chromium.launch({ executablePath: path, args: ['--disable-gpu', '--no-first-run'] });
});
after(async () => { await browser?.close(); });

const SQUARE = [545, 55];
const TRIANGLE = [370, 70];
const HALF = [450, 80];
const CELL = [[355, 225], [445, 225], [535, 225]];

async function open(options = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, ...options });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(PAGE);
  // The window is shown, and takes the pupil's input, once the program has drawn it.
  await page.waitForFunction(() => document.documentElement.dataset.kansu === 'ready' &&
    document.querySelector('[data-name="Text1"]')?.value === ' 0.0');
  const at = (x, y) => page.evaluate(([bx, by]) => {
    const canvas = document.querySelector('[data-name="kokuban"]');
    const r = canvas.getBoundingClientRect();
    const scale = r.width / canvas.offsetWidth;  // the form is scaled to fit the window
    return { x: r.left + (bx + 0.5) * scale, y: r.top + (by + 0.5) * scale };
  }, [x, y]);
  const announced = () => page.$eval('#announce', (live) => live.textContent);
  // Waits until the program has taken every queued event: a key that only moves the board's
  // selection is pressed last, and its announcement is awaited.
  const settle = async () => {
    await page.$eval('#announce', (live) => { live.textContent = ''; });
    await page.focus('[data-name="kokuban"]');
    await page.keyboard.press('ArrowUp');
    await page.waitForFunction(() => document.getElementById('announce').textContent !== '');
  };
  const p = {
    page, context, errors, at, announced, settle,
    async drag(from, to) {
      const a = await at(...from);
      const b = await at(...to);
      await page.mouse.move(a.x, a.y);
      await page.mouse.down();
      await page.mouse.move(b.x, b.y, { steps: 4 });
      await page.mouse.up();
    },
    async step(times) {
      for (let i = 0; i < times; ++i) await page.click('[data-name="susumu"]');
    },
    // What the page shows: the read-out, the three canvases, the outlines' places.
    async shown() {
      return page.evaluate(() => {
        const pixels = (name) => {
          const canvas = document.querySelector(`[data-name="${name}"]`);
          const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
          let hash = 0;
          for (let i = 0; i < data.length; i += 4) hash = (hash * 31 + data[i] + 7 * data[i + 1] + 13 * data[i + 2]) | 0;
          return hash;
        };
        const lines = [...document.querySelectorAll('#form .line')].map((l) => l.getAttribute('x1') + ',' + l.getAttribute('y1')).join(' ');
        return { text: document.querySelector('[data-name="Text1"]').value, board: pixels('kokuban'),
                 table: pixels('hyo'), graph: pixels('gamen'), lines };
      });
    },
    async pixel(x, y) {
      return page.evaluate(([px, py]) => {
        const canvas = document.querySelector('[data-name="kokuban"]');
        const device = canvas.width / canvas.offsetWidth;  // the canvas holds device pixels
        const [r, g, b] = canvas.getContext('2d')
          .getImageData(Math.floor((px + 0.5) * device), Math.floor((py + 0.5) * device), 1, 1).data;
        return (r << 16) | (g << 8) | b;
      }, [x, y]);
    },
  };
  return p;
}

const GREY = 0xc0c0c0;
const GREEN = 0x008000;

describe('every pupil', () => {
  test('the figure from the keyboard comes out as from the pointer', async () => {
    const rows = [
      { what: 'the square from the palette into the middle cell', before: [], steps: 0,
        keys: ['ArrowRight', 'ArrowRight', 'ArrowRight', ' ', 'ArrowDown', 'ArrowLeft', 'Enter'],
        drags: [[SQUARE, CELL[1]]] },
      { what: 'a cell copied into another cell', before: [[TRIANGLE, CELL[0]]], steps: 2,
        keys: ['ArrowDown', ' ', 'ArrowRight', 'ArrowRight', ' '], drags: [[CELL[0], CELL[2]]] },
      { what: 'a cell taken back to the band', before: [[HALF, CELL[1]]], steps: 3,
        keys: ['ArrowDown', 'ArrowRight', 'Enter', 'ArrowUp', 'Enter'], drags: [[CELL[1], [445, 50]]] },
      { what: 'Delete empties the selected cell', before: [[SQUARE, CELL[2]]], steps: 1,
        keys: ['ArrowDown', 'ArrowRight', 'ArrowRight', 'Delete'], drags: [[CELL[2], [535, 50]]] },
      { what: 'Esc cancels', before: [[SQUARE, CELL[0]]], steps: 2,
        keys: [' ', 'ArrowDown', 'Escape'], drags: [[[245, 55], [445, 140]]] },
    ];
    for (const row of rows) {
      const byKeys = await open();
      const byPointer = await open();
      for (const p of [byKeys, byPointer]) {
        for (const [from, to] of row.before) await p.drag(from, to);
        await p.step(row.steps);
      }
      // Tab from the button before the board, as a pupil does.
      await byKeys.page.focus('[data-name="Command2"]');
      await byKeys.page.keyboard.press('Tab');
      assert.equal(await byKeys.page.evaluate(() => document.activeElement.dataset.name), 'kokuban');
      for (const key of row.keys) await byKeys.page.keyboard.press(key);
      for (const [from, to] of row.drags) await byPointer.drag(from, to);
      await byKeys.settle();
      await byPointer.settle();
      assert.deepEqual(await byKeys.shown(), await byPointer.shown(), row.what);
      assert.deepEqual(byKeys.errors, []);
      await byKeys.context.close();
      await byPointer.context.close();
    }
  });

  test('a screen reader meets the window in the order it is seen, every control named', async () => {
    const p = await open();
    await p.drag(SQUARE, CELL[0]);
    await p.page.waitForFunction(() => document.getElementById('announce').textContent.startsWith('マス：正方形'));
    const cdp = await p.context.newCDPSession(p.page);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const met = [];
    const leaves = new Set(['button', 'checkbox', 'textbox', 'combobox', 'image']);
    const walk = (node) => {
      const role = node.role?.value;
      const name = node.name?.value ?? '';
      if (!node.ignored && (leaves.has(role) || (role === 'StaticText' && name.trim() !== ''))) {
        met.push(`${role} ${name}`);
        if (role === 'image') met.push(`  ${node.description?.value ?? ''}`.slice(0, 60));
        return;
      }
      for (const child of node.childIds ?? []) walk(byId.get(child));
    };
    walk(nodes[0]);
    assert.deepEqual(met.filter((m) => !m.startsWith('  ')), [
      'StaticText 関数の利用', 'image ボード', 'textbox 点Ｐが動いた距離 x（cm）',
      'checkbox BP の長さの表示', 'button 自動', 'button ストップ',
      'combobox 速度', 'button 出す', 'button 戻す', 'button 最初に', 'checkbox 方眼',
      'checkbox 表', 'checkbox グラフ', 'button 初期画面', 'button 終了',
      'StaticText マス：正方形、なし、なし。x = 0.0 cm、y = 0.0 cm²']);
    const board = nodes.find((node) => node.name?.value === 'ボード');
    assert.match(board.description.value, /左のマス：正方形、中のマス：なし、右のマス：なし/);
    // The keys are told: in the tree, and in the tooltip.
    assert.equal(await p.page.$eval('[data-name="susumu"]', (b) => b.title), '出す（Alt+O）');
    assert.equal(await p.page.$eval('[data-name="Text1"]', (t) => t.inputMode), 'decimal');
    // The values after a step, politely.
    await p.page.keyboard.press('Alt+O');
    await p.page.waitForFunction(() => document.getElementById('announce').textContent === 'x = 0.5 cm、y = 2.5 cm²');
    assert.equal(await p.page.$eval('#announce', (live) => live.getAttribute('aria-live')), 'polite');
    assert.equal(await p.page.$eval('[data-name="Text1"]', (t) => t.value), ' 0.5');
    await p.context.close();
  });

  test('a second finger changes nothing in a drag, and a cancelled touch drops nothing', async () => {
    const p = await open({ hasTouch: true });
    const cdp = await p.context.newCDPSession(p.page);
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map(([x, y, id]) => ({ x, y, id })) });
    // The window pinch-zooms but takes no double tap as a zoom, the board neither; nothing
    // flashes; only the text boxes select.
    const style = await p.page.evaluate(() => {
      const css = (name) => getComputedStyle(document.querySelector(name));
      return [css('#form').touchAction, css('[data-name="kokuban"]').touchAction,
              css('#form').userSelect, css('[data-name="Text1"]').userSelect,
              css('[data-name="Combo1"]').userSelect];
    });
    assert.deepEqual(style, ['manipulation', 'none', 'none', 'text', 'text']);
    // A drag takes the focus out of a text box, so its on-screen keyboard goes.
    await p.page.focus('[data-name="Text1"]');
    const a = await p.at(...SQUARE);
    const b = await p.at(...CELL[1]);
    const other = await p.at(...CELL[0]);
    const away = await p.at(300, 350);
    // The first finger carries the square to the middle cell; a second lands and moves
    // elsewhere and lifts first.
    await touch('touchStart', [[a.x, a.y, 1]]);
    await touch('touchMove', [[b.x, b.y, 1]]);
    await touch('touchStart', [[b.x, b.y, 1], [other.x, other.y, 2]]);
    await touch('touchMove', [[b.x, b.y, 1], [away.x, away.y, 2]]);
    await touch('touchEnd', [[b.x, b.y, 1]]);
    await touch('touchEnd', []);
    await p.page.waitForFunction(() => document.getElementById('announce').textContent.startsWith('マス：なし、正方形、なし'));
    assert.equal(await p.pixel(...CELL[1]), GREY);
    assert.equal(await p.pixel(...CELL[0]), GREEN);
    assert.notEqual(await p.page.evaluate(() => document.activeElement.dataset.name), 'Text1');

    // A step out, then a touch the system takes over: P stays out, no cell changes.
    await p.step(1);
    await p.page.waitForFunction(() => document.querySelector('[data-name="Text1"]').value === ' 0.5');
    const t = await p.at(...TRIANGLE);
    await touch('touchStart', [[t.x, t.y, 3]]);
    await touch('touchMove', [[other.x, other.y, 3]]);
    await p.page.waitForFunction(() => document.querySelector('[data-name="Line8(0)"]').getAttribute('x1') !== '300');
    await touch('touchCancel', []);
    await p.page.waitForFunction(() => document.querySelector('[data-name="Line8(0)"]').getAttribute('x1') === '300');
    assert.equal(await p.page.$eval('[data-name="Text1"]', (x) => x.value), ' 0.5');
    assert.notEqual(await p.pixel(CELL[0][0] - 40, CELL[0][1]), GREY);  // no triangle dropped
    assert.deepEqual(p.errors, []);
    await p.context.close();
  });

  test('the site carries PNG icons for the home screen, made from the SVG', () => {
    const site = process.env.KANSU_SITE;
    const size = (name) => {
      const png = readFileSync(join(site, name));
      assert.equal(png.toString('latin1', 1, 4), 'PNG', name);
      return [png.readUInt32BE(16), png.readUInt32BE(20)];  // the IHDR's width and height
    };
    assert.match(readFileSync(join(site, 'index.html'), 'utf8'),
                 /<link rel="apple-touch-icon" href="kansu-180.png">/);
    assert.deepEqual(size('kansu-180.png'), [180, 180]);
    const manifest = JSON.parse(readFileSync(join(site, 'manifest.webmanifest'), 'utf8'));
    for (const wanted of [192, 512]) {
      const icon = manifest.icons.find((i) => i.sizes === `${wanted}x${wanted}`);
      assert.equal(icon.type, 'image/png');
      assert.deepEqual(size(icon.src), [wanted, wanted]);
    }
    assert.match(readFileSync(join(site, 'service-worker.js'), 'utf8'), /kansu-512\.png/);
  });
});
