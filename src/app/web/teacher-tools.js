// The teacher's tools in the page: a menu of the page's own (a right-click or a long press
// anywhere on the window but the board and the two text boxes, the Menu key or Shift+F10
// wherever the focus is), the keys Ctrl+S and Ctrl+Shift+C, the copies to the clipboard, the
// picture's download, the worksheet for the browser's print, and the message for a link that
// could not be read. What the tools give is made by the program (the exports of
// WebTeacherTools.cpp); this only shows it and hands it on. The window the pupils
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
    #teacher-menu [role="menuitem"]:focus { background: var(--focus-ring); color: white; }
    #teacher-menu .key { color: #505050; }
    #teacher-menu [role="menuitem"]:focus .key { color: #e0e0ff; }
    #teacher-said { position: fixed; z-index: 30; left: 0; top: 0; box-sizing: border-box;
      max-width: calc(100vw - 16px); padding: 8px 16px; font: 16px ${FONT};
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
    /* The worksheet is for the printer alone: on paper it is all there is, on A4 with no
       margin of the browser's own (its items keep their own margins). */
    #worksheet { display: none; font-family: ${FONT}; }
    #worksheet canvas { image-rendering: pixelated; }
    @media print {
      @page { size: A4 portrait; margin: 0; }
      html, body { height: auto; overflow: visible; background: white; }
      body > :not(#worksheet) { display: none !important; }
      body > #worksheet { display: block; -webkit-print-color-adjust: exact;
                          print-color-adjust: exact; }
    }
  `;
  document.head.appendChild(style);

  // A short message, seen at the bottom of the page where it covers none of the picture boxes
  // (kansuPage.placeAway), and read by screen readers. The region is there from the start, so
  // that a reader notices what is written into it later.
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
    page.placeAway(said);
    // Out of sight after a while; the text stays for a reader to find.
    saidTimer = setTimeout(() => said.classList.add('gone'), 8000);
  };
  said.addEventListener('click', () => said.classList.add('gone'));
  window.addEventListener('resize', () => {
    if (said.textContent && !said.classList.contains('gone')) page.placeAway(said);
  });
  page.linkUnreadable = () =>
    tell('このリンクの図形は読み取れませんでした。初期画面で始めます。');

  // A new link in the address bar, the page already open: the page opens it afresh.
  window.addEventListener('hashchange', () => location.reload());

  const running = () => document.documentElement.dataset.kansu === 'ready' &&
    document.getElementById('form') !== null;
  // What the program gives: its export kansu_<name> leaves it at kansuPage.answer.
  const program = (name, ...args) => {
    page.answer = undefined;
    Module['_kansu_' + name](...args);
    const answer = page.answer;
    page.answer = undefined;
    return answer;
  };

  // The address of the figure now on the board.
  const figureAddress = () => location.href.replace(/#.*$/, '') + '#' + program('figure_link');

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

  // A file the browser downloads, named as the desktop proposes it.
  const download = (bytes, name, type) => {
    const url = URL.createObjectURL(new Blob([bytes], { type }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.style.display = 'none';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  };
  const savePicture = (scale) => {
    const png = program('picture_png', scale);
    const name = program('picture_file_name');
    download(png, name, 'image/png');
    tell(`画像を「${name}」としてダウンロードしました。`);
  };

  // The worksheet that the browser's print prints: 解答 unless 生徒用 was chosen last.
  let worksheetKind = 1;  // in the order of program('worksheet_kinds'): 生徒用, 解答
  window.addEventListener('beforeprint', () => {
    if (running()) program('show_worksheet', worksheetKind);
  });

  // A small dialog of one choice: `choices` are the radio buttons' labels, `chosen` the one
  // ticked at first; `act` gets the one ticked when the first button is pressed (or Enter).
  const ask = ({ title, choices, chosen, button, act }) => {
    const dialog = document.createElement('dialog');
    dialog.className = 'teacher-dialog';
    const form = document.createElement('form');
    form.method = 'dialog';
    const heading = document.createElement('h2');
    heading.id = 'teacher-dialog-title';
    heading.textContent = title;
    dialog.setAttribute('aria-labelledby', heading.id);
    const group = document.createElement('fieldset');
    choices.forEach((text, i) => {
      const label = document.createElement('label');
      const radio = document.createElement('input');
      radio.type = 'radio';
      radio.name = 'choice';
      radio.value = String(i);
      radio.checked = i === chosen;
      label.append(radio, ' ' + text);
      group.appendChild(label);
    });
    const buttons = document.createElement('div');
    buttons.className = 'buttons';
    const ok = document.createElement('button');
    ok.value = 'ok';
    ok.textContent = button;
    const cancel = document.createElement('button');
    cancel.value = 'cancel';
    cancel.textContent = 'キャンセル';
    buttons.append(ok, cancel);
    form.append(heading, group, buttons);
    dialog.appendChild(form);
    document.body.appendChild(dialog);
    dialog.addEventListener('close', () => {
      const choice = Number(form.elements.choice.value);
      const confirmed = dialog.returnValue === 'ok';
      dialog.remove();
      if (confirmed && running()) act(choice);
    });
    // Enter on a choice confirms it, as on the first button.
    dialog.addEventListener('keydown', (e) => {
      if (e.key !== 'Enter' || e.target === cancel) return;
      e.preventDefault();
      dialog.close('ok');
    });
    dialog.showModal();
    group.querySelector('input:checked').focus();
  };

  // The tools in the order of the program's TeacherTool, the menu's order.
  const TOOLS = ['worksheet', 'table', 'copyPicture', 'savePicture', 'link'];
  const KEYS = { worksheet: ['Ctrl+P', 'Control+P'], table: ['Ctrl+Shift+C', 'Control+Shift+C'],
                 savePicture: ['Ctrl+S', 'Control+S'] };
  const tools = {
    worksheet: () => ask({
      title: 'ワークシートを印刷', choices: program('worksheet_kinds'), chosen: worksheetKind,
      button: '印刷',
      act: (kind) => {
        worksheetKind = kind;
        window.print();
      },
    }),
    table: () => {
      const table = program('table');
      return copyTexts({ 'text/plain': table.text, 'text/html': table.html }).then(
        () => tell('表をコピーしました。表計算ソフトに貼り付けられます。'),
        () => tell('表をコピーできませんでした。'));
    },
    copyPicture: () => {
      const png = program('picture_png', program('picture_scales')[0]);
      const clipboard = navigator.clipboard;
      // Where the browser cannot put a picture on the clipboard, the picture is saved instead.
      const instead = () => {
        const name = program('picture_file_name');
        download(png, name, 'image/png');
        tell(`このブラウザーでは画像をコピーできないので、「${name}」としてダウンロードしました。`);
      };
      if (!clipboard || !clipboard.write || typeof ClipboardItem === 'undefined') return instead();
      const item = new ClipboardItem({ 'image/png': new Blob([png], { type: 'image/png' }) });
      return clipboard.write([item]).then(() => tell('画像をコピーしました。'), instead);
    },
    savePicture: () => {
      const scales = program('picture_scales');
      ask({
        title: '画像を保存', choices: scales.map((scale) => `画面の ${scale} 倍の大きさ`),
        chosen: 0, button: '保存', act: (i) => savePicture(scales[i]),
      });
    },
    link: () => copyTexts({ 'text/plain': figureAddress() }).then(
      () => tell('この図形のリンクをコピーしました。'),
      () => tell('リンクをコピーできませんでした。')),
  };

  // The menu: one element for the page's life, shown where it is asked for; its entries are
  // the program's own captions, the desktop's, and are made when it first opens.
  const menu = document.createElement('div');
  menu.id = 'teacher-menu';
  menu.setAttribute('role', 'menu');
  menu.setAttribute('aria-label', '先生の道具');
  menu.hidden = true;
  const items = [];
  const makeItems = () => {
    program('tool_captions').forEach((caption, i) => {
      const tool = TOOLS[i];
      const item = document.createElement('div');
      item.setAttribute('role', 'menuitem');
      item.tabIndex = -1;
      item.dataset.tool = tool;
      const text = document.createElement('span');
      text.textContent = caption;
      item.appendChild(text);
      if (KEYS[tool]) {
        item.setAttribute('aria-keyshortcuts', KEYS[tool][1]);
        const key = document.createElement('span');
        key.className = 'key';
        key.textContent = KEYS[tool][0];
        key.setAttribute('aria-hidden', 'true');
        item.appendChild(key);
      }
      item.addEventListener('pointermove', () => item.focus());
      item.addEventListener('click', () => choose(item));
      menu.appendChild(item);
      items.push(item);
    });
  };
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
    if (items.length === 0) makeItems();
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
    if (running()) tools[item.dataset.tool]();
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
      // Pressed again with the menu open, the key leaves it where it is.
      if (isOpen() || openAtFocus()) {
        e.preventDefault();
        e.stopPropagation();
      }
      return;
    }
    if (!command || e.altKey || !running()) return;
    let tool = null;
    // Ctrl+P is left to the browser: its print prints the worksheet.
    if (e.code === 'KeyS' && !e.shiftKey) tool = tools.savePicture;
    if (e.code === 'KeyC' && e.shiftKey) tool = tools.table;
    if (!tool) return;
    e.preventDefault();
    e.stopPropagation();
    close();
    tool();
  }, true);
})();
