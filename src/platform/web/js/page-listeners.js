// What the pupil does in the page, handed to the program: every listener only posts the event
// (page-loop.js), and the program runs its handler when it takes it off its queue. Elements
// are found by the id "k" and the control's number.
(function () {
  'use strict';
  const page = (globalThis.kansuPage = globalThis.kansuPage || {});
  const element = (id) => document.getElementById('k' + id);

  page.listenClick = (id) => {
    element(id).addEventListener('click', () => {
      page.post(page.events.click, id, 0, 0, 0, 0);
    });
  };

  page.listenCheck = (id) => {
    const box = element(id);
    box.addEventListener('click', () => {
      // The box that is seen flips with the one pressed, as a check box does, even while the
      // program is busy.
      const face = box.parentElement.querySelector('.face');
      if (face) face.checked = box.checked;
      page.post(page.events.check, id, box.checked ? 1 : 0, 0, 0, 0);
    });
  };

  page.listenText = (id) => {
    element(id).addEventListener('input', () => {
      page.post(page.events.text, id, 0, 0, 0, 0);
    });
  };

  page.listenPointer = (id) => {
    const canvas = element(id);
    // The canvas is shown scaled; events come in page pixels, the handlers want the box's.
    const place = (e) => {
      const r = canvas.getBoundingClientRect();
      const scale = r.width / canvas.offsetWidth;
      return [(e.clientX - r.left) / scale, (e.clientY - r.top) / scale];
    };
    const shift = (e) => (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
    // The button that went down or up: left (and every touch or pen) 1, right 2, middle 4.
    const button = (e) => (e.button === 2 ? 2 : e.button === 1 ? 4 : 1);
    // A drag follows the pointer (the finger) that began it; other fingers are ignored until
    // it ends.
    let dragging = null;
    canvas.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      if (dragging !== null) return;
      dragging = e.pointerId;
      canvas.setPointerCapture(e.pointerId);
      // The on-screen keyboard of a text box must not stay over the buttons while dragging.
      const focused = document.activeElement;
      if (focused && focused.tagName === 'INPUT') focused.blur();
      const [x, y] = place(e);
      page.post(page.events.down, id, button(e), shift(e), x, y);
    });
    canvas.addEventListener('pointermove', (e) => {
      if (dragging !== null && e.pointerId !== dragging) return;
      const [x, y] = place(e);
      page.post(page.events.move, id, e.buttons & 7, shift(e), x, y);
    });
    canvas.addEventListener('pointerup', (e) => {
      if (e.pointerId !== dragging) return;
      dragging = null;
      const [x, y] = place(e);
      page.post(page.events.up, id, button(e), shift(e), x, y);
    });
    // The system took the touch (a gesture, a call): the drag ends with nothing dropped.
    canvas.addEventListener('pointercancel', (e) => {
      if (e.pointerId !== dragging) return;
      dragging = null;
      page.post(page.events.cancel, id, 0, 0, 0, 0);
    });
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  };

  // The keys of a picture box that takes the keyboard, by the browser's names
  // (KeyboardEvent.key) in page.boxKeys, whose order is the program's; and its losing the
  // focus.
  page.listenKeys = (id) => {
    const canvas = element(id);
    const keys = page.boxKeys;
    canvas.addEventListener('keydown', (e) => {
      if (e.altKey || e.ctrlKey || e.metaKey) return;
      // Shift goes with ↑ and ↓ only (the prediction's larger step); with any other key it is
      // the page's.
      if (e.shiftKey && e.key !== 'ArrowUp' && e.key !== 'ArrowDown') return;
      const key = keys.indexOf(e.key);
      if (key < 0) return;
      e.preventDefault();  // the arrows must not scroll, Space must not press anything else
      page.post(page.events.key, id, key, e.shiftKey ? 1 : 0, 0, 0);
    });
    canvas.addEventListener('blur', () => page.post(page.events.blur, id, 0, 0, 0, 0));
  };

  // Alt (Option on Apple keyboards) and a button's letter press it wherever the focus is, in a
  // text box too. The physical key is read (e.code): Option changes the character typed.
  page.listenLessonKeys = () => {
    document.addEventListener('keydown', (e) => {
      if (!e.altKey || e.ctrlKey || e.metaKey || !/^Key[A-Z]$/.test(e.code)) return;
      const button = document.querySelector('#form button[data-key="' + e.code.slice(3) + '"]');
      if (!button) return;
      e.preventDefault();
      if (!button.disabled) button.click();
    }, true);
  };
})();
