// The page never lost in WebKit: 16 sessions (each a MiniBrowser of its own) of 8 loads each,
// a load and seven reloads, with no crash of the web process (see notes/NOTES.md for what
// made it crash, and the reduced case). program.mjs would load a crashed page again; here a
// crash fails the test, the load made again or not.
//
// A start that stops on a fault inside the program loads the page once more (loader.js), and
// the session's storage counts it. WebKit's start trapped one load in about 600 while its
// canvases were handed views of the program's memory (notes/NOTES.md); none since they get
// copies. One such load in 128 is let pass, as a pupil's page then still comes up.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launch } from './engines/index.mjs';
import { openProgram } from './program.mjs';
import { startServer } from './server.mjs';

const LOADS = 8;
const MOST_RESTARTS = 1;

let server;
let browser;
before(async () => {
  server = await startServer(process.env.KANSU_SITE);
  browser = await launch('webkit');
});
after(async () => {
  await browser?.close();
  await server?.close();
});

test('16 sessions of 8 loads each lose no page', async () => {
  const lost = [];
  let restarts = 0;
  for (let session = 0; session < 16; ++session) {
    const p = await openProgram(browser, server.origin + '/');
    for (let load = 1; load < LOADS; ++load) await p.reload();
    if (p.tab.crashes() > 0) lost.push(`session ${session}: ${p.tab.crashes()}`);
    const restarted = Number(await p.evaluate(() => sessionStorage.getItem('kansu-restarts')));
    if (restarted > 0) {
      console.error(`# session ${session}: the start trapped and the page loaded itself again ` +
                    `${restarted} time(s) in ${LOADS} loads`);
    }
    restarts += restarted;
    // The program still answers after its last load.
    await p.click('susumu');
    assert.equal(await p.text('Text1'), ' 0.5');
    await p.close();
  }
  assert.deepEqual(lost, [], 'web process crashes');
  assert.ok(restarts <= MOST_RESTARTS, `${restarts} starts trapped and were made again`);
});
