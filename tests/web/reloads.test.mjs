// The page never lost in WebKit: 16 sessions (each a MiniBrowser of its own) of 8 loads each,
// a load and seven reloads, with no crash of the web process (see notes/NOTES.md for what
// made it crash, and the reduced case). program.mjs would load a crashed page again; here a
// crash fails the test, the load made again or not.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launch } from './engines/index.mjs';
import { openProgram } from './program.mjs';
import { startServer } from './server.mjs';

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
  for (let session = 0; session < 16; ++session) {
    const p = await openProgram(browser, server.origin + '/');
    for (let load = 1; load < 8; ++load) await p.reload();
    if (p.tab.crashes() > 0) lost.push(`session ${session}: ${p.tab.crashes()}`);
    // The program still answers after its last load.
    await p.click('susumu');
    assert.equal(await p.text('Text1'), ' 0.5');
    await p.close();
  }
  assert.deepEqual(lost, [], 'web process crashes');
});
