// Chromium: Debian's chromium, headless, through playwright-core.
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { xWindow } from './x-window.mjs';

const require = createRequire(import.meta.url);

export function chromiumPath() {
  if (process.env.KANSU_CHROMIUM) return process.env.KANSU_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
    .toString().trim();
}

export const CHROMIUM_ARGS = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];

// shown: in windows of the X server the test runs on, as a pupil's browser, whose own zoom
// (Ctrl and +) works; the window is then the size asked for and the page what fits in it.
export async function launch({ shown = false } = {}) {
  const { chromium } = require('playwright-core');
  // Shown, it offers no translation of the page over it.
  const browser = await chromium.launch({ executablePath: chromiumPath(), headless: !shown,
    args: shown ? [...CHROMIUM_ARGS, '--disable-features=Translate'] : CHROMIUM_ARGS });
  return {
    name: 'chromium',
    // cpuSlowdown: the processor slowed so many times (DevTools' throttling), as a low-end
    // Chromebook is; deviceScale: device pixels per CSS pixel, 2 as an iPad's screen.
    async open({ width = 1280, height = 800, cpuSlowdown = 1, deviceScale = 1 } = {}) {
      const context = await browser.newContext(shown ? { viewport: null }
        : { viewport: { width, height }, hasTouch: true, deviceScaleFactor: deviceScale });
      const page = await context.newPage();
      let window = null;
      if (shown) {
        const session = await context.newCDPSession(page);
        const { windowId } = await session.send('Browser.getWindowForTarget');
        const resize = (w, h) => session.send('Browser.setWindowBounds',
          { windowId, bounds: { width: w, height: h, windowState: 'normal' } });
        await resize(width, height);
        window = { ...xWindow('chromium'), resize };
      }
      if (cpuSlowdown !== 1) {
        const session = await context.newCDPSession(page);
        await session.send('Emulation.setCPUThrottlingRate', { rate: cpuSlowdown });
      }
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      let cdp = null;
      return {
        page,
        async goto(url) { await page.goto(url); },
        async reload() { await page.reload(); },
        evaluate: (fn, ...args) => page.evaluate(`(${fn}).apply(null, ${JSON.stringify(args)})`),
        async click(selector) { await page.click(selector); },
        async fill(selector, text) { await page.fill(selector, text); },
        async drag(points, { touch = false } = {}) {
          if (touch) {
            cdp ??= await context.newCDPSession(page);
            const send = (type, p) => cdp.send('Input.dispatchTouchEvent', {
              type, touchPoints: type === 'touchEnd' ? [] : [{ x: p.x, y: p.y, id: 1 }] });
            await send('touchStart', points[0]);
            for (const p of points.slice(1)) await send('touchMove', p);
            await send('touchEnd', points.at(-1));
            return;
          }
          await page.mouse.move(points[0].x, points[0].y);
          await page.mouse.down();
          for (const p of points.slice(1)) await page.mouse.move(p.x, p.y);
          await page.mouse.up();
        },
        async keys(names) { for (const name of names) await page.keyboard.press(name); },
        screenshot: () => page.screenshot(),
        async zoom(factor) {
          cdp ??= await context.newCDPSession(page);
          await cdp.send('Emulation.setDeviceMetricsOverride', { width: Math.round(width / factor),
            height: Math.round(height / factor), deviceScaleFactor: factor, mobile: false });
        },
        // shown: the window (x-window.mjs), its keys and its size
        window,
        errors: () => errors,
        async close() { await context.close(); },
      };
    },
    async close() { await browser.close(); },
  };
}
