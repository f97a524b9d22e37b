// The teacher's menu in the page: the tools of the program's teacher/TeacherTools.h in a menu
// of the page's own, opened by a right-click or a long press wherever the program's rule lets
// the pointer open it, and by the Menu key or Shift+F10 wherever the focus is; and the tools'
// keys. What a tool does is teacher-tools.js's, which runs before this.
(function () {
  'use strict';
  const page = window.kansuPage;
  const { running, program, defined, host, showHost, use } = page.teacher;

  // The menu: one element for the page's life, its entries made when it first opens.
  const menu = document.createElement('div');
  menu.id = 'teacher-menu';
  menu.setAttribute('role', 'menu');
  menu.hidden = true;
  host.appendChild(menu);
  const items = [];
  const makeItems = () => {
    menu.setAttribute('aria-label', defined().name);
    host.setAttribute('aria-label', defined().name);
    for (const tool of defined().tools) {
      const item = document.createElement('div');
      item.setAttribute('role', tool.check ? 'menuitemcheckbox' : 'menuitem');
      item.tabIndex = -1;
      item.dataset.tool = tool.id;
      item.title = tool.tooltip;
      const caption = document.createElement('span');
      caption.textContent = tool.caption;
      item.appendChild(caption);
      if (tool.key) {
        item.setAttribute('aria-keyshortcuts', tool.key.aria);
        const key = document.createElement('span');
        key.className = 'key';
        key.textContent = tool.key.text;
        key.setAttribute('aria-hidden', 'true');
        item.appendChild(key);
      }
      item.tool = tool;
      item.addEventListener('pointermove', () => item.focus());
      item.addEventListener('click', () => choose(item));
      menu.appendChild(item);
      items.push(item);
    }
  };
  let returnFocus = null;

  const isOpen = () => !menu.hidden;
  const close = (restore = true) => {
    if (!isOpen()) return;
    menu.hidden = true;
    showHost();
    const back = returnFocus;
    returnFocus = null;
    if (restore && back && back.isConnected) back.focus({ preventScroll: true });
  };
  const open = (x, y) => {
    if (!running()) return false;
    if (items.length === 0) makeItems();
    for (const item of items) {
      if (item.tool.check) item.setAttribute('aria-checked', String(program('tool_checked', item.tool.tool)));
    }
    if (!isOpen()) returnFocus = document.activeElement;
    menu.hidden = false;
    showHost();
    // Beside the point, kept inside the browser's window.
    const r = menu.getBoundingClientRect();
    menu.style.left = Math.max(0, Math.min(x + 2, window.innerWidth - r.width - 2)) + 'px';
    menu.style.top = Math.max(0, Math.min(y + 2, window.innerHeight - r.height - 2)) + 'px';
    items[0].focus({ preventScroll: true });
    return true;
  };
  // From the keyboard: under the control that has the focus, or at the window's corner.
  const openAtFocus = () => {
    const focused = document.activeElement;
    const form = document.getElementById('form');
    const at = (focused && focused !== document.body ? focused : form).getBoundingClientRect();
    return open(at.left, focused && focused !== document.body ? at.bottom : at.top);
  };
  const choose = (item) => {
    close();
    use(item.tool);
  };

  menu.addEventListener('keydown', (e) => {
    const at = items.indexOf(document.activeElement);
    const move = { ArrowDown: 1, ArrowUp: -1, Home: 'first', End: 'last' }[e.key];
    if (move !== undefined) {
      const next = move === 'first' ? 0 : move === 'last' ? items.length - 1
        : (at + move + items.length) % items.length;
      items[next].focus();
    } else if (e.key === 'Enter' || e.key === ' ') {
      if (at >= 0) choose(items[at]);
    } else if (e.key === 'Escape' || e.key === 'Tab') {
      close();
    } else {
      return;
    }
    e.preventDefault();
    e.stopPropagation();
  });
  // A press anywhere else closes it; the press goes on to where it was made.
  document.addEventListener('pointerdown', (e) => {
    if (isOpen() && !menu.contains(e.target)) close(false);
  }, true);
  window.addEventListener('blur', () => close(false));
  window.addEventListener('resize', () => close(false));

  // Where the menu opens for the mouse and the finger: in the window, unless the control
  // pressed is one whose presses are its own by the program's rule. A control is known by its
  // element's name; a check box's row and a picture box's frame by the named element in them.
  const opensHere = (target) => {
    if (!(target instanceof Element) || !target.closest('#form')) return false;
    const holder = target.closest('[data-name], .check, .picture');
    const named = holder && !holder.dataset.name ? holder.querySelector('[data-name]') : holder;
    return !(named && defined().pointerKeeps.includes(named.dataset.name));
  };

  document.addEventListener('contextmenu', (e) => {
    // The menu opened from the keyboard a moment ago: the browser's follows the same key.
    if (isOpen() && e.button !== 2) {
      e.preventDefault();
      return;
    }
    if (!running() || !opensHere(e.target)) {
      close(false);
      return;
    }
    if (open(e.clientX, e.clientY)) e.preventDefault();
  });

  // A long press of half a second with a finger or a pen. The press must stay put; lifted
  // after the menu came up, it presses nothing beneath it.
  const LONG_PRESS_MS = 500;
  const STILL_PX = 10;
  let press = null;
  let swallowClick = false;
  const endPress = () => {
    if (press) clearTimeout(press.timer);
    press = null;
  };
  document.addEventListener('pointerdown', (e) => {
    swallowClick = false;
    if (e.pointerType === 'mouse' || !running() || !opensHere(e.target)) return;
    endPress();
    const at = { x: e.clientX, y: e.clientY, id: e.pointerId };
    at.timer = setTimeout(() => {
      press = null;
      if (open(at.x, at.y)) swallowClick = true;
    }, LONG_PRESS_MS);
    press = at;
  }, true);
  document.addEventListener('pointermove', (e) => {
    if (press && e.pointerId === press.id &&
        Math.hypot(e.clientX - press.x, e.clientY - press.y) > STILL_PX) endPress();
  }, true);
  for (const type of ['pointerup', 'pointercancel']) {
    document.addEventListener(type, (e) => { if (press && e.pointerId === press.id) endPress(); }, true);
  }
  document.addEventListener('click', (e) => {
    if (!swallowClick) return;
    swallowClick = false;
    if (menu.contains(e.target)) return;
    e.preventDefault();
    e.stopImmediatePropagation();
  }, true);

  // Whether a key press is the tool's key: a letter or a digit by its place on the keyboard
  // (whatever the layout writes there), another key by its name.
  const isKey = (e, key) => {
    const code = /^[A-Z]$/.test(key.key) ? 'Key' + key.key
      : /^[0-9]$/.test(key.key) ? 'Digit' + key.key : null;
    return (code ? e.code === code : e.key === key.key) && (e.ctrlKey || e.metaKey) === key.ctrl &&
      e.shiftKey === key.shift && e.altKey === key.alt;
  };
  const typing = (target) => target instanceof HTMLInputElement && target.type !== 'checkbox';

  // The keys, wherever the focus is (before the board or a text box hears them).
  document.addEventListener('keydown', (e) => {
    if (document.querySelector('dialog[open]') || !running()) return;
    const command = e.ctrlKey || e.metaKey;
    if (e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey && !command && !e.altKey)) {
      // Pressed again with the menu open, the key leaves it where it is.
      if (isOpen() || openAtFocus()) {
        e.preventDefault();
        e.stopPropagation();
      }
      return;
    }
    const tool = defined().tools.find((t) => t.key && isKey(e, t.key));
    // The browser's own command does the work of a key it keeps; a key without Ctrl or Alt is
    // the text boxes' own while one is being typed in.
    if (!tool || tool.browserKey || (!tool.key.ctrl && !tool.key.alt && typing(e.target))) return;
    e.preventDefault();
    e.stopPropagation();
    close();
    use(tool);
  }, true);
})();
