// How the site loads, in each engine. A browser that cannot run the program, and a start that
// fails, say so on the page. While the program downloads, a bar shows the share of its bytes
// received, in texts a pupil who sees poorly can read. A pupil's first visit downloads each file of
// the site once, whatever the school's server says about caching: the page and its service worker
// share what the page has fetched (WebKit's worker does not see the page's HTTP cache). Counted as
// the bytes the test's server sent until the site is kept for offline use.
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
  describe(`the site loading in ${engine}`, () => {
    let browser;
    before(async () => { browser = await launch(engine); });
    afterEach(() => browser.closeTabs());
    after(() => browser?.close());

    // A browser that cannot run the program, and a start that fails, say so in Japanese.
    for (const { name, address, setup, message } of [
      { name: 'without WebAssembly', message: /このブラウザーでは、このソフトを動かせません/,
        address: '/?no-webassembly',
        setup: (server, at) => server.inject(at, 'window.WebAssembly = undefined;') },
      { name: 'when its font cannot be fetched', message: /ソフトを起動できませんでした/,
        address: '/?no-font', setup: (server) => { server.state.missing.add('.ttf'); } },
      // Fetched, but not a font: the program says why it cannot start.
      { name: 'when its font cannot be read',
        message: /ソフトを起動できませんでした[^]*文字のフォントを読み込めませんでした/,
        address: '/?bad-font',
        setup: (server, at) => server.inject(at, 'const fetched = window.fetch; window.fetch = (url, ...rest) => ' +
          '/\\.ttf$/.test(url) ? Promise.resolve(new Response(new Uint8Array([1, 2, 3]))) : fetched(url, ...rest);') },
    ]) {
      test(`says so on the page ${name}`, async () => {
        const server = await startServer(SITE);
        setup(server, address);
        const tab = await browser.open();
        try {
          await tab.goto(server.origin + address);
          await waitFor(tab, () => document.documentElement.dataset.kansu === 'failed');
          const shown = await tab.evaluate(() => document.getElementById('loading').innerText);
          assert.match(shown, message);
        } finally {
          await tab.close();
          await server.close();
        }
      });
    }

    // A fault of the program while it starts (here raised by hand as the start begins): the page
    // is loaded once more and the program comes up; the same fault again within a minute is
    // shown, not loaded again and again.
    for (const { name, again, ends } of [
      { name: 'is made once more', again: false, ends: 'ready' },
      { name: 'is shown when it comes again at once', again: true, ends: 'failed' },
    ]) {
      test(`a fault of the program in its start ${name}`, async () => {
        const server = await startServer(SITE);
        const address = '/?trap';
        server.inject(address,
          (again ? "sessionStorage.setItem('kansu-restarted-at', String(Date.now()));" : '') +
          "const trap = setInterval(() => { if (document.documentElement.dataset.kansu !== 'loading') return;" +
          " clearInterval(trap); throw new WebAssembly.RuntimeError('a trap'); }, 1);");
        const tab = await browser.open();
        try {
          await tab.goto(server.origin + address);
          await waitFor(tab, (state) => document.documentElement.dataset.kansu === state, ends, ends);
          assert.equal(await tab.evaluate(() => sessionStorage.getItem('kansu-restarts')),
                       again ? null : '1');
          if (again) {
            assert.match(await tab.evaluate(() => document.getElementById('loading').innerText),
                         /ソフトを起動できませんでした/);
          } else {
            assert.equal(await tab.evaluate(() => document.querySelector('[data-name="Text1"]').value), ' 0.0');
          }
        } finally {
          await tab.close();
          await server.close();
        }
      });
    }

    test('shows how much of the program has come, in texts of at least 4.5 : 1', async () => {
      const server = await startServer(SITE);
      const release = server.halt('.wasm', 0.5);
      try {
        const tab = await browser.open();
        await tab.goto(server.origin + '/');
        // Half the program's bytes sent: the bar stands at half, and stays there.
        const shown = await waitFor(tab, () => {
          const bar = document.getElementById('loading-bar');
          const now = Number(bar?.getAttribute('aria-valuenow'));
          return now >= 45 && [now, bar.firstElementChild.getBoundingClientRect().width /
            bar.getBoundingClientRect().width];
        }, undefined, 'the bar at half');
        assert.ok(shown[0] <= 55, `the bar at ${shown[0]} % with half the program sent`);
        assert.ok(Math.abs(shown[1] - shown[0] / 100) < 0.05, `the bar drawn at ${shown[1]}`);
        // The WCAG contrast of each text against what is behind it.
        const ratios = await tab.evaluate(() => {
          const luminance = (colour) => {
            const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((v) => {
              const c = Number(v) / 255;
              return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
            });
            return 0.2126 * r + 0.7152 * g + 0.0722 * b;
          };
          const behind = (element) => {
            for (let e = element; e; e = e.parentElement) {
              const colour = getComputedStyle(e).backgroundColor;
              if (!/rgba\(.*, 0\)|transparent/.test(colour)) return colour;
            }
            return 'rgb(255, 255, 255)';
          };
          return [...document.querySelectorAll('#loading p')].map((p) => {
            const [a, b] = [luminance(getComputedStyle(p).color), luminance(behind(p))];
            return [p.textContent, (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)];
          });
        });
        assert.equal(ratios.length, 2);
        for (const [text, ratio] of ratios) assert.ok(ratio >= 4.5, `${text}: ${ratio.toFixed(2)} : 1`);
        release();
        await waitFor(tab, () => document.documentElement.dataset.kansu === 'ready');
        await tab.close();
      } finally {
        release();
        await server.close();
      }
    });

    for (const caching of ['none', 'revalidate']) {
      test(`a first visit sends each file once, with caching headers: ${caching}`, async () => {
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
