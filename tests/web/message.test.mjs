// The short message after a teacher's tool (the table copied) is placed where it covers none of the
// picture boxes, the board, the table and the graph, at every size of the browser's window:
// the maximised browser of a Chromebook, a window the form's own size, tablets either way up,
// a window shorter and wider than the form, and one smaller than it (Chromium).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launch } from './engines/index.mjs';
import { openProgram } from './program.mjs';
import { startServer } from './server.mjs';

let server;
let browser;
before(async () => {
  server = await startServer(process.env.KANSU_SITE);
  browser = await launch('chromium');
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const SIZES = [[1366, 635], [1031, 675], [1280, 800], [800, 1280], [1180, 820], [2000, 600],
               [640, 480], [480, 360]];

test('the message after the table is copied covers none of the board, the table and the graph', async () => {
  for (const [width, height] of SIZES) {
    const p = await openProgram(browser, server.origin + '/#cells=4,2,1&table=1&graph=1',
                                { width, height });
    await p.tab.page.evaluate(() => navigator.clipboard?.writeText?.('').catch(() => {}));
    await p.tab.keys(['Control+Shift+C']);
    await p.waitFor(() => document.getElementById('teacher-said').textContent !== '', undefined,
                    'the message');
    const seen = await p.evaluate(() => {
      const box = (e) => {
        const r = e.getBoundingClientRect();
        return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
      };
      return { message: box(document.getElementById('teacher-said')),
               text: document.getElementById('teacher-said').textContent,
               boxes: ['kokuban', 'hyo', 'gamen'].map((name) =>
                 [name, box(document.querySelector(`[data-name="${name}"]`))]),
               window: [innerWidth, innerHeight] };
    });
    const m = seen.message;
    const size = `${width} × ${height}`;
    assert.ok(m.right > m.left && m.bottom > m.top, `${size}: the message is shown`);
    assert.ok(m.left >= 0 && m.top >= 0 && m.right <= seen.window[0] && m.bottom <= seen.window[1],
              `${size}: the message is inside the window: ${JSON.stringify(m)}`);
    for (const [name, r] of seen.boxes) {
      const apart = m.right <= r.left || r.right <= m.left || m.bottom <= r.top || r.bottom <= m.top;
      assert.ok(apart, `${size}: "${seen.text}" ${JSON.stringify(m)} covers ${name} ${JSON.stringify(r)}`);
    }
    await p.close();
  }
});
