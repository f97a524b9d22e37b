// The program in a real browser (Debian's Chromium, headless, driven by Playwright): a
// lesson through the page, checked on the canvases' pixels as the desktop tests check the
// window's kept images.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { extname, join } from 'node:path';
import { execFileSync } from 'node:child_process';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

const SITE = process.env.KANSU_SITE;    // the site folder
const SINGLE = process.env.KANSU_PAGE;  // kansu.html
const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript',
                '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
                '.txt': 'text/plain; charset=utf-8' };

function chromiumPath() {
  if (process.env.KANSU_CHROMIUM) return process.env.KANSU_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
    .toString().trim();
}

let server;
let origin;
let browser;

before(async () => {
  server = createServer(async (request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname;
    const file = join(SITE, path === '/' ? 'index.html' : path);
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
});

// A page of the program, loaded and started, with helpers that act as a pupil does.
async function openProgram(url, options = {}) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 800 }, ...options });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url);
  await page.waitForSelector('[data-name="kokuban"]');
  await page.waitForFunction(() => document.querySelector('[data-name="Text1"]')?.value === ' 0.0');

  // A board pixel as a point of the page: the form is scaled to fit the window.
  const boardPoint = async (x, y) => page.evaluate(([bx, by]) => {
    const canvas = document.querySelector('[data-name="kokuban"]');
    const r = canvas.getBoundingClientRect();
    const scale = r.width / canvas.width;
    return { x: r.left + (bx + 0.5) * scale, y: r.top + (by + 0.5) * scale };
  }, [x, y]);
  const program = {
    page, errors, context,
    async click(name) {
      await page.click(`[data-name="${name}"]`);
      await page.waitForTimeout(30);  // the program takes the event off its queue
    },
    async drag(from, to) {
      const a = await boardPoint(...from);
      const b = await boardPoint(...to);
      await page.mouse.move(a.x, a.y);
      await page.mouse.down();
      await page.mouse.move((a.x + b.x) / 2, (a.y + b.y) / 2, { steps: 3 });
      await page.mouse.move(b.x, b.y, { steps: 3 });
      await page.mouse.up();
      await page.waitForTimeout(60);
    },
    // The same with a finger: touch events, as an iPad sends them.
    async touchDrag(from, to) {
      const a = await boardPoint(...from);
      const b = await boardPoint(...to);
      const cdp = await context.newCDPSession(page);
      const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', {
        type, touchPoints: type === 'touchEnd' ? [] : [{ x: p.x, y: p.y, id: 1 }] });
      await touch('touchStart', a);
      for (let i = 1; i <= 4; ++i) {
        await touch('touchMove', { x: a.x + (b.x - a.x) * i / 4, y: a.y + (b.y - a.y) * i / 4 });
      }
      await touch('touchEnd', b);
      await page.waitForTimeout(60);
    },
    async text(name) {
      return page.$eval(`[data-name="${name}"]`, (input) => input.value);
    },
    async type(name, text) {
      await page.fill(`[data-name="${name}"]`, text);
      await page.waitForTimeout(20);
    },
    // The colour (0xRRGGBB) of a pixel of a picture box's canvas.
    async pixel(box, x, y) {
      return page.evaluate(([name, px, py]) => {
        const canvas = document.querySelector(`[data-name="${name}"]`);
        const [r, g, b] = canvas.getContext('2d').getImageData(px, py, 1, 1).data;
        return (r << 16) | (g << 8) | b;
      }, [box, x, y]);
    },
    // How many pixels of the canvas, in a rectangle, have this colour.
    async count(box, colour, [left, top, right, bottom] = [0, 0, 10000, 10000]) {
      return page.evaluate(([name, want, l, t, r, b]) => {
        const canvas = document.querySelector(`[data-name="${name}"]`);
        const w = Math.min(r, canvas.width) - l;
        const h = Math.min(b, canvas.height) - t;
        const data = canvas.getContext('2d').getImageData(l, t, w, h).data;
        let n = 0;
        for (let i = 0; i < data.length; i += 4) {
          n += ((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]) === want;
        }
        return n;
      }, [box, colour, left, top, right, bottom]);
    },
    async enabled(name) {
      return page.$eval(`[data-name="${name}"]`, (button) => !button.disabled);
    },
    async close() { await context.close(); },
  };
  return program;
}

const WHITE = 0xffffff;
const GREY = 0xc0c0c0;
const BLACK = 0x000000;
const BLUE = 0x0000ff;  // QBColor(9), as the page shows it
const PALE = 0xc0ffc0;
// Palette pieces at home and the middle of each cell, in board pixels.
const SQUARE = [545, 55];
const TRIANGLE = [370, 70];
const QUARTER = [270, 70];
const CELL = [[355, 225], [445, 225], [535, 225]];

describe('the page', () => {
  test('is titled with the window caption and shows the initial screen', async () => {
    const p = await openProgram(`${origin}/`);
    // The title element as written (the browser's own reading collapses the two blanks).
    assert.equal(await p.page.$eval('title', (t) => t.textContent), '３.１次関数  (by Sorvane)');
    assert.equal(await p.text('Text1'), ' 0.0');
    assert.equal(await p.enabled('tomeru'), false);
    assert.equal(await p.pixel('kokuban', 300, 300), 0x008000);
    assert.deepEqual(p.errors, []);
    await p.close();
  });

  test('composes a figure by mouse and by touch, and steps it out and back', async () => {
    const p = await openProgram(`${origin}/`, { hasTouch: true });
    await p.drag(SQUARE, CELL[0]);
    await p.touchDrag(TRIANGLE, CELL[1]);
    assert.equal(await p.pixel('kokuban', 355, 225), GREY);  // the square, all inside
    assert.equal(await p.pixel('kokuban', 480, 260), GREY);  // the triangle
    for (let k = 0; k < 4; ++k) await p.click('susumu');
    assert.equal(await p.text('Text1'), ' 2.0');
    // Cell 0 now runs from 274 to 364: white left of AB, grey right of it.
    assert.equal(await p.pixel('kokuban', 290, 230), WHITE);
    assert.equal(await p.pixel('kokuban', 340, 230), GREY);
    await p.click('modoru');
    assert.equal(await p.text('Text1'), ' 1.5');
    assert.deepEqual(p.errors, []);
    await p.close();
  });

  test('the table, the graph and the grid follow the steps', async () => {
    const p = await openProgram(`${origin}/`);
    await p.drag(SQUARE, CELL[0]);  // whole areas: every column prints in the same size
    await p.drag(QUARTER, CELL[1]);
    for (const box of ['Check3', 'Check2', 'Check1']) await p.click(box);
    for (let k = 0; k < 6; ++k) await p.click('susumu');  // x = 3
    assert.equal(await p.text('Text1'), ' 3.0');
    // Four columns in the table (0 … 3), the curve on the graph, the grid over the pieces.
    assert.ok(await p.count('hyo', BLUE, [130, 0, 170, 109]) > 10);
    assert.ok(await p.count('gamen', BLUE) > 30);
    assert.equal(await p.pixel('kokuban', 292, 250), BLACK);
    await p.click('modoru');  // from 3: its column turns pale
    assert.equal(await p.count('hyo', BLUE, [130, 0, 170, 109]), 0);
    assert.ok(await p.count('hyo', PALE, [130, 0, 170, 109]) > 10);
    // The window grows to show the boxes.
    const size = await p.page.$eval('#form', (form) => [form.offsetWidth, form.offsetHeight]);
    assert.deepEqual(size, [1031, 675]);
    await p.close();
  });

  test('the automatic run stops on ストップ and starts again on 最初に', async () => {
    const p = await openProgram(`${origin}/`);
    await p.drag(SQUARE, CELL[0]);
    await p.type('Combo1', ' 20');  // 100 ms after each step
    await p.page.click('[data-name="jidou"]');
    await p.page.waitForTimeout(350);
    assert.equal(await p.enabled('tomeru'), true);
    assert.equal(await p.enabled('susumu'), false);
    await p.click('Command2');  // back to the start during a pause: the run goes on
    assert.equal(await p.enabled('tomeru'), true);
    await p.page.waitForTimeout(250);
    await p.click('tomeru');
    const stoppedAt = await p.text('Text1');
    await p.page.waitForTimeout(300);
    assert.equal(await p.text('Text1'), stoppedAt, 'no step after the pause that ストップ came in');
    assert.equal(await p.enabled('tomeru'), false);
    assert.equal(await p.enabled('susumu'), true);
    assert.ok(Number(stoppedAt) > 0 && Number(stoppedAt) < 3, stoppedAt);
    await p.close();
  });

  test('終了 shows that the program has ended, with a way to start again', async () => {
    const p = await openProgram(`${origin}/`);
    await p.click('end');
    await p.page.waitForSelector('#ended');
    await p.page.click('#restart');
    await p.page.waitForFunction(() => document.querySelector('[data-name="Text1"]')?.value === ' 0.0');
    await p.close();
  });

  test('終了 inside a pause of the automatic run ends the program there', async () => {
    const p = await openProgram(`${origin}/`);
    await p.type('Combo1', ' 20');
    await p.page.click('[data-name="jidou"]');
    await p.page.waitForTimeout(250);
    await p.page.click('[data-name="end"]');
    await p.page.waitForSelector('#ended');
    // The page's controls are gone with the program; nothing steps any more.
    assert.equal(await p.page.$('[data-name="Text1"]'), null);
    assert.deepEqual(p.errors, []);
    await p.close();
  });

  test('works from a single file, without a server', async () => {
    const p = await openProgram(`file://${SINGLE}`);
    await p.click('susumu');
    assert.equal(await p.text('Text1'), ' 0.5');
    assert.deepEqual(p.errors, []);
    await p.close();
  });

  test('after one visit it starts with no network', async () => {
    const p = await openProgram(`${origin}/`);
    await p.page.waitForFunction(async () => (await navigator.serviceWorker.ready) && navigator.serviceWorker.controller !== null || (await caches.keys()).length > 0, null, { timeout: 10000 });
    await p.page.waitForTimeout(300);
    await p.context.setOffline(true);
    await p.page.reload();
    await p.page.waitForFunction(() => document.querySelector('[data-name="Text1"]')?.value === ' 0.0');
    await p.close();
  });
});
