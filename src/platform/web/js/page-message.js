// Where a short message over the window goes (the teacher's "copied" and the like): at the
// bottom of the browser's window if that covers none of the window's picture boxes (the
// board, the table, the graph), else the nearest place that covers none of them, as large a
// part of them as cannot be helped when the window is zoomed so far that they fill it.
(function () {
  'use strict';
  const page = (globalThis.kansuPage = globalThis.kansuPage || {});

  const MARGIN = 8;  // CSS pixels between the message and the window's edge or a box

  // The picture boxes as seen: each clipped by the form (one beyond its client area is not
  // seen at all) and by the browser's window.
  const boxesSeen = () => {
    const form = document.getElementById('form');
    if (!form) return [];
    const f = form.getBoundingClientRect();
    const clip = (r) => ({ left: Math.max(r.left, f.left, 0), top: Math.max(r.top, f.top, 0),
                           right: Math.min(r.right, f.right, window.innerWidth),
                           bottom: Math.min(r.bottom, f.bottom, window.innerHeight) });
    return [...form.querySelectorAll('.picture')].map((box) => clip(box.getBoundingClientRect()))
      .filter((r) => r.right > r.left && r.bottom > r.top);
  };

  const covered = (at, size, boxes) => boxes.reduce((sum, r) => {
    const w = Math.min(at.x + size.width + MARGIN, r.right) - Math.max(at.x - MARGIN, r.left);
    const h = Math.min(at.y + size.height + MARGIN, r.bottom) - Math.max(at.y - MARGIN, r.top);
    return sum + (w > 0 && h > 0 ? w * h : 0);
  }, 0);

  // The best place for a message of `size` among those tried: from the bottom up, in the
  // middle, at either edge, and beside each box; the first that covers nothing, else the one
  // that covers least.
  const bestPlace = (size, boxes) => {
    const [w, h] = [window.innerWidth, window.innerHeight];
    const xs = [(w - size.width) / 2, w - size.width - MARGIN, MARGIN];
    for (const r of boxes) xs.push(r.right + MARGIN, r.left - MARGIN - size.width);
    let best = null;
    for (let y = h - size.height - 2 * MARGIN; y >= MARGIN - 1; y -= MARGIN) {
      for (const x of xs) {
        if (x < 0 || x + size.width > w) continue;
        const cover = covered({ x, y }, size, boxes);
        if (!best || cover < best.cover) best = { x, y, cover };
        if (cover === 0) return best;
      }
    }
    return best;
  };

  // Places the fixed `element` (shown, its text in) by its left and top, in CSS pixels of the
  // window; where it fits nowhere on one line, it is tried on two and on three.
  page.placeAway = (element) => {
    element.style.transform = 'none';
    element.style.left = '0px';
    element.style.top = '0px';
    element.style.maxWidth = '';
    const boxes = boxesSeen();
    const line = element.getBoundingClientRect().width;
    let best = null;
    for (const lines of [1, 2, 3]) {
      if (lines > 1) element.style.maxWidth = Math.ceil(line / lines + 2 * MARGIN) + 'px';
      const { width, height } = element.getBoundingClientRect();
      const place = bestPlace({ width, height }, boxes);
      if (place && (!best || place.cover < best.cover)) best = { ...place, maxWidth: element.style.maxWidth };
      if (best && best.cover === 0) break;
    }
    if (!best) {
      best = { x: 0, y: 0, maxWidth: '' };
    }
    element.style.maxWidth = best.maxWidth;
    element.style.left = best.x + 'px';
    element.style.top = best.y + 'px';
  };
})();
