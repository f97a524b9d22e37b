// WebKit: WebKitGTK's MiniBrowser through Debian's WebKitWebDriver, over plain W3C WebDriver.
// It needs an X server (the test runs under scripts/lib/with-x-server). This driver sends no touch (a finger's
// drag arrives as the mouse's) and reports no page errors: the test server puts a catcher of
// them into every page, read back here.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { existsSync } from 'node:fs';
import { scriptOf } from './index.mjs';
import { xWindow } from './x-window.mjs';

function miniBrowserPath() {
  if (process.env.KANSU_MINIBROWSER) return process.env.KANSU_MINIBROWSER;
  for (const path of ['/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
                      '/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser']) {
    if (existsSync(path)) return path;
  }
  throw new Error('no MiniBrowser of libwebkit2gtk-4.1-0');
}

function freePort() {
  return new Promise((resolve) => {
    const probe = createServer();
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// The driver on a free port of its own. The port is free when asked for but may be taken by
// a test started beside this one before the driver binds it: then the driver ends at once, and
// is started again on another.
//
// The driver and the browsers it starts are a process group of their own, ended together: a
// browser whose web process has crashed outlives its session, and would otherwise keep the
// test's output open (and the test running) after the test has ended. What they write to
// standard error is passed on, and a crash of a web process counted.
async function startDriver(crashed) {
  for (let starts = 1; ; ++starts) {
    const port = await freePort();
    const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], {
      stdio: ['ignore', 'ignore', 'pipe'], detached: true,
      // The machine has no graphics card: WebKit's Skia painted with its GPU workers on Mesa's
      // software GL, whose worker segfaulted in swrast_dri.so now and then (notes/NOTES.md).
      // It paints with its CPU renderer instead, as it does where no GPU is to be had.
      env: { ...process.env, WEBKIT_SKIA_ENABLE_CPU_RENDERING: '1' },
    });
    driver.stderr.on('data', (text) => {
      process.stderr.write(text);
      for (const crash of String(text).match(/WebProcess CRASHED/g) || []) crashed(crash);
    });
    let ended = false;
    driver.once('exit', () => { ended = true; });
    const base = `http://127.0.0.1:${port}`;
    // It listens a moment after it starts, later on a loaded machine.
    while (!ended) {
      const answer = await fetch(base + '/status').then((r) => r.json()).catch(() => null);
      if (answer?.value?.ready !== undefined) return { driver, base };
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    if (starts === 5) throw new Error('WebKitWebDriver ended before it answered, five times');
  }
}

function endGroup(driver) {
  try {
    process.kill(-driver.pid, 'SIGKILL');
  } catch {
    // already ended
  }
}

export async function launch() {
  let crashes = 0;
  const { driver, base } = await startDriver(() => { ++crashes; });
  // Should the test end without closing the browser, its processes end with it.
  process.once('exit', () => endGroup(driver));
  // A browser that cannot start (no X display) leaves the driver's answer hanging: the call
  // then fails, saying which, long after any loaded machine would have answered.
  async function call(method, path, body) {
    const response = await fetch(base + path, {
      method, headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(120000),
    }).catch((error) => { throw new Error(`WebDriver ${method} ${path}: ${error.message}`); });
    const answer = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${path}: ${answer.value?.message ?? response.status}`);
    return answer.value;
  }

  return {
    name: 'webkit',
    async open({ width = 1280, height = 800 } = {}) {
      const session = await call('POST', '/session', { capabilities: { alwaysMatch: {
        browserName: 'MiniBrowser',
        // Navigations return at once; the tests wait on what the page shows.
        pageLoadStrategy: 'none',
        'webkitgtk:browserOptions': { binary: miniBrowserPath(), args: ['--automation'] },
      } } });
      const at = `/session/${session.sessionId}`;
      await call('POST', `${at}/window/rect`, { width, height });
      // The window's size is the outer one; the page is a little smaller, as in Playwright.
      const element = async (selector) =>
        Object.values(await call('POST', `${at}/element`, { using: 'css selector', value: selector }))[0];
      const evaluate = (fn, ...args) =>
        call('POST', `${at}/execute/sync`, { script: scriptOf(fn, args), args: [] });
      return {
        async goto(url) { await call('POST', `${at}/url`, { url }); },
        async reload() { await call('POST', `${at}/refresh`, {}); },
        evaluate,
        async click(selector) { await call('POST', `${at}/element/${await element(selector)}/click`, {}); },
        async fill(selector, text) {
          const id = await element(selector);
          await evaluate((s) => document.querySelector(s).select(), selector);
          await call('POST', `${at}/element/${id}/value`, { text });
        },
        async drag(points) {
          const move = (p) => ({ type: 'pointerMove', x: Math.round(p.x), y: Math.round(p.y),
                                 origin: 'viewport', duration: 0 });
          await call('POST', `${at}/actions`, { actions: [{
            type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
            actions: [move(points[0]), { type: 'pointerDown', button: 0 },
                      ...points.slice(1).map(move), { type: 'pointerUp', button: 0 }],
          }] });
          await call('DELETE', `${at}/actions`);
        },
        async keys(names) {
          // WebDriver's codes for the keys that are not characters.
          const codes = { Tab: '\uE004', Enter: '\uE007', Escape: '\uE00C', ArrowUp: '\uE013',
                          ArrowRight: '\uE014', ArrowDown: '\uE015', ArrowLeft: '\uE012' };
          const value = (name) => codes[name] ?? name;
          await call('POST', `${at}/actions`, { actions: [{ type: 'key', id: 'keyboard',
            actions: names.flatMap((name) => [{ type: 'keyDown', value: value(name) },
                                              { type: 'keyUp', value: value(name) }]) }] });
          await call('DELETE', `${at}/actions`);
        },
        screenshot: async () => Buffer.from(await call('GET', `${at}/screenshot`), 'base64'),
        // The window (x-window.mjs): MiniBrowser's own keys; its size set through the driver.
        window: { ...xWindow('MiniBrowser'),
                  resize: (w, h) => call('POST', `${at}/window/rect`, { width: w, height: h }) },
        errors: async () => (await evaluate(() => window.kansuErrors ?? [])) ?? [],
        // How many times a web process of this browser has crashed so far.
        crashes: () => crashes,
        async close() { await call('DELETE', at).catch(() => {}); },
      };
    },
    async close() { endGroup(driver); },
  };
}
