// The teacher's tools in the page, their work: the copies to the clipboard, the picture's
// download, the dialogs, the worksheet for the browser's print, the messages, and a tool whose
// work is the program's posted to its event loop. The menu that offers them is
// teacher-menu.js. Every caption, key, text and choice comes from the program
// (kansu_teacher_menu in WebTeacherTools.cpp), the colours from the look table's custom
// properties (look.css). Nothing here shows until it is asked for.
(function () {
  'use strict';
  const page = (window.kansuPage = window.kansuPage || {});
  const FONT = 'KansuGothic, "IPAPGothic", "MS PGothic", "Noto Sans CJK JP", sans-serif';

  const style = document.createElement('style');
  style.textContent = `
    #teacher-menu { position: fixed; z-index: 20; margin: 0; padding: 4px 0; min-width: 15em;
      font: 16px ${FONT}; color: var(--menu-text); background: var(--menu-face);
      border: 1px solid var(--menu-frame); box-shadow: 2px 3px 8px var(--menu-shadow); }
    #teacher-tools[hidden], #teacher-menu[hidden] { display: none; }
    #teacher-menu [role^="menuitem"] { display: flex; justify-content: space-between; gap: 2em;
      padding: 6px 16px; cursor: default; white-space: nowrap; outline: none; }
    #teacher-menu [role="menuitemcheckbox"]::before { content: "\\2003"; content: "\\2003" / "";
      margin-left: -1.2em; }
    /* The mark is seen only: readers hear the entry's aria-checked, not the mark in its name. */
    #teacher-menu [aria-checked="true"]::before { content: "\\2713"; content: "\\2713" / ""; }
    #teacher-menu [role^="menuitem"]:focus { background: var(--focus-ring);
      color: var(--menu-focused-text); }
    #teacher-menu .key { color: var(--menu-key); }
    #teacher-menu [role^="menuitem"]:focus .key { color: var(--menu-focused-key); }
    #teacher-said { position: fixed; z-index: 30; left: 0; top: 0; box-sizing: border-box;
      max-width: calc(100vw - 16px); padding: 8px 16px; font: 16px ${FONT};
      color: var(--menu-text); background: var(--note-face); border: 1px solid var(--note-frame);
      border-radius: 4px; box-shadow: 1px 2px 6px var(--note-shadow); }
    #teacher-said:empty, #teacher-said.gone { display: none; }
    .teacher-dialog { font: 16px ${FONT}; color: var(--menu-text); background: var(--menu-face);
      border: 1px solid var(--menu-frame); padding: 16px 24px; }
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
      html, body { height: auto; overflow: visible; background: var(--paper); }
      body > :not(#worksheet) { display: none !important; }
      body > #worksheet { display: block; -webkit-print-color-adjust: exact;
                          print-color-adjust: exact; }
    }
  `;
  document.head.appendChild(style);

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
  // The menu, its texts and choices, as the program defines them; asked for once.
  let model = null;
  const defined = () => model || (model = program('teacher_menu'));
  const text = (name, file) => defined().texts[name].replace('{}', file ?? '');

  // A short message, seen at the bottom of the page where it covers none of the picture boxes
  // (kansuPage.placeAway), and read by screen readers. The region is there from the start, so
  // that a reader notices what is written into it later.
  const said = document.createElement('div');
  said.id = 'teacher-said';
  said.setAttribute('role', 'status');
  said.setAttribute('aria-live', 'polite');
  document.body.appendChild(said);
  let saidTimer = 0;
  const tell = (words) => {
    clearTimeout(saidTimer);
    said.classList.remove('gone');
    said.textContent = words;
    page.placeAway(said);
    // Out of sight after a while; the text stays for a reader to find.
    saidTimer = setTimeout(() => said.classList.add('gone'), 8000);
  };
  said.addEventListener('click', () => said.classList.add('gone'));
  window.addEventListener('resize', () => {
    if (said.textContent && !said.classList.contains('gone')) page.placeAway(said);
  });
  page.linkUnreadable = (words) => tell(words);

  // A new link in the address bar, the page already open: the page opens it afresh.
  window.addEventListener('hashchange', () => location.reload());

  // The address of the figure now on the board.
  const figureAddress = () => location.href.replace(/#.*$/, '') + '#' + program('figure_link');

  // Text to the clipboard; where the asynchronous clipboard is missing (a page opened over
  // plain http), the older copy command. `types` maps a type to its text.
  const copyTexts = (types) => {
    const viaCommand = () => {
      let done = false;
      const put = (e) => {
        for (const [type, value] of Object.entries(types)) e.clipboardData.setData(type, value);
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
      entries.map(([type, value]) => [type, new Blob([value], { type })])));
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
    const name = program('picture_file_name');
    download(program('picture_png', scale), name, 'image/png');
    tell(text('pictureDownloaded', name));
  };

  // The worksheet that the browser's print prints: the one chosen last, at first the one the
  // program offers first (the pupils', so that the browser's print never gives the answers by
  // chance). Its place in the program's worksheetKinds.
  let worksheetKind = null;
  const worksheetNow = () => worksheetKind ?? defined().firstWorksheet;
  window.addEventListener('beforeprint', () => {
    if (running()) program('show_worksheet', worksheetNow());
  });

  // The landmark that holds the menu and the dialogs, shown only while one of them is.
  const host = document.createElement('aside');
  host.id = 'teacher-tools';
  host.hidden = true;
  document.body.appendChild(host);
  const showHost = () => {
    const menu = document.getElementById('teacher-menu');
    host.hidden = (!menu || menu.hidden) && !host.querySelector('dialog');
  };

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
    choices.forEach((choice, i) => {
      const label = document.createElement('label');
      const radio = document.createElement('input');
      radio.type = 'radio';
      radio.name = 'choice';
      radio.value = String(i);
      radio.checked = i === chosen;
      label.append(radio, ' ' + choice);
      group.appendChild(label);
    });
    const buttons = document.createElement('div');
    buttons.className = 'buttons';
    const ok = document.createElement('button');
    ok.value = 'ok';
    ok.textContent = button;
    const cancel = document.createElement('button');
    cancel.value = 'cancel';
    cancel.textContent = text('cancelButton');
    buttons.append(ok, cancel);
    form.append(heading, group, buttons);
    dialog.appendChild(form);
    host.appendChild(dialog);
    showHost();
    dialog.addEventListener('close', () => {
      const choice = Number(form.elements.choice.value);
      const confirmed = dialog.returnValue === 'ok';
      dialog.remove();
      showHost();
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

  // The work of the tools that are the page's own, by the program's ids.
  const pageTools = {
    worksheet: () => ask({
      title: text('printTitle'), choices: defined().worksheetKinds, chosen: worksheetNow(),
      button: text('printButton'),
      act: (kind) => {
        worksheetKind = kind;
        window.print();
      },
    }),
    table: () => {
      const table = program('table');
      return copyTexts({ 'text/plain': table.text, 'text/html': table.html }).then(
        () => tell(text('tableCopied')), () => tell(text('tableNotCopied')));
    },
    copyPicture: () => {
      const png = program('picture_png', defined().pictureScales[0]);
      const clipboard = navigator.clipboard;
      // Where the browser cannot put a picture on the clipboard, the picture is saved instead.
      const instead = () => {
        const name = program('picture_file_name');
        download(png, name, 'image/png');
        tell(text('pictureDownloadedInstead', name));
      };
      if (!clipboard || !clipboard.write || typeof ClipboardItem === 'undefined') return instead();
      const item = new ClipboardItem({ 'image/png': new Blob([png], { type: 'image/png' }) });
      return clipboard.write([item]).then(() => tell(text('pictureCopied')), instead);
    },
    savePicture: () => ask({
      title: text('savePictureTitle'), choices: defined().pictureChoices, chosen: 0,
      button: text('saveButton'), act: (i) => savePicture(defined().pictureScales[i]),
    }),
    link: () => copyTexts({ 'text/plain': figureAddress() }).then(
      () => tell(text('linkCopied')), () => tell(text('linkNotCopied'))),
  };
  const use = (tool) => {
    if (!running()) return;
    // Still in the teacher's click or key: the only moment a page may start its sound.
    if (tool.sounds && page.wakeSound) page.wakeSound();
    if (tool.inProgram) page.post(defined().event, tool.tool, 0, 0, 0, 0);
    else if (pageTools[tool.id]) pageTools[tool.id]();
  };

  // What the menu (teacher-menu.js) takes from here.
  page.teacher = { running, program, defined, host, showHost, use };
})();
