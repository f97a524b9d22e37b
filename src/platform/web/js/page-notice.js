// A short notice at the bottom of the page, with no dialog to answer (WebNotice.cpp): it goes
// after a while or at a click. Screen readers are told the same through the window's own
// announcements, so they are kept from reading it twice.
(function () {
  'use strict';
  const page = (globalThis.kansuPage = globalThis.kansuPage || {});
  let shown = null;
  let timer = 0;

  page.showNotice = (text, look) => {
    if (!shown) {
      shown = document.createElement('div');
      shown.id = 'notice';
      shown.setAttribute('aria-hidden', 'true');
      Object.assign(shown.style, {
        position: 'fixed', left: '8px', right: '8px', bottom: '8px', padding: '6px',
        zIndex: 20, font: '16px sans-serif', color: look.text, background: look.face,
        border: '1px solid ' + look.border,
      });
      shown.addEventListener('click', () => { shown.hidden = true; });
      document.body.appendChild(shown);
    }
    clearTimeout(timer);
    shown.textContent = text;
    shown.hidden = false;
    timer = setTimeout(() => { shown.hidden = true; }, look.milliseconds);
  };
})();
