// Firefox: Debian's firefox-esr, headless, through puppeteer-core over WebDriver BiDi.
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { xWindow } from './x-window.mjs';

const require = createRequire(import.meta.url);

function firefoxPath() {
  if (process.env.KANSU_FIREFOX) return process.env.KANSU_FIREFOX;
  return execFileSync('sh', ['-c', 'command -v firefox-esr || command -v firefox'])
    .toString().trim();
}

// shown: in windows of the X server the test runs on, as a pupil's browser, whose own zoom
// (Ctrl and +) works; the window is then the size asked for and the page what fits in it.
export async function launch({ shown = false } = {}) {
  const puppeteer = require('puppeteer-core');
  const browser = await puppeteer.launch({
    browser: 'firefox', protocol: 'webDriverBiDi', executablePath: firefoxPath(), headless: !shown,
    defaultViewport: shown ? null : undefined,
  });
  return {
    name: 'firefox',
    async open({ width = 1280, height = 800 } = {}) {
      // Shown, in the browser's own profile, as a pupil's window: a context of its own
      // (a container) would keep no zoom for the site.
      const context = shown ? null : await browser.createBrowserContext();
      const page = shown ? await browser.newPage() : await context.newPage();
      let window = null;
      if (shown) {
        window = xWindow('firefox');
        window.resize(width, height);
      } else {
        await page.setViewport({ width, height, hasTouch: true });
      }
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      return {
        page,
        async goto(url) { await page.goto(url); },
        async reload() { await page.reload(); },
        evaluate: (fn, ...args) => page.evaluate(`(${fn}).apply(null, ${JSON.stringify(args)})`),
        async click(selector) { await page.click(selector); },
        async fill(selector, text) {
          await page.$eval(selector, (input) => input.select());
          await page.keyboard.type(text);
        },
        async drag(points, { touch = false } = {}) {
          if (touch) {
            const finger = await page.touchscreen.touchStart(points[0].x, points[0].y);
            for (const p of points.slice(1)) await finger.move(p.x, p.y);
            await finger.end();
            return;
          }
          await page.mouse.move(points[0].x, points[0].y);
          await page.mouse.down();
          for (const p of points.slice(1)) await page.mouse.move(p.x, p.y);
          await page.mouse.up();
        },
        async keys(names) { for (const name of names) await page.keyboard.press(name); },
        screenshot: () => page.screenshot(),
        zoom: (factor) => page.setViewport({ width: Math.round(width / factor),
          height: Math.round(height / factor), deviceScaleFactor: factor, hasTouch: true }),
        // shown: the window (x-window.mjs), its keys and its size
        window,
        errors: () => errors,
        async close() { await (context ?? page).close(); },
      };
    },
    async close() { await browser.close(); },
  };
}
