// The three browser engines behind one small interface, so that one test file runs the same
// lesson in each. `launch(name, { shown })` gives a browser; `browser.open()` a tab in a fresh
// profile:
//
//   tab.goto(url), tab.reload()
//   tab.evaluate(fn, ...args)     runs fn in the page (awaiting a promise) and returns its value
//   tab.click(selector)           a real click on the element's middle
//   tab.fill(selector, text)      replaces an input's text as typing would
//   tab.drag(points, { touch })   pointer down at the first point (page pixels), moves through
//                                 the others, up at the last; with a finger when touch is set
//   tab.keys(names)               presses each key in turn: 'Tab', 'ArrowRight', ' ' …
//   tab.screenshot()              the page as shown, a PNG of its device pixels
//   tab.zoom(factor)              the browser's zoom, as the page sees it: the pixel ratio times
//                                 factor, the viewport's CSS size divided by it (absent in
//                                 WebKit, whose driver cannot)
//   tab.window                    in a browser launched { shown: true } (WebKit's always is):
//                                 its window on the X server, window.keys(['ctrl+plus']) real
//                                 key presses, window.resize(width, height) (x-window.mjs)
//   tab.errors()                  the page's uncaught errors so far
//   tab.close()
//
// browser.closeTabs() closes what a test left open (one that failed half-way): WebKit's
// driver runs one tab at a time.
// Chromium: Debian's chromium through playwright-core. Firefox: Debian's firefox-esr through
// puppeteer-core over WebDriver BiDi. WebKit: WebKitGTK's MiniBrowser through WebKitWebDriver
// (plain W3C WebDriver), under the X server the test is started in.
export const ENGINES = ['chromium', 'firefox', 'webkit'];

export async function launch(name, options) {
  const engine = await import(`./${name}.mjs`);
  const browser = await engine.launch(options);
  const tabs = new Set();
  return {
    name,
    async open(options) {
      const tab = await browser.open(options);
      const close = tab.close;
      tab.close = async () => {
        if (tabs.delete(tab)) await close();
      };
      tabs.add(tab);
      return tab;
    },
    async closeTabs() { await Promise.all([...tabs].map((tab) => tab.close())); },
    close: () => browser.close(),
  };
}

// The engines the test runs in: KANSU_ENGINES (comma-separated) or all three.
export function chosenEngines() {
  const chosen = process.env.KANSU_ENGINES;
  return chosen ? chosen.split(',').map((name) => name.trim()).filter(Boolean) : ENGINES;
}

// A function and its arguments as a script that any driver can run.
export function scriptOf(fn, args) {
  return `return (${fn}).apply(null, ${JSON.stringify(args)});`;
}
