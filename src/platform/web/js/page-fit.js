// The form scaled to fit the browser's window, and the device pixels each of its pixels then
// covers: the program draws its canvases at that scale.
//
// The one rule: the form is as large as the largest form fits the window at 100 %, times the
// browser's page zoom (Ctrl with + and −, Safari's 「ページの拡大/縮小」), so that at 200 %
// every letter is twice as large and the page scrolls to what is beyond; its canvases are drawn
// at the device pixels that gives, never blown up. A resize or a rotation keeps the zoom; a
// pinch (the visual viewport's scale) is no zoom: it enlarges what the page already drew.
//
// How each engine shows its page zoom, measured with real Ctrl and + presses from 100 % to
// about 200 % (Chromium and Firefox ESR shown under Xvfb, WebKitGTK's MiniBrowser):
//
//               devicePixelRatio   outerWidth                    innerWidth, visualViewport
//   Chromium    screen × zoom      the window's, not zoomed      ÷ zoom
//   Firefox     screen × zoom      in zoomed CSS pixels (÷ zoom) ÷ zoom
//   WebKit      the screen's only  the window's, not zoomed      ÷ zoom
//
// In none of them does visualViewport.scale, a CSS inch (always 96 pixels) or the resolution
// media query tell more than devicePixelRatio does. So where outerWidth is the window's own
// (Chromium, WebKit) the zoom is the window's width over the viewport's, whenever it is asked,
// the first frame of a visit too (Chromium's pixel ratio checks it there, below). Firefox tells only the pixel ratio: the zoom follows its
// changes that keep the viewport's device pixels (a resize changes those, a move to a screen of
// another density keeps the CSS size), and the screen's own ratio is kept on the device, by the
// screen's size in device pixels (which a zoom keeps), for the next visit's first frame.
(function () {
  'use strict';
  const page = (globalThis.kansuPage = globalThis.kansuPage || {});

  // Every WebKit browser (Safari, every browser of the iPad, MiniBrowser) names Apple, and only
  // they; only Firefox has mozInnerScreenX.
  const ratioHasZoom = navigator.vendor !== 'Apple Computer, Inc.';
  const outerIsWindow = !('mozInnerScreenX' in window);

  // The layout viewport in CSS pixels, scroll bars included as innerWidth has them; a pinch
  // shrinks the visual viewport alone, by its scale.
  const viewport = () => {
    const v = window.visualViewport;
    const root = document.documentElement;
    if (!v) return [window.innerWidth, window.innerHeight];
    return [v.width * v.scale + Math.max(0, window.innerWidth - root.clientWidth),
            v.height * v.scale + Math.max(0, window.innerHeight - root.clientHeight)];
  };

  // Firefox: the screen's own pixel ratio, kept by the screen's size in device pixels.
  const STORE = 'kansu-screen-ratios';
  const screenName = () => {
    const r = window.devicePixelRatio || 1;
    return Math.round(screen.width * r) + 'x' + Math.round(screen.height * r);
  };
  const keptRatios = () => {
    try {
      return JSON.parse(localStorage.getItem(STORE)) || {};
    } catch {
      return {};  // no storage (a private window) or not ours: every visit starts at 100 %
    }
  };
  const keepRatio = (zoom) => {
    try {
      const kept = keptRatios();
      kept[screenName()] = (window.devicePixelRatio || 1) / zoom;
      localStorage.setItem(STORE, JSON.stringify(kept));
    } catch {
      // as above
    }
  };
  let ratioZoom = 0;  // Firefox's zoom as followed from the pixel ratio; 0 until first asked
  const state = () => ({ ratio: window.devicePixelRatio || 1, width: window.innerWidth });
  let seen = [];
  const followRatio = () => {
    const now = state();
    if (!ratioZoom) {
      const own = keptRatios()[screenName()];
      ratioZoom = own > 0 ? now.ratio / own : 1;
      seen = [now, now];
      keepRatio(ratioZoom);
      return;
    }
    if (now.ratio === seen[1].ratio && now.width === seen[1].width) return;
    // Some browsers tell the two changes of a zoom one after the other: the last two states
    // seen are kept.
    const before = seen.find((s) => s.ratio !== now.ratio &&
      Math.abs(now.width * now.ratio - s.width * s.ratio) <= Math.max(now.ratio, s.ratio) + 1);
    if (before) {
      ratioZoom *= now.ratio / before.ratio;
      seen = [now, now];
    } else {
      seen = [seen[1], now];
    }
    keepRatio(ratioZoom);
  };

  // Chromium: the screen's own ratio, devicePixelRatio over the zoom outerWidth tells at the
  // first frame. Where the two disagree later, outerWidth is the one misled (a side panel
  // opened in the window, a test's emulated viewport), unless it alone kept its ratio: then
  // the window is on a screen of another density.
  let screenRatio = 0;
  let lastWindowZoom = 0;
  // The window's width, read once until the window is resized or its pixel ratio changes (the
  // only times it can change): WebKit asks its interface process for it, a round trip of 2 to
  // 25 ms, each of the start's fits.
  let windowWidth = 0;
  const followWindow = () => {
    const ratio = window.devicePixelRatio || 1;
    // A window's own border (Windows draws one inside outerWidth) is no zoom: within 3 % of
    // 100 % is 100 %.
    if (!windowWidth) windowWidth = window.outerWidth;
    let zoom = windowWidth / viewport()[0];
    if (!(zoom > 0) || Math.abs(zoom - 1) < 0.03) zoom = 1;
    if (!ratioHasZoom) return zoom;
    const near = (a, b) => Math.abs(a / b - 1) < 0.03;
    if (!screenRatio || (!near(ratio / zoom, screenRatio) && near(zoom, lastWindowZoom))) {
      screenRatio = ratio / zoom;
    }
    lastWindowZoom = zoom;
    return near(ratio / zoom, screenRatio) ? zoom : ratio / screenRatio;
  };

  // The page zoom now.
  page.pageZoom = () => {
    if (outerIsWindow) return followWindow();
    followRatio();
    return ratioZoom;
  };

  // Fitted for the largest form, with the table and the graph in view, and placed at the top
  // left of a frame of that size: bringing a box into view moves nothing already shown.
  const fit = () => {
    const form = document.getElementById('form');
    const frame = document.getElementById('frame');
    if (!form || !frame) return;
    const [w, h] = page.largest;
    const zoom = page.pageZoom();
    const [width, height] = viewport();
    const scale = zoom * Math.min(width / w, height / h);
    form.style.transform = 'scale(' + scale + ')';
    frame.style.width = (w * scale) + 'px';
    frame.style.height = (h * scale) + 'px';
    page.zoom = zoom;
    // Device pixels to the form's pixel: the canvases are drawn at this scale.
    page.deviceScale = scale * (window.devicePixelRatio || 1) * (ratioHasZoom ? 1 : zoom);
  };

  // Scales the form to fit the browser's window as the rule above says, for the largest client
  // size (in the form's pixels).
  page.fit = (largestWidth, largestHeight) => {
    page.largest = [largestWidth, largestHeight];
    if (!page.fitting) {
      page.fitting = true;
      // A new scale wakes the program (an event for no control) to draw its canvases again.
      const refit = () => {
        const before = page.deviceScale;
        windowWidth = 0;
        fit();
        if (page.deviceScale !== before && page.post) page.post(page.events.click, -1, 0, 0, 0, 0);
      };
      window.addEventListener('resize', refit);
      // The browser's zoom and a move to a screen of another density change the pixel ratio,
      // not always with a resize.
      const watchRatio = () => {
        matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)')
          .addEventListener('change', () => { refit(); watchRatio(); }, { once: true });
      };
      watchRatio();
    }
    fit();
  };

  // Device pixels to the form's pixel as the page now shows it.
  page.currentDeviceScale = () => page.deviceScale || 1;
})();
