// The program in a tab, with helpers that act as a pupil does and wait on what the page shows:
// every action waits until the program has taken the events it caused off its queue and
// shown the result (the page's `kansuPage.settled` reaches `kansuPage.posted`).
const WAIT_MS = 20000;

export async function waitFor(tab, fn, arg, what = String(fn)) {
  const until = Date.now() + WAIT_MS;
  for (;;) {
    let value;
    try {
      value = await tab.evaluate(fn, arg);
    } catch {
      value = undefined;  // the page is between two documents
    }
    if (value) return value;
    if (Date.now() > until) throw new Error(`the page never showed: ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 15));
  }
}


export async function openProgram(browser, url, options = {}) {
  const tab = await browser.open(options);
  const program = programIn(tab);
  await program.load(url);
  return program;
}

export function programIn(tab) {
  const posted = () => tab.evaluate(() => globalThis.kansuPage?.posted ?? 0);
  // Runs an action and waits until the program has handled what it posted.
  const act = async (action) => {
    const before = await posted();
    await action();
    await waitFor(tab, (n) => kansuPage.posted > n && kansuPage.settled >= kansuPage.posted,
                  before, 'the program handled the action');
  };
  // A board pixel as a point of the page: the form is scaled to fit the window.
  const boardPoint = ([x, y]) => tab.evaluate(([bx, by]) => {
    const canvas = document.querySelector('[data-name="kokuban"]');
    const r = canvas.getBoundingClientRect();
    const scale = r.width / canvas.offsetWidth;
    return { x: r.left + (bx + 0.5) * scale, y: r.top + (by + 0.5) * scale };
  }, [x, y]);
  const dragPoints = async (from, to) => {
    const a = await boardPoint(from);
    const b = await boardPoint(to);
    return [1, 2, 3, 4, 5, 6].reduce((points, i) => [...points,
      { x: a.x + (b.x - a.x) * i / 6, y: a.y + (b.y - a.y) * i / 6 }], [a]);
  };

  // Navigations return at different moments in different drivers: mark the page that is
  // left, and wait for a new one whose window is ready.
  const arrive = async (go) => {
    await tab.evaluate(() => { window.kansuLeft = true; }).catch(() => {});
    await go();
    await waitFor(tab, () => !window.kansuLeft &&
      document.documentElement.dataset.kansu === 'ready' &&
      document.querySelector('[data-name="Text1"]')?.value === ' 0.0', undefined, 'the window, ready');
  };
  // WebKitGTK's web process crashed now and then as this page loaded, under a stream of
  // putImageData on accelerated canvases (notes/NOTES.md); the page's canvases no longer are.
  // Should a crash come back, that load alone is made again (by `again`, or as it was made),
  // once, so that the test goes on, and the crash is said; browser-reloads-webkit fails on any.
  const navigate = async (go, again = go) => {
    const crashes = tab.crashes?.() ?? 0;
    try {
      await arrive(go);
    } catch (error) {
      if ((tab.crashes?.() ?? 0) === crashes) throw error;
      console.error('# WebKit\'s web process crashed as the page loaded (a lost page); loading it again');
      await arrive(again);
    }
  };
  return {
    tab,
    load: (url) => navigate(() => tab.goto(url)),
    reload: () => navigate(() => tab.reload()),
    // An action of the page that loads it again (a button that starts the program afresh),
    // waiting for the window; after a crash, the page is reloaded.
    loadAgainBy: (action) => navigate(action, () => tab.reload()),
    waitFor: (fn, arg, what) => waitFor(tab, fn, arg, what),
    evaluate: (fn, ...args) => tab.evaluate(fn, ...args),
    click: (name) => act(() => tab.click(`[data-name="${name}"]`)),
    // A click whose handler goes on running (the automatic run): waits only until it began.
    press: (name) => tab.click(`[data-name="${name}"]`),
    drag: async (from, to) => {
      const points = await dragPoints(from, to);
      await act(() => tab.drag(points));
    },
    // The same with a finger (WebKit's driver delivers it as the mouse).
    touchDrag: async (from, to) => {
      const points = await dragPoints(from, to);
      await act(() => tab.drag(points, { touch: true }));
    },
    type: (name, text) => act(() => tab.fill(`[data-name="${name}"]`, text)),
    text: (name) => tab.evaluate((n) => document.querySelector(`[data-name="${n}"]`).value, name),
    enabled: (name) => tab.evaluate((n) => !document.querySelector(`[data-name="${n}"]`).disabled, name),
    // True when the program waits for the pupil alone: no pause of its own is running.
    idle: () => tab.evaluate(() => kansuPage.settled >= kansuPage.posted && kansuPage.pausing === false),
    // The colour (0xRRGGBB) of a pixel of a picture box, in the box's pixels: read from its
    // canvas, which holds more device pixels than that, at the middle of that pixel.
    pixel: (box, x, y) => tab.evaluate(([name, px, py]) => {
      const canvas = document.querySelector(`[data-name="${name}"]`);
      const s = canvas.width / canvas.offsetWidth;
      const at = (v) => Math.floor((v + 0.5) * s);
      const [r, g, b] = canvas.getContext('2d').getImageData(at(px), at(py), 1, 1).data;
      return (r << 16) | (g << 8) | b;
    }, [box, x, y]),
    // How many pixels of the box, in a rectangle of its pixels, have this colour (each read
    // at its middle, as `pixel` reads it).
    count: (box, colour, [left, top, right, bottom] = [0, 0, 10000, 10000]) =>
      tab.evaluate(([name, want, l, t, r, b]) => {
        const canvas = document.querySelector(`[data-name="${name}"]`);
        const s = canvas.width / canvas.offsetWidth;
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let n = 0;
        for (let y = t; y < Math.min(b, canvas.offsetHeight); ++y) {
          for (let x = l; x < Math.min(r, canvas.offsetWidth); ++x) {
            const i = (Math.floor((y + 0.5) * s) * canvas.width + Math.floor((x + 0.5) * s)) * 4;
            n += ((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]) === want;
          }
        }
        return n;
      }, [box, colour, left, top, right, bottom]),
    errors: async () => [...await tab.errors()],
    close: () => tab.close(),
  };
}
