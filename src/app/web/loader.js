// Starts the program in the page: shows that it is loading, fetches the program and its font
// at once, and puts a plain message on the page when the browser cannot run it or the start
// fails. The page sets window.kansuFiles first: the address of each file, or its bytes when
// the page carries them itself, and the path the program reads its font from.
(function () {
  'use strict';
  const root = document.documentElement;
  const page = (window.kansuPage = window.kansuPage || {});
  const files = window.kansuFiles;
  root.dataset.kansu = 'loading';
  document.getElementById('loading-title').textContent = document.title;

  const CANNOT_RUN = 'このブラウザーでは、このソフトを動かせません。';
  const CANNOT_RUN_DETAIL =
    'WebAssembly に対応した新しいブラウザー（Chrome、Safari、Edge、Firefox）で開いてください。';
  const START_FAILED = 'ソフトを起動できませんでした。ページを読み込み直してください。';

  page.fail = (message, detail) => {
    if (root.dataset.kansu !== 'loading') return;
    root.dataset.kansu = 'failed';
    const box = document.getElementById('loading');
    box.setAttribute('role', 'alert');
    box.replaceChildren();
    for (const [text, kind] of [[message, 'message'], [detail, 'detail']]) {
      if (!text) continue;
      const line = document.createElement('p');
      line.className = kind;
      line.textContent = text;
      box.appendChild(line);
    }
  };

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    page.fail(CANNOT_RUN, CANNOT_RUN_DETAIL);
    window.Module = { noInitialRun: true, instantiateWasm: () => ({}) };
    return;
  }
  window.addEventListener('error', (event) => page.fail(START_FAILED, event.message));
  window.addEventListener('unhandledrejection', (event) =>
    page.fail(START_FAILED, String(event.reason && (event.reason.message || event.reason))));

  const fetched = (url) => fetch(url).then((response) => {
    if (!response.ok) throw new Error(url + ': ' + response.status);
    return response;
  });
  const wasm = typeof files.wasm === 'string' ? fetched(files.wasm) : null;
  const font = typeof files.font === 'string'
    ? fetched(files.font).then((response) => response.arrayBuffer())
    : Promise.resolve(files.font);

  window.Module = {
    // Compiles the program while it downloads; a server that does not send .wasm as
    // application/wasm gets the slower way.
    instantiateWasm(imports, receive) {
      const ready = wasm
        ? wasm.then((response) => WebAssembly.instantiateStreaming(response.clone(), imports)
          .catch(() => response.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports))))
        : WebAssembly.instantiate(files.wasm, imports);
      ready.then((result) => receive(result.instance, result.module),
                 (error) => page.fail(START_FAILED, String(error.message || error)));
      return {};
    },
    // The program reads its font as a file, written before main runs.
    preRun: [() => {
      Module.addRunDependency('font');
      font.then((bytes) => {
        const path = files.fontPath;
        const slash = path.lastIndexOf('/');
        Module.FS_createDataFile(path.slice(0, slash) || '/', path.slice(slash + 1),
                                 new Uint8Array(bytes), true, false, false);
        Module.removeRunDependency('font');
      }, (error) => page.fail(START_FAILED, String(error.message || error)));
    }],
    onAbort: (what) => page.fail(START_FAILED, String(what)),
  };
})();
