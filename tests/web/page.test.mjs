// The program in real browsers, the same lesson in each engine pupils' devices use (Chromium,
// Firefox, WebKit): checked on the canvases' pixels as the desktop tests check the window's
// kept images, and on how the site loads, works offline and takes a new build.
import assert from 'node:assert/strict';
import { after, afterEach, before, describe, test } from 'node:test';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chosenEngines, launch } from './engines/index.mjs';
import { openProgram, programIn, waitFor } from './program.mjs';
import { startServer } from './server.mjs';
import { decodePng } from './png.mjs';

const SITE = process.env.KANSU_SITE;    // the site folder
const SINGLE = process.env.KANSU_PAGE;  // kansu.html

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

// The build a page runs, and the one a site folder holds.
const pageBuild = () => document.querySelector('meta[name="kansu-build"]')?.content;
const siteBuild = (folder) =>
  /const CACHE = 'kansu-([0-9a-f]+)'/.exec(readFileSync(join(folder, 'service-worker.js'), 'utf8'))[1];
// The characters the site's cut font can draw (fontTools, as the build cuts it).
const fontCharacters = () => {
  const font = readdirSync(SITE).find((name) => /^kansu-gothic-[0-9a-f]+\.ttf$/.test(name));
  const codes = execFileSync(process.env.KANSU_PYTHON, ['-c',
    'import json, sys\nfrom fontTools.ttLib import TTFont\n' +
    'print(json.dumps(sorted(TTFont(sys.argv[1]).getBestCmap())))', join(SITE, font)]);
  return new Set(JSON.parse(codes).map((code) => String.fromCodePoint(code)));
};
// True once a service worker controls the page and has its build's files in its cache.
const offlineReady = async (build) => navigator.serviceWorker.controller !== null &&
  (await caches.keys()).includes('kansu-' + build);

for (const engine of chosenEngines()) {
  describe(`the page in ${engine}`, () => {
    let server;
    let browser;
    const open = (path = '/', options) => openProgram(browser, server.origin + path, options);

    before(async () => {
      server = await startServer(SITE);
      browser = await launch(engine);
    });
    afterEach(() => browser.closeTabs());
    after(async () => {
      await browser?.close();
      await server?.close();
    });

    test('is titled with the window caption and shows the initial screen', async () => {
      const p = await open();
      // The title element as written (the browser's own reading collapses the two blanks).
      assert.equal(await p.evaluate(() => document.querySelector('title').textContent),
                   '３.１次関数  (by Sorvane)');
      assert.equal(await p.text('Text1'), ' 0.0');
      assert.equal(await p.enabled('tomeru'), false);
      assert.equal(await p.pixel('kokuban', 300, 300), 0x008000);
      assert.equal(await p.evaluate(() => document.getElementById('loading')), null);
      // The page's own font: the cut-down IPAPGothic the program prints with.
      assert.equal(await p.evaluate(() => document.fonts.check('12px KansuGothic', '関数の利用')), true);
      assert.deepEqual(await p.errors(), []);
      await p.close();
    });

    test('shows its title and that it is loading until the window is ready', async () => {
      const release = server.hold('.wasm');
      const tab = await browser.open();
      const p = programIn(tab);
      const loading = p.load(server.origin + '/');
      const shown = await waitFor(tab, () => document.getElementById('loading')?.innerText);
      assert.match(shown, /３\.１次関数 +\(by Sorvane\)/);
      assert.match(shown, /読み込み中…/);
      release();
      await loading;
      await p.close();
    });

    test('composes a figure by mouse and by touch, and steps it out and back', async () => {
      const p = await open();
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
      assert.deepEqual(await p.errors(), []);
      await p.close();
    });

    test('the table, the graph and the grid follow the steps', async () => {
      const p = await open();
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
      const size = await p.evaluate(() => {
        const form = document.getElementById('form');
        return [form.offsetWidth, form.offsetHeight];
      });
      assert.deepEqual(size, [1031, 675]);
      await p.close();
    });

    test('the automatic run stops on ストップ and starts again on 最初に', async () => {
      const p = await open();
      await p.drag(SQUARE, CELL[0]);
      // Half a second after each step: time enough to see each step however slow the machine.
      await p.type('Combo1', '100');
      await p.press('jidou');
      await p.waitFor(() => Number(document.querySelector('[data-name="Text1"]').value) >= 1);
      assert.equal(await p.enabled('tomeru'), true);
      assert.equal(await p.enabled('susumu'), false);
      await p.click('Command2');  // back to the start during a pause: the run goes on
      assert.equal(await p.enabled('tomeru'), true);
      const restartedAt = Number(await p.text('Text1'));
      assert.ok(restartedAt < 1, String(restartedAt));
      await p.waitFor((x) => Number(document.querySelector('[data-name="Text1"]').value) > x, restartedAt);
      await p.click('tomeru');
      const stoppedAt = await p.text('Text1');
      // Stopped means the program waits for the pupil alone: no pause of its own runs on.
      await p.waitFor(() => kansuPage.pausing === false);
      assert.equal(await p.idle(), true);
      assert.equal(await p.text('Text1'), stoppedAt, 'no step after the pause that ストップ came in');
      assert.equal(await p.enabled('tomeru'), false);
      assert.equal(await p.enabled('susumu'), true);
      assert.ok(Number(stoppedAt) > 0 && Number(stoppedAt) < 3, stoppedAt);
      await p.close();
    });

    test('終了 shows that the program has ended, with a way to start again', async () => {
      const p = await open();
      await p.press('end');
      await p.waitFor(() => document.getElementById('ended') !== null);
      // Its message and button are in the page's font, every character of them.
      const shown = await p.evaluate(() => document.getElementById('ended').textContent);
      const drawn = fontCharacters();
      assert.deepEqual([...shown].filter((c) => !drawn.has(c)), [], shown);
      await p.loadAgainBy(() => p.tab.click('#restart'));
      assert.equal(await p.text('Text1'), ' 0.0');
      await p.close();
    });

    test('終了 inside a pause of the automatic run ends the program there', async () => {
      const p = await open();
      await p.type('Combo1', ' 20');
      await p.press('jidou');
      await p.waitFor(() => Number(document.querySelector('[data-name="Text1"]').value) > 0);
      await p.press('end');
      await p.waitFor(() => document.getElementById('ended') !== null);
      // The page's controls are gone with the program; nothing steps any more.
      assert.equal(await p.evaluate(() => document.querySelector('[data-name="Text1"]')), null);
      assert.deepEqual(await p.errors(), []);
      await p.close();
    });

    test('the keyboard\'s ring shows over the palette band, on a piece and on the band', async () => {
      const p = await open();
      await p.evaluate(() => document.querySelector('[data-name="kokuban"]').focus());
      if (!await p.evaluate(() => document.activeElement.matches(':focus-visible'))) {
        await p.evaluate(() => document.querySelector('[data-name="Command2"]').focus());
        await p.tab.keys(['Tab']);
      }
      // On the palette's square; then carrying it, down to a cell and back up to the band.
      for (const keys of [['ArrowRight', 'ArrowRight', 'ArrowRight'], [' ', 'ArrowDown', 'ArrowUp']]) {
        const before = await p.evaluate(() => kansuPage.posted);
        await p.tab.keys(keys);
        await p.waitFor((n) => kansuPage.posted >= n && kansuPage.settled >= kansuPage.posted,
                        before + keys.length, 'the keys handled');
        const mark = await p.evaluate(() => {
          const m = document.querySelector('.focusmark');
          const r = m.getBoundingClientRect();
          return { x: (r.left + r.right) / 2, top: r.top, bottom: r.bottom,
                   scale: r.width / m.offsetWidth, ratio: devicePixelRatio,
                   shown: getComputedStyle(m).display === 'block' };
        });
        assert.equal(mark.shown, true, keys.join(' '));
        // 2 black pixels of the window, then 2 white, along its top and its bottom edge.
        // Shown once the browser has painted a frame since.
        await p.evaluate(() => new Promise((painted) =>
          requestAnimationFrame(() => requestAnimationFrame(() => painted(true)))));
        const shot = decodePng(await p.tab.screenshot());
        const at = (y) => shot.at(mark.x * mark.ratio, y * mark.ratio);
        const s = mark.scale;
        assert.deepEqual([at(mark.top + s), at(mark.top + 3 * s), at(mark.bottom - s),
          at(mark.bottom - 3 * s)], [BLACK, WHITE, BLACK, WHITE], keys.join(' '));
      }
      await p.close();
    });

    test('the browser\'s zoom enlarges the window; at 100 % the page fits', { skip: engine === 'webkit' }, async () => {
      const p = await open('/', { width: 1366, height: 635 });
      // Device pixels of the title label and of the board's canvas, and the page's height.
      const measure = () => p.evaluate(() => ({
        label: document.querySelector('[data-name="Label6"]').getBoundingClientRect().height *
          devicePixelRatio,
        canvas: document.querySelector('[data-name="kokuban"]').width,
        tall: document.scrollingElement.scrollHeight, high: innerHeight }));
      const at100 = await measure();
      assert.equal(at100.tall, at100.high, 'the page no taller than the window');
      // Ctrl and + up to 200 %.
      await p.tab.zoom(2);
      await p.waitFor((before) => document.querySelector('[data-name="kokuban"]').width > 1.9 * before &&
        kansuPage.settled >= kansuPage.posted, at100.canvas, 'the board drawn again at 200 %');
      const at200 = await measure();
      assert.ok(Math.abs(at200.label / at100.label - 2) < 0.02, `${at100.label} → ${at200.label}`);
      // What no longer fits is reached by scrolling: the buttons below and 方眼 at the top right.
      assert.ok(at200.tall > at200.high);
      await p.click('Command2');
      await p.click('Check1');
      assert.equal(await p.evaluate(() => document.querySelector('[data-name="Check1"]').checked), true);
      assert.equal(await p.pixel('kokuban', 292, 250), BLACK);  // the grid
      await p.click('Check1');
      await p.evaluate(() => document.scrollingElement.scrollTo(0, 0));
      // Back to 100 %: fitted as at the start.
      await p.tab.zoom(1);
      await p.waitFor((before) => document.querySelector('[data-name="kokuban"]').width === before &&
        kansuPage.settled >= kansuPage.posted, at100.canvas, 'the board drawn again at 100 %');
      assert.deepEqual(await measure(), at100);
      await p.close();
    });

    test('works from a single file, without a server', async () => {
      const p = await openProgram(browser, `file://${SINGLE}`);
      await p.click('susumu');
      assert.equal(await p.text('Text1'), ' 0.5');
      assert.deepEqual(await p.errors(), []);
      await p.close();
    });

    test('after one visit it starts with no network, whatever the address\'s query', async () => {
      const build = siteBuild(SITE);
      const p = await open('/?source=pwa');
      await p.waitFor(offlineReady, build, 'the site kept for offline use');
      server.setOffline(true);
      try {
        for (const path of ['/', '/?source=pwa', '/index.html?x=1']) {
          await p.load(server.origin + path);
          await p.click('susumu');
          assert.equal(await p.text('Text1'), ' 0.5', path);
        }
      } finally {
        server.setOffline(false);
      }
      await p.close();
    });

    test('a new build reaches a device that has visited, at its next start', async () => {
      const second = mkdtempSync(join(tmpdir(), 'kansu-site-'));
      try {
        execFileSync(process.env.KANSU_PYTHON, [process.env.KANSU_MAKE_PAGE,
          '--inputs', process.env.KANSU_PAGE_INPUTS, '--site', second, '--stamp', 'second']);
        const [oldBuild, newBuild] = [siteBuild(SITE), siteBuild(second)];
        assert.notEqual(oldBuild, newBuild);
        server.setSite(SITE);
        const p = await open();
        await p.waitFor(offlineReady, oldBuild, 'the first build kept for offline use');
        server.setSite(second);
        // The lesson in progress keeps the build it started with; the new one installs behind it.
        await p.click('susumu');
        await p.reload();
        assert.equal(await p.evaluate(pageBuild), oldBuild);
        await p.waitFor(async (b) => (await caches.keys()).join() === 'kansu-' + b, newBuild,
                        'only the new build in the cache');
        await p.reload();
        assert.equal(await p.evaluate(pageBuild), newBuild);
        await p.close();
      } finally {
        server.setSite(SITE);
        rmSync(second, { recursive: true, force: true });
      }
    });

    // The canvases at the page's own resolution: what a pupil reads off the graph on a
    // Chromebook's maximised browser, and controls that stay put under the finger.
    describe('at the screen\'s resolution', { skip: engine !== 'chromium' }, () => {
      // Runs of the box's green down a device column or along a device row of its canvas,
      // at a column or row given in the box's pixels.
      const greenRuns = (p, box, at, column) => p.evaluate(([name, line, down]) => {
        const canvas = document.querySelector(`[data-name="${name}"]`);
        const s = canvas.width / canvas.offsetWidth;
        const fixed = Math.floor((line + 0.5) * s);
        const length = down ? canvas.height : canvas.width;
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        const runs = [];
        for (let i = 0; i < length; ++i) {
          const k = ((down ? fixed : i) + (down ? i : fixed) * canvas.width) * 4;
          const green = data[k] === 0 && data[k + 1] === 0x80 && data[k + 2] === 0;
          if (!green) continue;
          const last = runs.at(-1);
          if (last && last[0] + last[1] === i) ++last[1]; else runs.push([i, 1]);
        }
        return runs.map(([, n]) => n);
      }, [box, at, column]);

      test('at 1366 × 635 every grid line and digit of the graph is there', async () => {
        const p = await open('/', { width: 1366, height: 635 });
        await p.click('Check3');
        await p.click('Check2');
        const scale = await p.evaluate(() => {
          const canvas = document.querySelector('[data-name="gamen"]');
          return canvas.width / canvas.offsetWidth;
        });
        assert.ok(scale > 0.9 && scale < 1, `the graph drawn at ${scale}`);
        // 22 rows (the lowest with the axis under it) and 17 columns (the first with the axis
        // beside it); all others of one width.
        const rows = await greenRuns(p, 'gamen', 45, true);
        const columns = await greenRuns(p, 'gamen', 455, false);
        assert.equal(rows.length, 22);
        assert.equal(columns.length, 17);
        assert.equal(new Set(rows.slice(0, -1)).size, 1);
        assert.equal(new Set(columns.slice(1)).size, 1);
        // Every label under the x axis and left of the y axis has its ink.
        const labels = [];
        for (let i = 1; i <= 15; ++i) labels.push([29 + 21 * i - (i >= 10 ? 3 : 0), 470, 16, 13]);
        for (let i = 1; i <= 20; ++i) labels.push([15, 460 - 21 * i, 19, 13]);
        for (const [x, y, w, h] of labels) {
          assert.ok(await p.count('gamen', BLACK, [x, y, x + w, y + h]) >= 4, `the label at ${x},${y}`);
        }
        await p.close();
      });

      test('ticking 表 and グラフ leaves every control where it was', async () => {
        const p = await open('/', { width: 1024, height: 768 });
        const places = () => p.evaluate(() => [...document.querySelectorAll('[data-name]')]
          .map((e) => { const r = e.getBoundingClientRect(); return [e.dataset.name, r.x, r.y, r.width, r.height]; }));
        const before = await places();
        await p.click('Check3');
        await p.click('Check2');
        const after = await places();
        assert.equal(after.length, before.length);
        for (let i = 0; i < before.length; ++i) {
          for (let k = 1; k < 5; ++k) {
            assert.ok(Math.abs(after[i][k] - before[i][k]) < 0.5, `${before[i][0]} moved`);
          }
        }
        await p.close();
      });

      // The table and the graph are drawn at the page's scale only once they are in view: a
      // resize while they are out of it is met when their check boxes bring them in, however
      // often they have been in view before.
      test('a box brought into view after a resize is drawn at the new scale', async () => {
        const toggle = async (p) => { await p.click('Check3'); await p.click('Check2'); };
        for (const { what, times } of [
          { what: 'never shown before', times: 0 },
          { what: 'shown and hidden again', times: 1 },
          { what: 'shown and hidden twice', times: 2 },
        ]) {
          const p = await open('/', { width: 1366, height: 635 });
          for (let i = 0; i < times; ++i) { await toggle(p); await toggle(p); }
          await p.tab.page.setViewportSize({ width: 2200, height: 1400 });
          await p.waitFor(() => {
            const canvas = document.querySelector('[data-name="kokuban"]');
            return canvas.width / canvas.offsetWidth > 2 && kansuPage.settled >= kansuPage.posted;
          }, undefined, 'the board at the new scale');
          await toggle(p);
          const scales = await p.evaluate(() => ['hyo', 'gamen'].map((name) => {
            const canvas = document.querySelector(`[data-name="${name}"]`);
            return canvas.width / canvas.offsetWidth;
          }));
          assert.ok(scales.every((s) => s > 2), `${what}: the table and the graph drawn at ${scales}`);
          // Its 22 rows and 17 columns of grid, and the table's first column, in ink.
          assert.equal((await greenRuns(p, 'gamen', 45, true)).length, 22, what);
          assert.equal((await greenRuns(p, 'gamen', 455, false)).length, 17, what);
          assert.ok(await p.count('hyo', BLUE, [0, 0, 130, 109]) > 10, what);
          assert.deepEqual(await p.errors(), [], what);
          await p.close();
        }
      });

      test('a resize draws the canvases again at the new scale', async () => {
        const p = await open('/', { width: 1366, height: 635 });
        await p.click('Check1');
        await p.tab.page.setViewportSize({ width: 2200, height: 1400 });
        await p.waitFor(() => {
          const canvas = document.querySelector('[data-name="kokuban"]');
          return canvas.width / canvas.offsetWidth > 2 && kansuPage.settled >= kansuPage.posted;
        }, undefined, 'the board at the new scale');
        assert.equal(await p.pixel('kokuban', 292, 250), BLACK);  // the grid
        assert.equal(await p.pixel('kokuban', 300, 300), 0x008000);
        await p.close();
      });
    });
  });
}
