// Firefox: Debian's firefox-esr, headless, through puppeteer-core over WebDriver BiDi.
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';

const require = createRequire(import.meta.url);

function firefoxPath() {
  if (process.env.KANSU_FIREFOX) return process.env.KANSU_FIREFOX;
  return execFileSync('sh', ['-c', 'command -v firefox-esr || command -v firefox'])
    .toString().trim();
}

export async function launch() {
  const puppeteer = require('puppeteer-core');
  const browser = await puppeteer.launch({
    browser: 'firefox', protocol: 'webDriverBiDi', executablePath: firefoxPath(), headless: true,
  });
  return {
    name: 'firefox',
    async open({ width = 1280, height = 800 } = {}) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ width, height, hasTouch: true });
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
        errors: () => errors,
        async close() { await context.close(); },
      };
    },
    async close() { await browser.close(); },
  };
}
