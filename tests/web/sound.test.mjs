// The graph heard in the page: the buffers the page hands to Web Audio are caught at
// AudioBufferSourceNode.start and measured here, from their samples alone (Chromium, and
// Firefox by the key); the audio context is made only in a user's gesture and never unasked;
// without Web Audio the page says so and goes on.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { chromiumSession, pointsOn } from './playwright-page.mjs';

const require = createRequire(import.meta.url);

const SQUARE = [545, 55];
const CELL = [[355, 225], [445, 225], [535, 225]];
const GRAPH_ITEM = 'グラフを音で聞く';
const STEP_ITEM = '一歩ごとに音';

const session = chromiumSession();

// Before the page's own script: every buffer started is kept, each audio context made is
// noted with whether the user had just acted, and each stop counted. With `noAudio` the
// browser has no Web Audio at all.
function watchAudio({ noAudio }) {
  window.heard = { buffers: [], contexts: [], stops: 0 };
  if (noAudio) {
    delete window.AudioContext;
    delete window.webkitAudioContext;
    return;
  }
  const Made = window.AudioContext;
  window.AudioContext = class extends Made {
    constructor(...args) {
      super(...args);
      window.heard.contexts.push(navigator.userActivation?.isActive ?? null);
    }
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...args) {
    const b = this.buffer;
    window.heard.buffers.push({ channels: b.numberOfChannels, rate: b.sampleRate,
                                left: Array.from(b.getChannelData(0)),
                                right: Array.from(b.getChannelData(b.numberOfChannels - 1)) });
    return start.apply(this, args);
  };
  const stop = AudioBufferSourceNode.prototype.stop;
  AudioBufferSourceNode.prototype.stop = function (...args) {
    ++window.heard.stops;
    return stop.apply(this, args);
  };
}

async function open({ noAudio = false } = {}) {
  const context = await session.browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.addInitScript(watchAudio, { noAudio });
  await page.goto(session.server.origin + '/');
  await page.waitForFunction(() => document.documentElement.dataset.kansu === 'ready' &&
    document.querySelector('[data-name="Text1"]')?.value === ' 0.0');
  const { centre, board } = pointsOn(page);
  const settled = () => page.waitForFunction(() => kansuPage.settled >= kansuPage.posted);
  const drag = async (from, to) => {
    const a = await board(...from);
    const b = await board(...to);
    await page.mouse.move(a.x, a.y);
    await page.mouse.down();
    await page.mouse.move(b.x, b.y, { steps: 4 });
    await page.mouse.up();
    await settled();
  };
  const press = async (name, times = 1) => {
    const at = await centre(`[data-name="${name}"]`);
    for (let i = 0; i < times; ++i) await page.mouse.click(at.x, at.y);
    await settled();
  };
  // The teacher's menu opened on the title, and one of its entries clicked.
  const choose = async (caption) => {
    const title = await centre('[data-name="Label6"]');
    await page.mouse.click(title.x, title.y, { button: 'right' });
    await page.locator('#teacher-menu [role^="menuitem"]', { hasText: caption }).click();
    await settled();
  };
  const said = (pattern) => page.waitForFunction(
    (source) => new RegExp(source).test(document.getElementById('announce').textContent),
    pattern.source);
  const heard = () => page.evaluate(() => window.heard);
  return { context, page, errors, drag, press, choose, said, heard, settled };
}

// Upward zero crossings of left + right between two times (s): the pitch in Hz.
function pitch(buffer, from, to) {
  const crossings = [];
  const last = Math.min(Math.round(to * buffer.rate), buffer.left.length);
  for (let i = Math.round(from * buffer.rate) + 1; i < last; ++i) {
    const before = buffer.left[i - 1] + buffer.right[i - 1];
    const now = buffer.left[i] + buffer.right[i];
    if (before < 0 && now >= 0) crossings.push(i - now / (now - before));
  }
  return (crossings.length - 1) * buffer.rate / (crossings.at(-1) - crossings[0]);
}

function loudness(samples, rate, from, to) {
  let sum = 0;
  const end = Math.round(to * rate);
  for (let i = Math.round(from * rate); i < end; ++i) sum += samples[i] * samples[i];
  return Math.sqrt(sum / (end - Math.round(from * rate)));
}

// The outside check of a square's graph after 30 steps: stereo, a second at least, rising over
// its first third, level within 5 % over its last half, left at the start and right at the end.
function heardAsTheLessonHasIt(clip) {
  const seconds = clip.left.length / clip.rate;
  assert.equal(clip.channels, 2);
  assert.ok(seconds >= 1, `${seconds} s`);
  // The first third rises: each tenth of it higher than the one before.
  const rising = [];
  for (let k = 0; k < 5; ++k) {
    rising.push(pitch(clip, (seconds / 3) * (0.05 + 0.18 * k), (seconds / 3) * (0.2 + 0.18 * k)));
  }
  for (let k = 1; k < rising.length; ++k) assert.ok(rising[k] > rising[k - 1], `${rising}`);
  // The last half holds within 5 %.
  const level = [];
  for (let k = 0; k < 8; ++k) {
    level.push(pitch(clip, seconds * (0.5 + k * 0.06), seconds * (0.55 + k * 0.06)));
  }
  assert.ok(Math.max(...level) / Math.min(...level) < 1.05, `${level}`);
  // Louder on the left at the start, on the right at the end.
  const start = [0.02, seconds * 0.1];
  const end = [seconds * 0.9, seconds - 0.02];
  assert.ok(loudness(clip.left, clip.rate, ...start) > 2 * loudness(clip.right, clip.rate, ...start));
  assert.ok(loudness(clip.right, clip.rate, ...end) > 2 * loudness(clip.left, clip.rate, ...end));
}

describe('the graph heard', () => {
  test('a square, 30 steps: a stereo buffer whose pitch rises, then holds, moving left to right', async () => {
    const p = await open();
    await p.drag(SQUARE, CELL[0]);
    await p.press('susumu', 30);
    assert.deepEqual((await p.heard()).contexts, [], 'no audio made before it is asked for');
    await p.choose(GRAPH_ITEM);
    const { buffers, contexts } = await p.heard();
    assert.deepEqual(contexts, [true], 'made once, in the gesture');
    assert.equal(buffers.length, 1);
    heardAsTheLessonHasIt(buffers[0]);
    await p.said(/グラフを音で聞きます。x = 0 から 15\.0 cm まで/);
    // Played to its end, it says so.
    await p.said(/グラフの音が終わりました。/);
    assert.deepEqual(p.errors, []);
    await p.context.close();
  });

  test('chosen again while it plays, it stops; the step tones follow each step', async () => {
    const p = await open();
    await p.drag(SQUARE, CELL[0]);
    await p.press('susumu', 4);
    await p.choose(GRAPH_ITEM);
    await p.choose(GRAPH_ITEM);
    await p.said(/グラフの音を止めました。/);
    let heard = await p.heard();
    assert.equal(heard.buffers.length, 1);
    assert.equal(heard.stops, 1);

    await p.choose(STEP_ITEM);
    await p.press('susumu');
    await p.press('modoru');
    heard = await p.heard();
    assert.equal(heard.buffers.length, 3);
    const [out, back] = heard.buffers.slice(1).map((b) => pitch(b, 0.02, 0.13));
    // y went 10 → 12.5 → 10 cm²: the step out a little higher, the step back as before.
    assert.ok(out > back * 1.03 && out < back * 1.1, `${out} ${back}`);
    await p.choose(STEP_ITEM);
    await p.press('susumu');
    assert.equal((await p.heard()).buffers.length, 3, 'off again');
    assert.equal((await p.heard()).contexts.length, 1);
    assert.deepEqual(p.errors, []);
    await p.context.close();
  });

  test('its key Alt+K, shown in the menu and the tooltip, works while a distance is typed', async () => {
    const p = await open();
    const title = await p.page.$eval('[data-name="Label6"]', (e) => {
      const r = e.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    await p.page.mouse.click(title.x, title.y, { button: 'right' });
    const item = await p.page.$eval('[data-tool="hearGraph"]', (e) => ({
      key: e.querySelector('.key').textContent, title: e.title,
      aria: e.getAttribute('aria-keyshortcuts'), caption: e.textContent }));
    assert.equal(item.key, 'Alt+K');
    assert.equal(item.aria, 'Alt+K');
    assert.ok(item.title.endsWith('（Alt+K）'), item.title);
    assert.ok(item.caption.startsWith(GRAPH_ITEM));
    assert.equal(await p.page.$eval('[data-tool="stepSounds"]', (e) => e.getAttribute('role')),
                 'menuitemcheckbox');
    await p.page.keyboard.press('Escape');
    assert.deepEqual((await p.heard()).contexts, [], 'the menu opened, nothing chosen: no audio');
    await p.drag(SQUARE, CELL[0]);
    await p.press('susumu', 2);
    await p.page.focus('[data-name="Text1"]');
    await p.page.keyboard.press('Alt+KeyK');
    await p.settled();
    const heard = await p.heard();
    assert.equal(heard.buffers.length, 1);
    assert.deepEqual(heard.contexts, [true]);
    assert.equal(await p.page.$eval('[data-name="Text1"]', (t) => t.value), ' 1.0', 'nothing typed');
    assert.deepEqual(p.errors, []);
    await p.context.close();
  });

  test('without Web Audio the page says so once and goes on', async () => {
    const p = await open({ noAudio: true });
    await p.drag(SQUARE, CELL[0]);
    await p.press('susumu', 3);
    await p.choose(GRAPH_ITEM);
    await p.page.waitForFunction(() => {
      const notice = document.getElementById('notice');
      return notice && !notice.hidden && /音を出す装置が見つかりません/.test(notice.textContent);
    });
    await p.said(/音を出す装置が見つかりません/);
    // On the board, over none of the page's controls, and every press goes through it.
    const place = await p.page.evaluate(() => {
      const box = (e) => e.getBoundingClientRect();
      const notice = document.getElementById('notice');
      const n = box(notice);
      const b = box(document.querySelector('[data-name="kokuban"]'));
      const inside = n.left >= b.left && n.right <= b.right && n.top >= b.top && n.bottom <= b.bottom;
      const over = [...document.querySelectorAll('button, input, select')].filter((e) => {
        const c = box(e);
        return c.width > 0 && c.left < n.right && n.left < c.right && c.top < n.bottom && n.top < c.bottom;
      }).map((e) => e.dataset.name ?? e.tagName);
      return { inside, over, through: getComputedStyle(notice).pointerEvents };
    });
    assert.deepEqual(place, { inside: true, over: [], through: 'none' });
    await p.press('susumu');
    assert.equal(await p.page.$eval('[data-name="Text1"]', (t) => t.value), ' 2.0');
    assert.deepEqual(p.errors, []);
    await p.context.close();
  });
});

describe('the graph heard in Firefox', () => {
  test('Alt+K after a square and 30 steps plays the same shape', async () => {
    const puppeteer = require('puppeteer-core');
    const firefox = process.env.KANSU_FIREFOX ||
      execFileSync('sh', ['-c', 'command -v firefox-esr || command -v firefox']).toString().trim();
    const ff = await puppeteer.launch({ browser: 'firefox', protocol: 'webDriverBiDi',
                                        executablePath: firefox, headless: true });
    try {
      const page = await ff.newPage();
      await page.setViewport({ width: 1280, height: 800 });
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await page.evaluateOnNewDocument(watchAudio, { noAudio: false });
      await page.goto(session.server.origin + '/');
      await page.waitForFunction(() => document.documentElement.dataset.kansu === 'ready' &&
        document.querySelector('[data-name="Text1"]')?.value === ' 0.0');
      const settled = () => page.waitForFunction(() => kansuPage.settled >= kansuPage.posted);
      const boardPoint = (x, y) => page.evaluate(([bx, by]) => {
        const canvas = document.querySelector('[data-name="kokuban"]');
        const r = canvas.getBoundingClientRect();
        const scale = r.width / canvas.offsetWidth;
        return { x: r.left + (bx + 0.5) * scale, y: r.top + (by + 0.5) * scale };
      }, [x, y]);
      const from = await boardPoint(...SQUARE);
      const to = await boardPoint(...CELL[0]);
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      for (let i = 1; i <= 4; ++i) {
        await page.mouse.move(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4);
      }
      await page.mouse.up();
      await settled();
      for (let i = 0; i < 30; ++i) await page.click('[data-name="susumu"]');
      await page.waitForFunction(() => document.querySelector('[data-name="Text1"]').value === ' 15.0');
      await page.keyboard.down('Alt');
      await page.keyboard.press('KeyK');
      await page.keyboard.up('Alt');
      await page.waitForFunction(() => window.heard.buffers.length === 1);
      const heard = await page.evaluate(() => window.heard);
      assert.equal(heard.contexts.length, 1);
      heardAsTheLessonHasIt(heard.buffers[0]);
      assert.deepEqual(errors, []);
    } finally {
      await ff.close();
    }
  });
});
