// The form scaled to fit the browser's window, and the device pixels each of its pixels then
// covers: the program draws its canvases at that scale.
(function () {
  'use strict';
  const page = (globalThis.kansuPage = globalThis.kansuPage || {});

  // Scales the form to fit the browser's window, keeping its proportions, as large as the
  // largest client size (in the form's pixels) fits, times the browser's zoom since the page
  // opened.
  page.fit = (largestWidth, largestHeight) => {
    const form = document.getElementById('form');
    const frame = document.getElementById('frame');
    if (!form || !frame) return;
    page.largest = [largestWidth, largestHeight];
    // The browser's zoom since the page opened (Ctrl with + and −): it enlarges the form. The
    // fit alone would undo it, the viewport shrinking in CSS pixels as the zoom grows.
    page.zoom = page.zoom || 1;
    // Fitted for the largest form, with the table and the graph in view, and placed at the top
    // left of a frame of that size: bringing a box into view moves nothing already shown.
    const fit = () => {
      const [w, h] = page.largest;
      const scale = page.zoom * Math.min(window.innerWidth / w, window.innerHeight / h);
      form.style.transform = 'scale(' + scale + ')';
      frame.style.width = (w * scale) + 'px';
      frame.style.height = (h * scale) + 'px';
      // Device pixels to the form's pixel: the canvases are drawn at this scale.
      page.deviceScale = scale * (window.devicePixelRatio || 1);
    };
    if (!window.kansuFitting) {
      window.kansuFitting = true;
      // A zoom changes the pixel ratio and the viewport's size in CSS pixels, keeping its size
      // in device pixels; a move to a screen of another density keeps the CSS size. Some
      // browsers tell the two changes of a zoom one after the other: the last two states seen
      // are kept.
      const state = () => ({ ratio: window.devicePixelRatio || 1, width: window.innerWidth });
      let seen = [state(), state()];
      const followZoom = () => {
        const now = state();
        if (now.ratio === seen[1].ratio && now.width === seen[1].width) return;
        const before = seen.find((s) => s.ratio !== now.ratio &&
          Math.abs(now.width * now.ratio - s.width * s.ratio) <= Math.max(now.ratio, s.ratio) + 1);
        if (before) {
          page.zoom *= now.ratio / before.ratio;
          seen = [now, now];
        } else {
          seen = [seen[1], now];
        }
      };
      // A new scale wakes the program (an event for no control) to draw its canvases again.
      const refit = () => {
        const before = page.deviceScale;
        followZoom();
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

  // Device pixels to the form's pixel as the page now shows it: the fit times
  // devicePixelRatio.
  page.currentDeviceScale = () => page.deviceScale || 1;
})();
