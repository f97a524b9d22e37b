// What the Chromium tests driven through Playwright share: one browser and one server for a
// test file, and the page's points a pointer presses.
import { after, before } from 'node:test';
import { createRequire } from 'node:module';
import { CHROMIUM_ARGS, chromiumPath } from './engines/chromium.mjs';
import { startServer } from './server.mjs';

const require = createRequire(import.meta.url);
const { chromium } = require('playwright-core');

// Starts the site's server and Chromium before the file's tests and ends both after them;
// `session.server` and `session.browser` hold them in between.
export function chromiumSession() {
  const session = {};
  before(async () => {
    session.server = await startServer(process.env.KANSU_SITE);
    session.browser = await chromium.launch({ executablePath: chromiumPath(), args: CHROMIUM_ARGS });
  });
  after(async () => {
    await session.browser?.close();
    await session.server?.close();
  });
  return session;
}

// The page's point at the middle of an element, and at a board pixel's centre (the form is
// scaled to fit the window).
export function pointsOn(page) {
  const centre = (selector) => page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  const board = (x, y) => page.evaluate(([bx, by]) => {
    const canvas = document.querySelector('[data-name="kokuban"]');
    const r = canvas.getBoundingClientRect();
    const scale = r.width / canvas.offsetWidth;
    return { x: r.left + (bx + 0.5) * scale, y: r.top + (by + 0.5) * scale };
  }, [x, y]);
  return { centre, board };
}
