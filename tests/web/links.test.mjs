// A prepared figure as a link: the page opens with the link's pieces in the cells and its boxes
// ticked, or, for an address it cannot read, with the start screen and a message a screen
// reader reads; online and, once visited, offline. Chromium takes the whole table of
// addresses, Firefox and WebKit one good and one bad.
import assert from 'node:assert/strict';
import { after, afterEach, before, describe, test } from 'node:test';
import { chosenEngines, launch } from './engines/index.mjs';
import { openProgram } from './program.mjs';
import { startServer } from './server.mjs';

const SITE = process.env.KANSU_SITE;
const UNREADABLE = /リンク.*読み取れませんでした/;

// What a cell shows, told from five board pixels of the cell (left edge L): grey where the
// piece covers them. Each kind covers its own set; none falls on an outline or a grid line.
const PROBES = [[10, 190], [45, 200], [30, 220], [80, 262], [10, 242]];
const KINDS = { '00000': 0, '01111': 1, '00010': 2, '00011': 3, '11111': 4 };
const GREY = 0xc0c0c0;

async function shown(p) {
  const cells = [];
  for (let cell = 0; cell < 3; ++cell) {
    let covered = '';
    for (const [dx, y] of PROBES) covered += (await p.pixel('kokuban', 310 + 90 * cell + dx, y)) === GREY ? '1' : '0';
    cells.push(KINDS[covered] ?? `unknown ${covered}`);
  }
  const boxes = await p.evaluate(() => ['Check1', 'Check3', 'Check2', 'Check4'].map(
    (name) => document.querySelector(`[data-name="${name}"]`).checked));
  return {
    cells, grid: boxes[0], table: boxes[1], graph: boxes[2], bar: boxes[3],
    speed: await p.text('Combo1'),
    x: await p.text('Text1'),
    // The window grows for the table and the graph.
    size: await p.evaluate(() => [document.getElementById('form').offsetWidth,
                                  document.getElementById('form').offsetHeight]),
    said: await p.evaluate(() => document.getElementById('teacher-said').textContent),
  };
}

const START = { cells: [0, 0, 0], grid: false, table: false, graph: false, bar: true,
                speed: '50', x: ' 0.0', size: [631, 542], said: '' };
const expect = (changes) => ({ ...START, ...changes });

const GOOD = [
  ['#cells=4,2,1&grid=1&table=1&graph=1&speed=50',
   expect({ cells: [4, 2, 1], grid: true, table: true, graph: true, size: [1031, 675] })],
  ['#cells=3', expect({ cells: [3, 0, 0] })],
  ['#graph=1&cells=0,1,4&speed=200', expect({ cells: [0, 1, 4], graph: true, speed: '200', size: [1031, 542] })],
  ['#cells=2%2C2&table=1', expect({ cells: [2, 2, 0], table: true, size: [631, 675] })],
  ['#speed=0&grid=1', expect({ grid: true, speed: '0' })],
  ['#', START],
  // Plain, though written loosely: no pieces, and nothing after the last "&".
  ['#cells=', START],
  ['#cells=4&', expect({ cells: [4, 0, 0] })],
  ['#table=1&', expect({ table: true, size: [631, 675] })],
];
const BAD = [
  '#cells=5,0,0', '#cells=4,2,1,3', '#cells=4&colour=red', '#speed=fast', '#speed=12001',
  '#grid=2', '#cells=4&cells=1', '#cells', '#table=1&&', '#cells=4%2',
];

for (const engine of chosenEngines()) {
  const everyCase = engine === 'chromium';
  describe(`a figure's link in ${engine}`, () => {
    let server;
    let browser;
    before(async () => {
      server = await startServer(SITE);
      browser = await launch(engine);
    });
    afterEach(() => browser.closeTabs());
    after(async () => {
      await browser?.close();
      await server?.close();
    });

    test('a good link opens its figure, as the pupil would compose it', async () => {
      for (const [fragment, expected] of everyCase ? GOOD : GOOD.slice(0, 1)) {
        const p = await openProgram(browser, server.origin + '/' + fragment);
        assert.deepEqual(await shown(p), expected, fragment);
        // The figure is put there as the pupil puts it: P at its start, and 出す steps it out.
        await p.click('susumu');
        assert.equal(await p.text('Text1'), ' 0.5', fragment);
        assert.deepEqual(await p.errors(), []);
        await p.close();
      }
    });

    test('an address it cannot read opens the start screen and says so', async () => {
      for (const fragment of everyCase ? BAD : BAD.slice(0, 1)) {
        const p = await openProgram(browser, server.origin + '/' + fragment);
        const state = await shown(p);
        assert.match(state.said, UNREADABLE, fragment);
        assert.deepEqual({ ...state, said: '' }, START, fragment);
        // Said to screen readers, politely, from a region that was there before the message.
        assert.deepEqual(await p.evaluate(() => {
          const said = document.getElementById('teacher-said');
          return [said.getAttribute('role'), said.getAttribute('aria-live')];
        }), ['status', 'polite']);
        await p.close();
      }
    });

    test('the link opens its figure offline once the site has been visited', { skip: !everyCase }, async () => {
      const p = await openProgram(browser, server.origin + '/');
      await p.waitFor(async () => navigator.serviceWorker.controller !== null &&
        (await caches.keys()).some((name) => name.startsWith('kansu-')), undefined, 'the site kept');
      server.setOffline(true);
      try {
        // The address a link from the class's notice board has, and the home screen's page.
        for (const path of ['/#cells=4,3,0&grid=1', '/index.html?source=pwa#cells=4,3,0&grid=1']) {
          await p.load(server.origin + path);
          const state = await shown(p);
          assert.deepEqual(state.cells, [4, 3, 0], path);
          assert.equal(state.grid, true, path);
        }
      } finally {
        server.setOffline(false);
      }
      await p.close();
    });
  });
}
