// The teacher's tools in the page: a menu of the page's own (a right-click or a long press
// anywhere on the window but the board and the two text boxes, the Menu key or Shift+F10
// wherever the focus is), the keys Ctrl+S and Ctrl+Shift+C, the copies to the clipboard, the
// picture's download, the worksheet for the browser's print, and the message for a link that
// could not be read. What the tools give is made by the program (Module.kansuFigureLink and
// the others, see TeacherTools.cpp); this only shows it and hands it on. The window the pupils
// see stays as it is: nothing here shows until it is asked for.
(function () {
  'use strict';
  const page = (window.kansuPage = window.kansuPage || {});
  const FONT = 'KansuGothic, "IPAPGothic", "MS PGothic", "Noto Sans CJK JP", sans-serif';

  const style = document.createElement('style');
  style.textContent = `
    #teacher-menu { position: fixed; z-index: 20; margin: 0; padding: 4px 0; min-width: 15em;
      font: 16px ${FONT}; color: black; background: #f4f4f4; border: 1px solid #606060;
      box-shadow: 2px 3px 8px rgba(0, 0, 0, 0.35); }
    #teacher-menu[hidden] { display: none; }
    #teacher-menu [role="menuitem"] { display: flex; justify-content: space-between; gap: 2em;
      padding: 6px 16px; cursor: default; white-space: nowrap; outline: none; }
    #teacher-menu [role="menuitem"]:focus { background: #0000c0; color: white; }
    #teacher-menu .key { color: #505050; }
    #teacher-menu [role="menuitem"]:focus .key { color: #e0e0ff; }
    #teacher-said { position: fixed; z-index: 30; left: 50%; bottom: 16px;
      transform: translateX(-50%); max-width: 90vw; padding: 8px 16px; font: 16px ${FONT};
      color: black; background: #ffffe0; border: 1px solid #808040; border-radius: 4px;
      box-shadow: 1px 2px 6px rgba(0, 0, 0, 0.3); }
    #teacher-said:empty, #teacher-said.gone { display: none; }
    .teacher-dialog { font: 16px ${FONT}; color: black; background: #f4f4f4;
      border: 1px solid #606060; padding: 16px 24px; }
    .teacher-dialog h2 { font-size: 18px; margin: 0 0 12px; }
    .teacher-dialog fieldset { border: none; margin: 0 0 16px; padding: 0; }
    .teacher-dialog label { display: block; margin: 6px 0; }
    .teacher-dialog .buttons { display: flex; justify-content: flex-end; gap: 8px; }
    .teacher-dialog button { font: inherit; padding: 4px 16px; }
    /* A long press on the window must not bring up the system's own callout. */
    #form { -webkit-touch-callout: none; }
  `;
  document.head.appendChild(style);

  // A short message, seen at the bottom of the page and read by screen readers. The region
  // is there from the start, so that a reader notices what is written into it later.
  const said = document.createElement('div');
  said.id = 'teacher-said';
  said.setAttribute('role', 'status');
  said.setAttribute('aria-live', 'polite');
  document.body.appendChild(said);
  let saidTimer = 0;
  const tell = (text) => {
    clearTimeout(saidTimer);
    said.classList.remove('gone');
    said.textContent = text;
    // Out of sight after a while; the text stays for a reader to find.
    saidTimer = setTimeout(() => said.classList.add('gone'), 8000);
  };
  said.addEventListener('click', () => said.classList.add('gone'));
  page.linkUnreadable = () =>
    tell('このリンクの図形は読み取れませんでした。初期画面で始めます。');

  // A new link in the address bar, the page already open: the page opens it afresh.
  window.addEventListener('hashchange', () => location.reload());

  const running = () => document.documentElement.dataset.kansu === 'ready' &&
    document.getElementById('form') !== null && typeof Module.kansuFigureLink === 'function';

  // The address of the figure now on the board.
  const figureAddress = () => location.href.replace(/#.*$/, '') + '#' + Module.kansuFigureLink();

  // Text to the clipboard; where the asynchronous clipboard is missing (a page opened over
  // plain http), the older copy command. `types` maps a type to its text.
  const copyTexts = (types) => {
    const viaCommand = () => {
      let done = false;
      const put = (e) => {
        for (const [type, text] of Object.entries(types)) e.clipboardData.setData(type, text);
        e.preventDefault();
        done = true;
      };
      document.addEventListener('copy', put, true);
      try {
        document.execCommand('copy');
      } finally {
        document.removeEventListener('copy', put, true);
      }
      return done ? Promise.resolve() : Promise.reject(new Error('copy refused'));
    };
    const clipboard = navigator.clipboard;
    if (!clipboard) return viaCommand();
    const entries = Object.entries(types);
    if (entries.length === 1 && entries[0][0] === 'text/plain') {
      return clipboard.writeText(entries[0][1]).catch(viaCommand);
    }
    if (typeof ClipboardItem === 'undefined' || !clipboard.write) return viaCommand();
    const item = new ClipboardItem(Object.fromEntries(
      entries.map(([type, text]) => [type, new Blob([text], { type })])));
    return clipboard.write([item]).catch(viaCommand);
  };

  const tools = {
    link: () => copyTexts({ 'text/plain': figureAddress() }).then(
      () => tell('この図形のリンクをコピーしました。'),
      () => tell('リンクをコピーできませんでした。')),
  };

  // The menu: one element for the page's life, shown where it is asked for.
  const ENTRIES = [
    { tool: 'worksheet', text: 'ワークシートを印刷…', key: 'Ctrl+P', aria: 'Control+P' },
    { tool: 'table', text: '表をコピー', key: 'Ctrl+Shift+C', aria: 'Control+Shift+C' },
    { tool: 'copyPicture', text: '画像をコピー' },
    { tool: 'savePicture', text: '画像を保存…', key: 'Ctrl+S', aria: 'Control+S' },
    { tool: 'link', text: 'リンクをコピー' },
  ];
  const menu = document.createElement('div');
  menu.id = 'teacher-menu';
  menu.setAttribute('role', 'menu');
  menu.setAttribute('aria-label', '先生の道具');
  menu.hidden = true;
  const items = ENTRIES.map((entry) => {
    const item = document.createElement('div');
    item.setAttribute('role', 'menuitem');
    item.tabIndex = -1;
    item.dataset.tool = entry.tool;
    const text = document.createElement('span');
    text.textContent = entry.text;
    item.appendChild(text);
    if (entry.key) {
      item.setAttribute('aria-keyshortcuts', entry.aria);
      const key = document.createElement('span');
      key.className = 'key';
      key.textContent = entry.key;
      key.setAttribute('aria-hidden', 'true');
      item.appendChild(key);
    }
    item.addEventListener('pointermove', () => item.focus());
    item.addEventListener('click', () => choose(item));
    menu.appendChild(item);
    return item;
  });
  document.body.appendChild(menu);
  let returnFocus = null;

  const isOpen = () => !menu.hidden;
  const close = (restore = true) => {
    if (!isOpen()) return;
    menu.hidden = true;
    const back = returnFocus;
    returnFocus = null;
    if (restore && back && back.isConnected) back.focus({ preventScroll: true });
  };
  const open = (x, y) => {
    if (!running()) return false;
    if (!isOpen()) returnFocus = document.activeElement;
    menu.hidden = false;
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
    const tool = tools[item.dataset.tool];
    if (tool) tool();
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
    } else if (e.key === 'Escape') {
      close();
    } else if (e.key === 'Tab') {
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

  // Where the menu opens for the mouse and the finger: the window but the board (where any
  // button's press drags a piece) and the two text boxes (which keep the browser's own menu
  // for cutting and pasting). The small check box on the board is not the board.
  const opensHere = (target) => {
    if (!(target instanceof Element) || !target.closest('#form')) return false;
    if (target.closest('input:not([type="checkbox"])')) return false;
    const board = target.closest('.picture');
    if (board && board.querySelector('[data-name="kokuban"]') && !target.closest('.check')) {
      return false;
    }
    return true;
  };

  document.addEventListener('contextmenu', (e) => {
    // The menu opened from the keyboard a moment ago: the browser's follows the same key.
    if (isOpen() && e.button !== 2) {
      e.preventDefault();
      return;
    }
    if (!opensHere(e.target)) {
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
    if (e.pointerType === 'mouse' || !opensHere(e.target)) return;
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

  // The keys, wherever the focus is (before the board or a text box hears them).
  document.addEventListener('keydown', (e) => {
    if (document.querySelector('dialog[open]')) return;
    const command = e.ctrlKey || e.metaKey;
    if (e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey && !command && !e.altKey)) {
      if (openAtFocus()) {
        e.preventDefault();
        e.stopPropagation();
      }
      return;
    }
    if (!command || e.altKey || !running()) return;
    let tool = null;
    if (e.code === 'KeyS' && !e.shiftKey) tool = tools.savePicture;
    if (e.code === 'KeyC' && e.shiftKey) tool = tools.table;
    if (!tool) return;
    e.preventDefault();
    e.stopPropagation();
    close();
    tool();
  }, true);
})();
