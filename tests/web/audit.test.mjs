// The page as school IT and accessibility reviewers look at it, in Chromium: axe-core's audit
// through a lesson, a pinch that enlarges the window, controls a finger
// can hit at the scales of a maximised Chromebook and an iPad, and announcements paced for a
// listener. (The keyboard's ring over the palette is checked in every engine, in page.test.)
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { describe, test } from 'node:test';
import { chromiumSession } from './playwright-page.mjs';

const require = createRequire(import.meta.url);

const AXE = require.resolve('axe-core/axe.min.js');

// A maximised Chromebook's browser (page scale 0.94) and an iPad in landscape (1.14).
const CHROMEBOOK = { viewport: { width: 1366, height: 635 } };
const IPAD = { viewport: { width: 1180, height: 820 }, deviceScaleFactor: 2, isMobile: true,
               hasTouch: true };

const session = chromiumSession();

async function open(options = CHROMEBOOK) {
  const context = await session.browser.newContext(options);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(session.server.origin + '/');
  await page.waitForFunction(() => document.documentElement.dataset.kansu === 'ready' &&
    document.querySelector('[data-name="Text1"]')?.value === ' 0.0');
  const cdp = await context.newCDPSession(page);
  return { page, context, cdp, errors, close: () => context.close() };
}

const AXE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];
// The violations axe finds, each as its rule and the elements it names; with the rules
// Lighthouse adds to the tags' own (a visible text that is not part of the name).
async function violations(page) {
  if (!await page.evaluate(() => typeof axe === 'object')) await page.addScriptTag({ path: AXE });
  const result = await page.evaluate((tags) => window.axe.run(document, {
    runOnly: { type: 'tag', values: tags },
    rules: { 'label-content-name-mismatch': { enabled: true }, 'target-size': { enabled: true } },
  }), AXE_TAGS);
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

const runOver = (page) => page.waitForFunction(() =>
  !document.querySelector('[data-name="jidou"]').disabled &&
  document.querySelector('[data-name="tomeru"]').disabled && kansuPage.pausing === false);

describe('the page audited', () => {
  test('axe finds nothing at start, with every box ticked, in and after a run, and at the end', async () => {
    const p = await open();
    assert.deepEqual(await violations(p.page), [], 'at start');
    for (const box of ['Check1', 'Check2', 'Check3']) await p.page.click(`[data-name="${box}"]`);
    await p.page.waitForFunction(() => document.getElementById('form').offsetWidth > 1000 &&
      document.getElementById('form').offsetHeight > 600);
    assert.deepEqual(await violations(p.page), [], 'with every box ticked');
    await p.page.fill('[data-name="Combo1"]', '100');
    await p.page.click('[data-name="jidou"]');
    await p.page.waitForFunction(() => Number(document.querySelector('[data-name="Text1"]').value) >= 1);
    assert.deepEqual(await violations(p.page), [], 'during a run');
    await p.page.click('[data-name="tomeru"]');
    await runOver(p.page);
    assert.deepEqual(await violations(p.page), [], 'after the run');
    await p.page.click('[data-name="end"]');
    await p.page.waitForFunction(() => document.getElementById('ended') !== null);
    assert.deepEqual(await violations(p.page), [], 'on the end screen');
    assert.deepEqual(p.errors, []);
    await p.close();
  });

  test('the tree: the window the main landmark, its title the heading, nothing unnamed or unseen', async () => {
    const p = await open();
    const tree = async () => (await p.cdp.send('Accessibility.getFullAXTree')).nodes
      .filter((node) => !node.ignored);
    const named = (nodes, role) => nodes.filter((n) => n.role?.value === role).map((n) => n.name?.value ?? '');
    let nodes = await tree();
    assert.deepEqual(named(nodes, 'main'), ['']);
    assert.deepEqual(named(nodes, 'heading'), ['関数の利用']);
    assert.equal(nodes.find((n) => n.role?.value === 'heading').properties
      .find((q) => q.name === 'level').value.value, 1);
    for (const role of ['group', 'LabelText']) assert.deepEqual(named(nodes, role).filter((n) => !n), [], role);
    // No box of the page's layout is left: only the live region, outside the window, and the
    // text fields' own editors.
    const all = new Map((await p.cdp.send('Accessibility.getFullAXTree')).nodes.map((n) => [n.nodeId, n]));
    const above = (n) => {
      for (let up = all.get(n.parentId); up; up = all.get(up.parentId)) if (!up.ignored) return up.role?.value;
      return null;
    };
    assert.deepEqual(nodes.filter((n) => n.role?.value === 'generic').map(above).sort(),
                     ['RootWebArea', 'combobox', 'textbox']);
    // 速度 names its box, and is not read again as text.
    assert.deepEqual(named(nodes, 'combobox'), ['速度']);
    assert.equal(nodes.filter((n) => n.role?.value === 'StaticText' && n.name?.value === '速度').length, 0);
    // 自動's visible letters are its name.
    assert.equal(await p.page.$eval('[data-name="jidou"]', (b) => b.textContent), '自動');
    // The table and the graph, out of view, are out of the tree until their boxes are ticked.
    assert.deepEqual(named(nodes, 'image'), ['ボード']);
    await p.page.click('[data-name="Check3"]');
    await p.page.click('[data-name="Check2"]');
    await p.page.waitForFunction(() => document.getElementById('form').offsetWidth > 1000);
    nodes = await tree();
    assert.deepEqual(named(nodes, 'image').sort(), ['x と y の表', 'y と x のグラフ', 'ボード']);
    await p.close();
  });

  test('自動 spaced by letter spacing looks as it did with blanks', async () => {
    const p = await open();
    // The same caption with its blanks, in the same button's font and box: the two characters
    // stand at the same places.
    const [spaced, blanks] = await p.page.evaluate(() => {
      const button = document.querySelector('[data-name="jidou"]');
      const copy = button.cloneNode(false);
      copy.removeAttribute('id');
      copy.textContent = '自    動';
      button.parentElement.appendChild(copy);
      const places = (element) => {
        const range = document.createRange();
        const text = [...element.childNodes].flatMap((n) => n.nodeType === 3 ? [n] : [...n.childNodes]);
        return text.flatMap((node) => [...node.textContent].map((c, i) => {
          range.setStart(node, i);
          range.setEnd(node, i + 1);
          const r = range.getBoundingClientRect();
          return c.trim() ? [c, Math.round(r.left * 10) / 10] : null;
        })).filter(Boolean);
      };
      const result = [places(button), places(copy)];
      copy.remove();
      return result;
    });
    assert.deepEqual(spaced, blanks);
    assert.equal(spaced.length, 2);
    await p.close();
  });

  test('a pinch on an iPad enlarges the page', async () => {
    // A pinch on an iPad enlarges the page; on the board a drag neither pans nor zooms, and on
    // the buttons a double tap does not zoom.
    const tablet = await open(IPAD);
    const style = await tablet.page.evaluate(() => [
      document.querySelector('meta[name="viewport"]').content,
      getComputedStyle(document.getElementById('form')).touchAction,
      getComputedStyle(document.querySelector('[data-name="kokuban"]')).touchAction]);
    assert.deepEqual(style, ['width=device-width, initial-scale=1', 'manipulation', 'none']);
    const before = await tablet.page.evaluate(() => document.querySelector('[data-name="Label6"]')
      .getBoundingClientRect().height * devicePixelRatio * visualViewport.scale);
    // (A headless Chromium synthesises a pinch only as a touchpad's; the page's limits on zoom
    // are the same for both.)
    await tablet.cdp.send('Input.synthesizePinchGesture',
      { x: 400, y: 40, scaleFactor: 2, gestureSourceType: 'mouse' });
    await tablet.page.waitForFunction(() => visualViewport.scale > 1.9);
    const after = await tablet.page.evaluate(() => document.querySelector('[data-name="Label6"]')
      .getBoundingClientRect().height * devicePixelRatio * visualViewport.scale);
    assert.ok(Math.abs(after / before - 2) < 0.1, `${before} → ${after}`);
    await tablet.close();
  });

  test('every control takes a fingertip\'s presses, and none takes a neighbour\'s', async () => {
    for (const [device, options] of [['Chromebook', CHROMEBOOK], ['iPad', IPAD]]) {
      const p = await open(options);
      for (const box of ['Check2', 'Check3']) await p.page.click(`[data-name="${box}"]`);
      const controls = await p.page.evaluate(() => [...document.querySelectorAll(
        '#form button, #form input[data-name]')].map((e) => {
        const r = e.getBoundingClientRect();
        // Where the control is seen: a check box's row, the field inside its clear border.
        const seen = (e.closest('.check') ?? e).getBoundingClientRect();
        const border = getComputedStyle(e);
        const inset = (side) => e.closest('.check') ? 0 : parseFloat(border[`border${side}Width`]) *
          r.width / e.offsetWidth;
        return { name: e.dataset.name, hit: [r.left, r.top, r.right, r.bottom],
                 seen: [seen.left + inset('Left'), seen.top + inset('Top'),
                        seen.right - inset('Right'), seen.bottom - inset('Bottom')] };
      }));
      assert.equal(controls.length, 13);
      const scale = await p.page.evaluate(() => {
        const form = document.getElementById('form');
        return form.getBoundingClientRect().width / form.offsetWidth;
      });
      assert.ok(Math.abs(scale - (device === 'iPad' ? 1.14 : 0.94)) < 0.01, `${device}: ${scale}`);
      for (const { name, hit } of controls) {
        assert.ok(hit[2] - hit[0] >= 24 && hit[3] - hit[1] >= 24,
                  `${device}: ${name} takes presses over ${hit[2] - hit[0]} × ${hit[3] - hit[1]}`);
      }
      // No two hit areas overlap, and a press anywhere in a control as it is seen, and in its
      // margin, reaches that control.
      for (const a of controls) {
        for (const b of controls) {
          if (a === b) continue;
          const apart = a.hit[2] <= b.hit[0] || b.hit[2] <= a.hit[0] || a.hit[3] <= b.hit[1] ||
            b.hit[3] <= a.hit[1];
          assert.ok(apart, `${device}: ${a.name} and ${b.name} overlap`);
        }
        const [l, t, r, b] = a.hit;
        const points = [[(l + r) / 2, (t + b) / 2], [l + 0.5, t + 0.5], [r - 0.5, b - 0.5],
          [(a.seen[0] + a.seen[2]) / 2, (a.seen[1] + a.seen[3]) / 2]];
        for (const [x, y] of points) {
          const found = await p.page.evaluate(([px, py]) => document.elementFromPoint(px, py)?.closest('[data-name]')?.dataset.name, [x, y]);
          assert.equal(found, a.name, `${device}: a press at ${x},${y}`);
        }
      }
      // The margin is clear: the small check box looks as it did, 13 pixels of the window.
      assert.deepEqual(await p.page.$eval('[data-name="Check4"]', (e) => {
        const face = e.parentElement.querySelector('.face');
        return [face.offsetWidth, face.offsetHeight, getComputedStyle(e).opacity, face.checked];
      }), [13, 13, '0', true]);
      // A tap on the small check box's margin, on the board, unticks it and its face.
      const box = controls.find((c) => c.name === 'Check4');
      if (device === 'iPad') await p.page.touchscreen.tap(box.hit[0] + 1, box.hit[1] + 1);
      else await p.page.mouse.click(box.hit[0] + 1, box.hit[1] + 1);
      await p.page.waitForFunction(() => !document.querySelector('[data-name="Check4"]').checked &&
        !document.querySelector('[data-name="Check4"]').parentElement.querySelector('.face').checked &&
        kansuPage.settled >= kansuPage.posted);
      await p.close();
    }
  });
});

describe('what a listener hears', () => {
  // Every change of the live region from now on, with when it came (ms).
  const listen = (page) => page.evaluate(() => {
    window.heard = [];
    if (window.listening) return;
    window.listening = new MutationObserver(() =>
      window.heard.push([performance.now(), document.getElementById('announce').textContent]));
    window.listening.observe(document.getElementById('announce'),
                      { childList: true, characterData: true, subtree: true });
  });

  test('an automatic run says its values at most every two seconds, and its end', async () => {
    for (const [speed, most] of [['0', 1], ['10', 1], ['50', 3]]) {
      const p = await open();
      await p.page.fill('[data-name="Combo1"]', speed);
      await p.page.waitForFunction(() => kansuPage.settled >= kansuPage.posted);
      await listen(p.page);
      await p.page.click('[data-name="jidou"]');
      await p.page.waitForFunction(() => document.querySelector('[data-name="Text1"]').value === ' 15.0');
      await runOver(p.page);
      const heard = await p.page.evaluate(() => heard);
      assert.ok(heard.length >= 1 && heard.length <= most, `speed ${speed}: ${JSON.stringify(heard)}`);
      // At speed 50 the run lasts 7.5 s: it is heard along the way.
      if (speed === '50') assert.ok(heard.length >= 2, `speed ${speed}: ${JSON.stringify(heard)}`);
      for (let i = 1; i < heard.length; ++i) {
        assert.ok(heard[i][0] - heard[i - 1][0] >= 1990, `speed ${speed}: ${JSON.stringify(heard)}`);
      }
      assert.equal(heard.at(-1)[1], '自動が止まりました。x = 15.0 cm、y = 0.0 cm²');
      // A step by hand is said at once, every time.
      await p.page.click('[data-name="Command2"]');
      await p.page.waitForFunction(() => kansuPage.settled >= kansuPage.posted);
      await listen(p.page);
      for (let k = 1; k <= 3; ++k) {
        await p.page.click('[data-name="susumu"]');
        await p.page.waitForFunction((n) => heard.length >= n, k);
      }
      assert.deepEqual((await p.page.evaluate(() => heard)).map(([, text]) => text),
        ['x = 0.5 cm、y = 0.0 cm²', 'x = 1.0 cm、y = 0.0 cm²', 'x = 1.5 cm、y = 0.0 cm²']);
      await p.close();
    }
  });

  test('Esc says what it put back and where the ring is; the end screen is said and focused', async () => {
    const p = await open();
    await p.page.focus('[data-name="Command2"]');
    await p.page.keyboard.press('Tab');
    for (const key of ['ArrowRight', 'ArrowRight', 'ArrowRight', ' ', 'ArrowDown']) {
      await p.page.keyboard.press(key);
    }
    await p.page.waitForFunction(() => /^正方形を持っています。行き先：.*のマス$/
      .test(document.getElementById('announce').textContent));
    await p.page.keyboard.press('Escape');
    await p.page.waitForFunction(() =>
      document.getElementById('announce').textContent === '正方形を元に戻しました。パレットの正方形');

    await p.page.click('[data-name="end"]');
    await p.page.waitForFunction(() => document.activeElement?.id === 'restart');
    const { nodes } = await p.cdp.send('Accessibility.getFullAXTree');
    const focused = nodes.find((n) => n.role?.value === 'button' &&
      n.properties?.some((q) => q.name === 'focused' && q.value.value));
    assert.equal(focused.name.value, 'もう一度はじめる');
    assert.equal(focused.description.value, 'プログラムは終了しました。');
    // Nothing of the window is left behind the end screen.
    assert.equal(nodes.filter((n) => !n.ignored && ['button', 'checkbox', 'image'].includes(n.role?.value)).length, 1);
    await p.close();
  });
});
