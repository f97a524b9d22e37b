// A pupil's first visit downloads each file of the site once, whatever the school's server
// says about caching: the page and its service worker share what the page has fetched, in
// every engine (WebKit's worker does not see the page's HTTP cache). Counted as the bytes the
// test's server sent until the site is kept for offline use.
import assert from 'node:assert/strict';
import { after, afterEach, before, describe, test } from 'node:test';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { chosenEngines, launch } from './engines/index.mjs';
import { waitFor } from './program.mjs';
import { startServer } from './server.mjs';

const SITE = process.env.KANSU_SITE;
// The worker's cache named in the page, and the files it keeps.
const build = /const CACHE = '(kansu-[0-9a-f]+)'/.exec(readFileSync(join(SITE, 'service-worker.js'), 'utf8'))[1];
const siteBytes = readdirSync(SITE).reduce((sum, name) => sum + readFileSync(join(SITE, name)).length, 0);

for (const engine of chosenEngines()) {
  describe(`a first visit in ${engine}`, () => {
    let browser;
    before(async () => { browser = await launch(engine); });
    afterEach(() => browser.closeTabs());
    after(() => browser?.close());

    for (const caching of ['none', 'revalidate']) {
      test(`sends each file once, with caching headers: ${caching}`, async () => {
        const server = await startServer(SITE, { caching });
        try {
          const tab = await browser.open();
          await tab.goto(server.origin + '/');
          await waitFor(tab, async (name) => document.documentElement.dataset.kansu === 'ready' &&
            navigator.serviceWorker.controller !== null && (await caches.keys()).includes(name) &&
            (await (await caches.open(name)).keys()).length > 0, build, 'the site kept for offline use');
          // The worker's install is over once it controls the page: every file is in.
          const sent = server.state.sent;
          const times = (suffix) => sent.filter((s) => s.path.endsWith(suffix)).length;
          for (const suffix of ['.wasm', '.js', '.ttf']) {
            const named = sent.filter((s) => /-[0-9a-f]{10}\./.test(s.path) && s.path.endsWith(suffix));
            assert.equal(named.length, 1, `${suffix} sent ${named.length} times: ${sent.map((s) => s.path)}`);
          }
          assert.equal(times('service-worker.js'), 1);
          const total = sent.reduce((sum, s) => sum + s.bytes, 0);
          assert.ok(total <= 1.05 * siteBytes,
                    `${total} bytes sent for a site of ${siteBytes}: ${sent.map((s) => s.path)}`);
          assert.deepEqual([...await tab.errors()], []);
          await tab.close();
        } finally {
          await server.close();
        }
      });
    }
  });
}
