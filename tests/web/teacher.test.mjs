// The teacher's tools in the page (Chromium): the menu by mouse, long press and keyboard and
// what a screen reader finds of it (Chromium's accessibility tree), the table on the clipboard
// against the test's own areas, the picture saved and copied, the figure's link, and the
// worksheet printed to PDF by the browser's own print, read back with pdftotext.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromiumSession, pointsOn } from './playwright-page.mjs';

const require = createRequire(import.meta.url);

const AXE = require.resolve('axe-core/axe.min.js');

// What axe-core finds, each as its rule and the elements it names (as the page's audit runs it).
async function violations(page) {
  if (!await page.evaluate(() => typeof axe === 'object')) await page.addScriptTag({ path: AXE });
  const result = await page.evaluate(() => window.axe.run(document, {
    runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'] },
  }));
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

const SQUARE = [545, 55];
const CELL = [[355, 225], [445, 225], [535, 225]];

const session = chromiumSession();

async function open(fragment = '', options = {}) {
  const context = await session.browser.newContext({ viewport: { width: 1280, height: 800 },
                                             acceptDownloads: true, ...options });
  await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: session.server.origin });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(session.server.origin + '/' + fragment);
  await page.waitForFunction(() => document.documentElement.dataset.kansu === 'ready' &&
    document.querySelector('[data-name="Text1"]')?.value === ' 0.0');
  const { centre, board } = pointsOn(page);
  const menuShown = () => page.$eval('#teacher-menu', (menu) => !menu.hidden);
  const focused = () => page.evaluate(() => document.activeElement.dataset.tool ??
    document.activeElement.dataset.name ?? document.activeElement.tagName);
  // Waits for the message the program names (its TeacherText, as the page's script knows it).
  const said = (name) => page.waitForFunction((text) => {
    window.Module._kansu_teacher_menu();
    return document.getElementById('teacher-said').textContent === kansuPage.answer.texts[text];
  }, name);
  // Waits until the program has taken every event the page posted.
  const settled = () => page.waitForFunction(() => kansuPage.settled >= kansuPage.posted);
  return { context, page, errors, centre, board, menuShown, focused, said, settled };
}

// y in cm² at x = 0 … 15 cm for pieces whose areas are exact: a cell's piece is pushed out
// through AB from its left side, cell 0 first; w cm of it outside leaves 5w of the square,
// 2.5w of the half rectangle and w²/2 of the triangle (its hypotenuse rises from the left).
function exactAreas(cells) {
  const outside = { 0: () => 0, 2: (w) => w * w / 2, 3: (w) => 2.5 * w, 4: (w) => 5 * w };
  return Array.from({ length: 16 }, (_, x) => cells.reduce(
    (sum, kind, i) => sum + outside[kind](Math.min(Math.max(x - 5 * i, 0), 5)), 0));
}

describe('the teacher\'s menu', () => {
  test('opens on a right-click off the board and the text boxes, in the window\'s font', async () => {
    const p = await open('#table=1&graph=1');
    // Records whether the browser's own menu was refused, for each right-click.
    await p.page.evaluate(() => {
      window.refused = [];
      window.addEventListener('contextmenu', (e) => window.refused.push(e.defaultPrevented));
    });
    const rightClick = async ({ x, y }) => {
      await p.page.mouse.click(x, y, { button: 'right' });
      return p.menuShown();
    };
    const places = [
      ['the title', await p.centre('[data-name="Label6"]'), true],
      ['the button 出す', await p.centre('[data-name="susumu"]'), true],
      ['the button ストップ, disabled at rest', await p.centre('[data-name="tomeru"]'), true],
      ['the box 方眼', await p.centre('[data-name="Check1"]'), true],
      ['the box on the board', await p.centre('[data-name="Check4"]'), true],
      ['the table', await p.centre('[data-name="hyo"]'), true],
      ['the graph', await p.centre('[data-name="gamen"]'), true],
      ['the read-out', await p.centre('[data-name="Text1"]'), false],
      ['the speed box', await p.centre('[data-name="Combo1"]'), false],
      ['the board', await p.board(100, 300), false],
    ];
    for (const [what, at, opens] of places) {
      assert.equal(await rightClick(at), opens, what);
      if (opens) {
        // At the pointer, raised where it would run off the window; the first entry focused.
        const box = await p.page.$eval('#teacher-menu', (m) => m.getBoundingClientRect().toJSON());
        const top = Math.min(at.y, 800 - box.height);
        assert.ok(Math.abs(box.x - at.x) < 4 && Math.abs(box.y - top) < 4 && box.bottom <= 800, what);
        assert.equal(await p.focused(), 'worksheet', what);
        await p.page.keyboard.press('Escape');
        assert.equal(await p.menuShown(), false, what);
      }
    }
    // The browser's own menu gives way only where ours opens (the board refuses it for the
    // right button's drag, as before).
    assert.deepEqual(await p.page.evaluate(() => window.refused),
                     [true, true, true, true, true, true, true, false, false, true]);
    assert.equal(await p.page.$eval('#teacher-menu', (m) => getComputedStyle(m).fontFamily),
                 await p.page.$eval('#form', (f) => getComputedStyle(f).fontFamily));
    // A right-button drag on the board still drags a piece.
    const from = await p.board(...SQUARE);
    const to = await p.board(...CELL[0]);
    await p.page.mouse.move(from.x, from.y);
    await p.page.mouse.down({ button: 'right' });
    await p.page.mouse.move(to.x, to.y, { steps: 4 });
    await p.page.mouse.up({ button: 'right' });
    await p.settled();
    assert.equal(await p.menuShown(), false);
    assert.equal(await p.page.evaluate(() => {
      const canvas = document.querySelector('[data-name="kokuban"]');
      const s = canvas.width / canvas.offsetWidth;
      const [r, g, b] = canvas.getContext('2d').getImageData(355.5 * s, 225.5 * s, 1, 1).data;
      return (r << 16) | (g << 8) | b;
    }), 0xc0c0c0, 'the square in cell 0');
    assert.deepEqual(p.errors, []);
    await p.context.close();
  });

  test('is named for screen readers, and works from the keyboard anywhere', async () => {
    const p = await open();
    await p.page.focus('[data-name="susumu"]');
    await p.page.keyboard.press('Shift+F10');
    assert.equal(await p.menuShown(), true);
    const cdp = await p.context.newCDPSession(p.page);
    const { nodes } = await cdp.send('Accessibility.getFullAXTree');
    const menu = nodes.find((node) => node.role?.value === 'menu');
    const entries = nodes.filter((node) => ['menuitem', 'menuitemcheckbox'].includes(node.role?.value) &&
                                           !node.ignored)
      // A check item's mark is drawn before its caption (an em space while it is clear).
      .map((node) => node.name.value.trim());
    // The program's own captions, every tool of its menu, in its order.
    const model = await p.page.evaluate(() => {
      window.Module._kansu_teacher_menu();
      return kansuPage.answer;
    });
    assert.equal(menu?.name?.value, model.name);
    assert.deepEqual(entries, model.tools.map((tool) => tool.caption));
    assert.equal(entries.length, 9);
    // The arrows go round the entries; Escape closes the menu and gives the focus back.
    const walk = [];
    for (const key of ['ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowUp', 'End', 'Home']) {
      await p.page.keyboard.press(key);
      walk.push(await p.focused());
    }
    assert.deepEqual(walk, ['table', 'copyPicture', 'savePicture', 'link', 'clearPrediction',
                            'link', 'stepSounds', 'worksheet']);
    await p.page.keyboard.press('Escape');
    assert.equal(await p.menuShown(), false);
    assert.equal(await p.focused(), 'susumu');
    // The Menu key, in the middle of typing in the read-out; Tab closes it too.
    await p.page.focus('[data-name="Text1"]');
    await p.page.keyboard.press('ContextMenu');
    assert.equal(await p.menuShown(), true);
    await p.page.keyboard.press('Tab');
    assert.equal(await p.menuShown(), false);
    assert.equal(await p.focused(), 'Text1');
    // Enter takes the focused entry: the link's copy, before the prediction's two and the sound's
    // two at the end.
    await p.page.keyboard.press('Shift+F10');
    for (let i = 0; i < 5; ++i) await p.page.keyboard.press('ArrowUp');
    await p.page.keyboard.press('Enter');
    await p.said('linkCopied');
    assert.equal(await p.page.evaluate(() => navigator.clipboard.readText()),
                 `${session.server.origin}/#cells=0,0,0&grid=0&table=0&graph=0&speed=50`);
    await p.context.close();
  });

  test('axe finds nothing with the menu open or one of its dialogs up', async () => {
    const p = await open();
    await p.page.focus('[data-name="susumu"]');
    await p.page.keyboard.press('Shift+F10');
    assert.equal(await p.menuShown(), true);
    assert.deepEqual(await violations(p.page), [], 'the menu open');
    await p.page.keyboard.press('Escape');
    await p.page.keyboard.press('Control+S');
    await p.page.waitForSelector('dialog[open]');
    assert.deepEqual(await violations(p.page), [], 'the picture\'s dialog up');
    await p.page.keyboard.press('Escape');
    await p.page.waitForFunction(() => !document.querySelector('dialog'));
    assert.equal(await p.page.$eval('#teacher-tools', (host) => host.hidden), true);
    assert.deepEqual(p.errors, []);
    await p.context.close();
  });

  test('opens on a long press with a finger, and the press then presses nothing beneath', async () => {
    const p = await open('', { hasTouch: true });
    const cdp = await p.context.newCDPSession(p.page);
    const touch = (type, { x, y }) => cdp.send('Input.dispatchTouchEvent',
      { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
    const button = await p.centre('[data-name="susumu"]');
    await touch('touchStart', button);
    await p.page.waitForFunction(() => !document.getElementById('teacher-menu').hidden);
    await touch('touchEnd', button);
    await p.settled();
    assert.equal(await p.page.$eval('[data-name="Text1"]', (t) => t.value), ' 0.0');
    assert.equal(await p.menuShown(), true);
    // A tap on an entry takes it.
    const entry = await p.centre('#teacher-menu [data-tool="link"]');
    await touch('touchStart', entry);
    await touch('touchEnd', entry);
    await p.said('linkCopied');
    assert.deepEqual(p.errors, []);
    await p.context.close();
  });
});

describe('what the tools give', () => {
  test('the table copied puts every whole x on the clipboard as a spreadsheet reads it', async () => {
    for (const cells of [[4, 2, 3], [0, 2, 0], [3, 0, 4], [0, 0, 0]]) {
      const p = await open(`#cells=${cells}`);
      // Stepped out a little: the table is the figure's, not what has been stepped.
      await p.page.click('[data-name="susumu"]');
      await p.page.keyboard.press('Control+Shift+C');
      await p.said('tableCopied');
      const y = exactAreas(cells);
      const copied = await p.page.evaluate(async () => {
        const [item] = await navigator.clipboard.read();
        const text = await (await item.getType('text/plain')).text();
        const html = await (await item.getType('text/html')).text();
        const rows = [...new DOMParser().parseFromString(html, 'text/html').querySelectorAll('tr')]
          .map((row) => [...row.cells].map((cell) => cell.textContent));
        return { text, rows };
      });
      const x = Array.from({ length: 16 }, (_, i) => i);
      assert.equal(copied.text, `x\t${x.join('\t')}\ny\t${y.join('\t')}\n`, String(cells));
      assert.deepEqual(copied.rows, [['x', ...x.map(String)], ['y', ...y.map(String)]], String(cells));
      await p.context.close();
    }
  });

  test('Ctrl+C still copies the text of a text box', async () => {
    const p = await open();
    await p.page.focus('[data-name="Text1"]');
    await p.page.keyboard.press('Control+A');
    await p.page.keyboard.press('Control+C');
    assert.equal(await p.page.evaluate(() => navigator.clipboard.readText()), ' 0.0');
    await p.context.close();
  });

  test('the picture saved downloads it at two or four times, and copied copies it', async () => {
    const p = await open('#cells=4,2,1&table=1');
    const saved = async (choice) => {
      await p.page.keyboard.press('Control+S');
      await p.page.waitForSelector('dialog[open]');
      if (choice) await p.page.keyboard.press('ArrowDown');
      const [download] = await Promise.all([p.page.waitForEvent('download'),
                                            p.page.keyboard.press('Enter')]);
      const file = await download.path();
      return { name: download.suggestedFilename(), bytes: readFileSync(file) };
    };
    const size = (png) => [png.readUInt32BE(16), png.readUInt32BE(20)];
    const twice = await saved(0);
    const four = await saved(1);
    // The desktop's picture of the same lesson is this PNG, byte for byte
    // (tests/teacher/SamePictureTest.cpp holds it to the same file).
    const digest = createHash('sha256')
      .update(readFileSync(new URL('../support/lesson-picture.png', import.meta.url)))
      .digest('hex');
    assert.equal(createHash('sha256').update(twice.bytes).digest('hex'), digest,
                 'the page\'s picture is the desktop\'s');
    assert.match(twice.name, /^関数の利用-\d{4}-\d\d-\d\d-\d{6}\.png$/);
    assert.equal(twice.bytes.subarray(1, 4).toString(), 'PNG');
    const [w, h] = size(twice.bytes);
    assert.deepEqual(size(four.bytes), [2 * w, 2 * h]);
    // The board and the table, with the table's box below the board's.
    assert.ok(w > 2 * 600 && h > 2 * (400 + 110), `${w} × ${h}`);
    await p.page.mouse.click(...Object.values(await p.centre('[data-name="Label6"]')), { button: 'right' });
    await p.page.click('#teacher-menu [data-tool="copyPicture"]');
    await p.said('pictureCopied');
    const copied = await p.page.evaluate(async () => {
      const [item] = await navigator.clipboard.read();
      return [...new Uint8Array(await (await item.getType('image/png')).arrayBuffer())];
    });
    // Chromium hands the picture on decoded and encoded again: the same size, the same pixels.
    const decoded = (bytes) => p.page.evaluate(async (data) => {
      const bitmap = await createImageBitmap(new Blob([new Uint8Array(data)], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
      let hash = 0;
      for (let i = 0; i < pixels.length; ++i) hash = (hash * 31 + pixels[i]) | 0;
      return [bitmap.width, bitmap.height, hash];
    }, [...bytes]);
    assert.deepEqual(await decoded(copied), await decoded(twice.bytes));
    await p.context.close();
  });

  test('the browser\'s print prints the worksheet alone: 生徒用 with no y until 解答 is chosen', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'kansu-worksheet-'));
    try {
      const cells = [4, 2, 3];
      const p = await open(`#cells=${cells}&grid=1`);
      const printed = async () => {
        const file = join(folder, 'worksheet.pdf');
        writeFileSync(file, await p.page.pdf({ preferCSSPageSize: true }));
        return execFileSync('pdftotext', ['-layout', file, '-']).toString();
      };
      // As the program writes them: whole numbers bare, others to one decimal, no 0 before
      // the point.
      const written = exactAreas(cells).map((y) => String(y).replace(/^0\./, '.'));
      const yRow = (text) => text.split('\n').find((line) => line.trim().startsWith('y'));
      const kinds = await p.page.evaluate(() => {
        window.Module._kansu_teacher_menu();
        return kansuPage.answer.worksheetKinds;
      });
      assert.equal(kinds.length, 2);

      // A pupil who presses the browser's print before the teacher chose gets the empty copy.
      const pupils = await printed();
      assert.match(pupils, /関数の利用/);
      assert.ok(pupils.includes(kinds[0]), kinds[0]);
      assert.equal(pupils.includes(kinds[1]), false, kinds[1]);
      assert.deepEqual(yRow(pupils).trim().split(/\s+/).slice(1), []);
      // Nothing of the window: no button, no check box's caption.
      for (const caption of ['出す', '初期画面', '方眼', 'ストップ']) {
        assert.equal(pupils.includes(caption), false, caption);
      }

      // The menu entry's dialog offers the same first; 解答, chosen there, is what the print
      // gives from then on.
      await p.page.mouse.click(...Object.values(await p.centre('[data-name="Label6"]')), { button: 'right' });
      await p.page.keyboard.press('Enter');
      await p.page.waitForSelector('dialog[open]');
      assert.deepEqual(await p.page.$$eval('dialog[open] label', (labels) => labels.map((l) => l.textContent.trim())),
                       kinds);
      assert.equal(await p.page.$eval('dialog[open] input:checked', (i) => i.value), '0');
      // The browser's print dialog is the test's page.pdf(), after the page has asked for it.
      await p.page.evaluate(() => { window.print = () => { window.printAsked = true; }; });
      await p.page.check('dialog[open] input[value="1"]');
      await p.page.click('dialog[open] button[value="ok"]');
      await p.page.waitForFunction(() => window.printAsked);
      await p.page.waitForFunction(() => !document.querySelector('dialog'));
      const answers = await printed();
      assert.ok(answers.includes(kinds[1]), kinds[1]);
      assert.deepEqual(yRow(answers).trim().split(/\s+/).slice(1), written);
      assert.deepEqual(p.errors, []);
      await p.context.close();
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
});
