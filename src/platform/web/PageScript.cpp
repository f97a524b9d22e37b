#include "platform/web/PageScript.h"

#include <emscripten.h>

// clang-format off
// What the page's listeners share: the event numbers (from WebEvent), how many events they have
// posted, and how many the program has taken and shown. Tests wait until `settled` reaches
// `posted`, so they wait on what the page shows and never on a guessed time.
EM_JS(void, kansu_define_events, (int click, int check, int text, int down, int move, int up,
                                   int key, int blur, int cancel), {
  const page = globalThis.kansuPage || (globalThis.kansuPage = {});
  page.events = { click, check, text, down, move, up, key, blur, cancel };
  page.posted = 0;
  page.settled = 0;
  page.wake = null;
  page.post = (kind, id, a, b, x, y) => {
    ++page.posted;
    Module._kansu_post(kind, id, a, b, x, y);
    if (page.wake) page.wake();
  };
});

// Sleeps until an event is posted or, when `milliseconds` is not negative, that time has
// passed. The timeout is rounded up so that a pause never ends early and needs no second,
// short timer (which browsers stretch to 4 ms when timers nest).
// (Asyncify unwinds the C++ stack here and rewinds it when the promise settles; the link
// lists kansu_wait among the imports that may do so.)
EM_JS(void, kansu_wait, (double milliseconds, int taken), {
  kansuPage.settled = taken;
  kansuPage.pausing = milliseconds >= 0;
  return Asyncify.handleSleep((wakeUp) => {
    let timer = 0;
    const wake = () => {
      clearTimeout(timer);
      kansuPage.wake = null;
      wakeUp();
    };
    if (milliseconds >= 0) timer = setTimeout(wake, Math.ceil(milliseconds));
    kansuPage.wake = wake;
  });
});

// The program yields only once it has run for a slice of its task: the start may then offer
// to yield at every small step at almost no cost, and each of its tasks stays short however
// slow the device (or a profiler) makes the steps. Lighthouse counts a task as blocking past
// 50 ms on its phone, whose processor it takes as four times slower than the machine it runs
// on; a slice of 4 ms and a step well under 4 ms keep every task below that.
// A message to itself rather than a timer: it comes after what the browser has queued, with
// none of the timers' minimum delay (up to 4 ms, and 1 s in a background tab).
// (When Asyncify rewinds the stack it calls this again, to be given the pause's end: then it
// must go through handleSleep, whatever the time.)
EM_JS(void, kansu_yield, (), {
  const kSliceMs = 4;
  if (Asyncify.state === Asyncify.State.Normal && kansuPage.sliceStart !== undefined &&
      performance.now() - kansuPage.sliceStart < kSliceMs) {
    return;
  }
  return Asyncify.handleSleep((wakeUp) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => {
      channel.port1.close();
      kansuPage.sliceStart = performance.now();
      wakeUp();
    };
    channel.port2.postMessage(0);
  });
});

EM_JS(void, kansu_show_ready, (), {
  const loading = document.getElementById('loading');
  if (loading) loading.remove();
  document.documentElement.dataset.kansu = 'ready';
  kansuPage.readyAt = performance.now();  // ms since the navigation began
});
EM_JS(void, kansu_listen_click, (int id), {
  document.getElementById('k' + id).addEventListener('click', () => {
    kansuPage.post(kansuPage.events.click, id, 0, 0, 0, 0);
  });
});

EM_JS(void, kansu_listen_check, (int id), {
  const box = document.getElementById('k' + id);
  box.addEventListener('click', () => {
    // The box that is seen flips with the one pressed, as a check box does, even while the
    // program is busy.
    const face = box.parentElement.querySelector('.face');
    if (face) face.checked = box.checked;
    kansuPage.post(kansuPage.events.check, id, box.checked ? 1 : 0, 0, 0, 0);
  });
});

EM_JS(void, kansu_listen_text, (int id), {
  document.getElementById('k' + id).addEventListener('input', () => {
    kansuPage.post(kansuPage.events.text, id, 0, 0, 0, 0);
  });
});

EM_JS(void, kansu_listen_pointer, (int id), {
  const canvas = document.getElementById('k' + id);
  // The canvas is shown scaled; events come in page pixels, the handlers want the box's.
  const place = (e) => {
    const r = canvas.getBoundingClientRect();
    const scale = r.width / canvas.offsetWidth;
    return [(e.clientX - r.left) / scale, (e.clientY - r.top) / scale];
  };
  const shift = (e) => (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
  // The button that went down or up: left (and every touch or pen) 1, right 2, middle 4.
  const button = (e) => (e.button === 2 ? 2 : e.button === 1 ? 4 : 1);
  // A drag follows the pointer (the finger) that began it; other fingers are ignored until it
  // ends.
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
    kansuPage.post(kansuPage.events.down, id, button(e), shift(e), x, y);
  });
  canvas.addEventListener('pointermove', (e) => {
    if (dragging !== null && e.pointerId !== dragging) return;
    const [x, y] = place(e);
    kansuPage.post(kansuPage.events.move, id, e.buttons & 7, shift(e), x, y);
  });
  canvas.addEventListener('pointerup', (e) => {
    if (e.pointerId !== dragging) return;
    dragging = null;
    const [x, y] = place(e);
    kansuPage.post(kansuPage.events.up, id, button(e), shift(e), x, y);
  });
  // The system took the touch (a gesture, a call): the drag ends with nothing dropped.
  canvas.addEventListener('pointercancel', (e) => {
    if (e.pointerId !== dragging) return;
    dragging = null;
    kansuPage.post(kansuPage.events.cancel, id, 0, 0, 0, 0);
  });
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
});

EM_JS(void, kansu_listen_keys, (int id), {
  const canvas = document.getElementById('k' + id);
  const keys = kansuPage.boxKeys;
  canvas.addEventListener('keydown', (e) => {
    if (e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
    const key = keys.indexOf(e.key);
    if (key < 0) return;
    e.preventDefault();  // the arrows must not scroll, Space must not press anything else
    kansuPage.post(kansuPage.events.key, id, key, 0, 0, 0);
  });
  canvas.addEventListener('blur', () => kansuPage.post(kansuPage.events.blur, id, 0, 0, 0, 0));
});

EM_JS(void, kansu_listen_lesson_keys, (), {
  // Alt (Option on Apple keyboards) and a button's letter press it wherever the focus is, in a
  // text box too. The physical key is read (e.code): Option changes the character typed.
  document.addEventListener('keydown', (e) => {
    if (!e.altKey || e.ctrlKey || e.metaKey || !/^Key[A-Z]$/.test(e.code)) return;
    const button = document.querySelector('#form button[data-key="' + e.code.slice(3) + '"]');
    if (!button) return;
    e.preventDefault();
    if (!button.disabled) button.click();
  }, true);
});

EM_JS(void, kansu_blit, (int canvas, const uint8_t* rgba, int left, int top, int width, int height), {
  const image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4),
                              width, height);
  kansuPage.canvases[canvas].putImageData(image, left, top);
});

EM_JS(void, kansu_fit, (int largestWidth, int largestHeight), {
  const form = document.getElementById('form');
  const frame = document.getElementById('frame');
  if (!form || !frame) return;
  const page = globalThis.kansuPage || (globalThis.kansuPage = {});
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
});

EM_JS(double, kansu_device_scale, (), {
  return (globalThis.kansuPage && globalThis.kansuPage.deviceScale) || 1;
});

EM_JS(void, kansu_size_canvas, (int canvas, int width, int height), {
  const element = kansuPage.canvases[canvas].canvas;
  element.width = width;
  element.height = height;
});

EM_JS(void, kansu_add_font, (const uint8_t* bytes, int length), {
  const copy = HEAPU8.slice(bytes, bytes + length);
  const face = new FontFace('KansuGothic', copy.buffer);
  document.fonts.add(face);
  face.load();
});

EM_JS(void, kansu_show_ended, (), {
  const cover = document.createElement('main');
  cover.id = 'ended';
  document.documentElement.dataset.kansu = 'ended';
  // The focus goes to the button, and a reader says the message with it.
  cover.innerHTML = '<h1 id="ended-message">プログラムは終了しました。</h1>' +
                    '<button id="restart" aria-describedby="ended-message">もう一度はじめる</button>';
  document.body.appendChild(cover);
  const restart = document.getElementById('restart');
  restart.addEventListener('click', () => location.reload());
  restart.focus();
});

EM_JS(void, kansu_space_letters, (int id), {
  // A caption spaced out by blanks ("自    動") is drawn as its letters with the blanks' width
  // between them, so that its text is the name a reader gives it. The width is that of the
  // blanks in the button's own font, measured again once that font is in.
  const button = document.getElementById('k' + id);
  const first = button.firstElementChild;
  const blanks = button.dataset.gap;
  const fit = () => {
    const style = getComputedStyle(button);
    const font = style.fontStyle + ' ' + style.fontWeight + ' ' + style.fontSize + ' ' + style.fontFamily;
    const context = document.createElement('canvas').getContext('2d');
    context.font = font;
    first.style.letterSpacing = context.measureText(blanks).width + 'px';
    return font;
  };
  document.fonts.load(fit()).then(fit, () => {});
});
// clang-format on
