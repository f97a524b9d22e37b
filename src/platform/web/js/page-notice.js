// A short notice with no dialog to answer (WebNotice.cpp), over the corner of the board below
// C that nothing is drawn in: it covers no control and lets every press through, and goes
// after a while. Screen readers are told the same through the window's own announcements, so
// they are kept from reading it twice.
(function () {
  'use strict';
  const page = (globalThis.kansuPage = globalThis.kansuPage || {});
  let shown = null;
  let timer = 0;

  page.showNotice = (text, look) => {
    const board = document.querySelector('[data-name="kokuban"]');
    if (!shown) {
      shown = document.createElement('div');
      shown.id = 'notice';
      shown.setAttribute('aria-hidden', 'true');
      Object.assign(shown.style, {
        position: 'fixed', boxSizing: 'border-box', padding: '4px', zIndex: 20,
        pointerEvents: 'none', font: '12px KansuGothic, sans-serif', color: look.text,
        background: look.face, border: '1px solid ' + look.border,
      });
      document.body.appendChild(shown);
    }
    clearTimeout(timer);
    shown.textContent = text;
    shown.hidden = false;
    if (board) {
      // In the board's own pixels, scaled as the page shows the board.
      const r = board.getBoundingClientRect();
      const scale = r.width / board.offsetWidth;
      const width = board.offsetWidth * look.share;
      Object.assign(shown.style, {
        width: width + 'px', transform: `scale(${scale})`, transformOrigin: 'right bottom',
        left: (r.right - look.inset * scale - width) + 'px',
      });
      shown.style.top = (r.bottom - look.inset * scale - shown.offsetHeight) + 'px';
    }
    timer = setTimeout(() => { shown.hidden = true; }, look.milliseconds);
  };
})();
