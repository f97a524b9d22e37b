// The page's picture boxes drawn by the program as its pictures are: the board's canvases (its
// sunken border, its kept image and the controls it paints) put together are, pixel for pixel,
// the board in the teacher's picture, which the program draws with DrawPaintedParts, at the
// same two device pixels to the window's pixel. In Chromium.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { chromiumSession } from './playwright-page.mjs';
import { decodePng } from './png.mjs';

const session = chromiumSession();

// The board's three canvases laid one on another as the browser shows them (its border, its
// kept image, and over it the controls it paints where they cover a pixel whole), in device
// pixels, each as 0xRRGGBB; `paintedPixels` counts those the painted canvas gave.
function boardAsShown(page) {
  return page.evaluate(() => {
    const board = document.querySelector('[data-name="kokuban"]');
    const pixels = (id) => {
      const canvas = document.getElementById(id);
      return canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    };
    const border = pixels(board.id + '-border');
    const kept = pixels(board.id);
    const painted = pixels(board.id + '-painted');
    const scale = border.width / board.parentElement.offsetWidth;
    const inside = Math.round(board.offsetLeft * scale);
    const out = new Uint32Array(border.width * border.height);
    let paintedPixels = 0;
    for (let y = 0; y < border.height; ++y) {
      for (let x = 0; x < border.width; ++x) {
        let [from, at] = [border.data, (y * border.width + x) * 4];
        const kx = x - inside;
        const ky = y - inside;
        if (kx >= 0 && ky >= 0 && kx < kept.width && ky < kept.height) {
          const i = (ky * kept.width + kx) * 4;
          [from, at] = painted.data[i + 3] === 255 ? [painted.data, i] : [kept.data, i];
          paintedPixels += painted.data[i + 3] === 255;
        }
        out[y * border.width + x] = (from[at] << 16) | (from[at + 1] << 8) | from[at + 2];
      }
    }
    return { width: border.width, height: border.height, scale, paintedPixels,
             pixels: Array.from(out) };
  });
}

test('the board on the page is the board of the picture, its labels, lines and dot too', async () => {
  const context = await session.browser.newContext({ viewport: { width: 1280, height: 800 },
                                             deviceScaleFactor: 2, acceptDownloads: true });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(session.server.origin + '/#cells=4,2,1');
  await page.waitForFunction(() => document.documentElement.dataset.kansu === 'ready');
  const settled = () => page.waitForFunction(() => kansuPage.settled >= kansuPage.posted);
  // The window fitted at exactly its own size: two device pixels to its pixel, as the picture.
  const [width, height] = await page.evaluate(() => kansuPage.largest);
  await page.setViewportSize({ width, height });
  await page.waitForFunction(() => kansuPage.deviceScale === 2);
  await settled();
  for (let i = 0; i < 3; ++i) {
    await page.click('[data-name="susumu"]');
    await settled();
  }
  await page.waitForFunction(() => document.querySelector('[data-name="Text1"]').value === ' 1.5');

  await page.keyboard.press('Control+S');
  await page.waitForSelector('dialog[open]');
  const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
  const picture = decodePng(readFileSync(await download.path()));

  // The board's three canvases laid one on another, as the browser shows them; the text box
  // over it (the picture draws the read-out, the page shows its own field) is left out.
  const shown = await boardAsShown(page);
  shown.field = await page.evaluate((scale) => {
    const field = document.querySelector('[data-name="Text1"]');
    return [field.offsetLeft, field.offsetTop, field.offsetWidth, field.offsetHeight]
      .map((v) => Math.round(v * scale));
  }, shown.scale);
  assert.equal(shown.scale, 2);
  assert.ok(shown.paintedPixels > 1000, `${shown.paintedPixels} painted pixels`);
  // The board is the picture's first box, a margin of 8 window pixels from its corner.
  const margin = 8 * 2;
  const [fx, fy, fw, fh] = shown.field;
  let differing = 0;
  const first = [];
  for (let y = 0; y < shown.height; ++y) {
    for (let x = 0; x < shown.width; ++x) {
      if (x >= fx && x < fx + fw && y >= fy && y < fy + fh) continue;
      const want = picture.at(margin + x, margin + y);
      const got = shown.pixels[y * shown.width + x];
      if (got === want) continue;
      if (++differing <= 5) first.push(`${x},${y}: ${got.toString(16)} for ${want.toString(16)}`);
    }
  }
  assert.equal(differing, 0, `${differing} pixels differ, first ${first.join('; ')}`);
  assert.deepEqual(errors, []);
  await context.close();
});

// At a device scale that is not whole the border's bands fall on the device pixel edges that the
// desktop's DrawBoxFace gives them: each logical edge rounded to the nearest device pixel, so
// that the two bands of a side are 2 and 1 device pixels deep at 1.5, not the other way round.
// The board is 601 × 401 logical pixels, 902 × 602 at 1.5.
test('the board\'s border at one and a half device pixels to the pixel', async () => {
  const context = await session.browser.newContext({ viewport: { width: 1280, height: 800 },
                                             deviceScaleFactor: 1.5 });
  const page = await context.newPage();
  await page.goto(session.server.origin + '/');
  await page.waitForFunction(() => document.documentElement.dataset.kansu === 'ready');
  const [width, height] = await page.evaluate(() => kansuPage.largest);
  await page.setViewportSize({ width, height });
  await page.waitForFunction(() => kansuPage.deviceScale === 1.5);
  await page.waitForFunction(() => kansuPage.settled >= kansuPage.posted);
  const border = await page.evaluate(() => {
    const canvas = document.getElementById(document.querySelector('[data-name="kokuban"]').id + '-border');
    const context = canvas.getContext('2d');
    // Each pixel as rrggbb, or '' where the canvas is clear (under the kept image).
    const read = (x, y, w, h) => Array.from({ length: w * h }, (_, i) => {
      const [r, g, b, a] = context.getImageData(x + (w > 1 ? i : 0), y + (h > 1 ? i : 0), 1, 1).data;
      return a === 0 ? '' : [r, g, b].map((v) => v.toString(16).padStart(2, '0')).join('');
    });
    return { width: canvas.width, height: canvas.height, left: read(0, 300, 5, 1),
             right: read(897, 300, 5, 1), top: read(450, 0, 1, 5), bottom: read(450, 597, 1, 5) };
  });
  const [outer, inner, light, face] = ['808080', '404040', 'c0c0c0', 'ffffff'];
  assert.deepEqual([border.width, border.height], [902, 602]);
  for (const [side, want] of [['left', [outer, outer, inner, face, '']],
                              ['top', [outer, outer, inner, face, '']],
                              ['right', [face, face, light, face, face]],
                              ['bottom', [face, face, light, face, face]]]) {
    assert.deepEqual(border[side], want, side);
  }
  await context.close();
});

// The board as the page shows it at one device pixel to the window's pixel is the board the
// desktop's window shows, pixel for pixel, in the lessons that tests/ui/BoardPixelsTest.cpp takes:
// both hold them to tests/support/board-pixels.sha256, the digest of red, green and blue of each
// pixel of the box (its border included) with each windowed control on it painted black.
test('the board at one device pixel to the pixel is the desktop window\'s', async () => {
  const digests = new Map(readFileSync(new URL('../support/board-pixels.sha256', import.meta.url), 'utf8')
    .trim().split('\n').map((line) => line.split(' ')));
  const lessons = [
    { name: 'start', link: '', steps: 0 },
    { name: 'three-steps', link: '', steps: 3, readOut: ' 1.5' },
    { name: 'cells-4-2-1-seven-steps', link: '#cells=4,2,1', steps: 7, readOut: ' 3.5' },
  ];
  for (const lesson of lessons) {
    const context = await session.browser.newContext({ viewport: { width: 1280, height: 800 },
                                               deviceScaleFactor: 1 });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(session.server.origin + '/' + lesson.link);
    await page.waitForFunction(() => document.documentElement.dataset.kansu === 'ready');
    const settled = () => page.waitForFunction(() => kansuPage.settled >= kansuPage.posted);
    const [width, height] = await page.evaluate(() => kansuPage.largest);
    await page.setViewportSize({ width, height });
    await page.waitForFunction(() => kansuPage.deviceScale === 1);
    await settled();
    for (let i = 0; i < lesson.steps; ++i) {
      await page.click('[data-name="susumu"]');
      await settled();
    }
    if (lesson.readOut) {
      await page.waitForFunction((text) => document.querySelector('[data-name="Text1"]').value === text,
                                 lesson.readOut);
    }
    const shown = await boardAsShown(page);
    // The windowed controls on the board: the page's own elements over its canvases. Each is
    // the frame's child that holds a named control (a check box's row holds its box).
    const windowed = await page.evaluate(() => {
      const board = document.querySelector('[data-name="kokuban"]');
      const frame = board.parentElement;
      return [...frame.querySelectorAll('[data-name]')]
        .filter((element) => element !== board)
        .map((element) => { while (element.parentElement !== frame) element = element.parentElement; return element; })
        .filter((element) => element.offsetWidth > 0)
        .map((element) => [element.offsetLeft, element.offsetTop,
                           element.offsetLeft + element.offsetWidth,
                           element.offsetTop + element.offsetHeight]);
    });
    const out = [];
    for (let y = 0; y < shown.height; ++y) {
      for (let x = 0; x < shown.width; ++x) {
        const rgb = windowed.some(([l, t, r, b]) => x >= l && x < r && y >= t && y < b)
          ? 0 : shown.pixels[y * shown.width + x];
        out.push(rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff);
      }
    }
    const rgb = { size: [shown.width, shown.height], windowed, out };
    assert.deepEqual(rgb.size, [601, 401], lesson.name);
    assert.equal(createHash('sha256').update(Buffer.from(rgb.out)).digest('hex'),
                 digests.get(lesson.name), `${lesson.name}: windowed ${JSON.stringify(rgb.windowed)}`);
    assert.deepEqual(errors, []);
    await context.close();
  }
});
