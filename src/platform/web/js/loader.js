// Starts the program in the page: shows that it is loading, with a bar for the program's
// download, fetches the program and its font at once, and puts a plain message on the page
// when the browser cannot run it or the start fails. The page sets window.kansuFiles first:
// the address of each file, or its bytes when the page carries them itself, and the path the
// program reads its font from. From a server it also names the service worker, the cache the
// worker keeps this build in, and the program's size in bytes (the bar's whole length).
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

  // The program could not start, for the reason `detail` gives.
  page.failToStart = (detail) => page.fail(START_FAILED, detail);

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    page.fail(CANNOT_RUN, CANNOT_RUN_DETAIL);
    window.Module = { noInitialRun: true, instantiateWasm: () => ({}) };
    return;
  }
  // A start stopped by a fault inside the program itself (WebAssembly's RuntimeError, not a
  // file that did not come) is made once more, by loading the page again: such a fault has come
  // from the browser's side before (WebKit and the canvases' pixels, tests/web/notes/NOTES.md),
  // and a pupil's page then comes up at the second load. A second fault within a minute is shown
  // as it is. The session's storage keeps when the page was loaded again, and how often.
  const RESTARTED = 'kansu-restarted-at';
  const RESTARTS = 'kansu-restarts';
  const restartOnce = () => {
    try {
      const at = Number(sessionStorage.getItem(RESTARTED));
      if (at && Date.now() - at < 60000) return false;
      sessionStorage.setItem(RESTARTED, String(Date.now()));
      sessionStorage.setItem(RESTARTS, String(Number(sessionStorage.getItem(RESTARTS)) + 1));
    } catch {
      return false;  // no storage to keep it in: a page loaded again might loop
    }
    root.dataset.kansu = 'restarting';
    location.reload();
    return true;
  };
  page.onReady = () => {
    try {
      sessionStorage.removeItem(RESTARTED);
    } catch {
      // as above
    }
  };
  window.addEventListener('error', (event) => {
    if (root.dataset.kansu === 'loading' && event.error instanceof WebAssembly.RuntimeError &&
        restartOnce()) {
      return;
    }
    page.fail(START_FAILED, event.message);
  });
  window.addEventListener('unhandledrejection', (event) =>
    page.fail(START_FAILED, String(event.reason && (event.reason.message || event.reason))));
  const failed = (error) => page.fail(START_FAILED, String((error && error.message) || error));

  // The bar: the share of the program's bytes received so far.
  const bar = document.getElementById('loading-bar');
  const showProgress = (share) => {
    const percent = Math.round(Math.min(Math.max(share, 0), 1) * 100);
    bar.firstElementChild.style.width = percent + '%';
    bar.setAttribute('aria-valuenow', String(percent));
  };

  // On the first visit the service worker is not yet there, and the files the page fetches
  // are the ones it would fetch again to keep them: the page hands its own copies to the
  // worker's cache, then registers the worker, which fetches only what the page has not.
  // (WebKit's worker does not share the page's HTTP cache and would download the program a
  // second time.) With a worker in control, the files came from its cache.
  const worker = 'serviceWorker' in navigator && files.worker ? navigator.serviceWorker : null;
  const keep = worker && !worker.controller && files.cache && typeof caches === 'object'
    ? caches.open(files.cache) : null;
  const downloads = [];
  const kept = [];
  const fetched = (url) => {
    const download = fetch(url).then((response) => {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      if (keep) {
        const copy = response.clone();  // now, before the page reads the response
        kept.push(keep.then((cache) => cache.put(url, copy)));
      }
      return response;
    });
    downloads.push(download);
    return download;
  };

  // The program's bytes counted as they arrive; the compiler reads them as they are counted.
  const counted = (response) => {
    if (!response.body || !files.wasmSize || typeof ReadableStream !== 'function') return response;
    const reader = response.body.getReader();
    let received = 0;
    const stream = new ReadableStream({
      async pull(controller) {
        const { done, value } = await reader.read();
        if (done) {
          showProgress(1);
          controller.close();
          return;
        }
        received += value.byteLength;
        showProgress(received / files.wasmSize);
        controller.enqueue(value);
      },
      cancel: (reason) => reader.cancel(reason),
    });
    return new Response(stream, { headers: { 'Content-Type': 'application/wasm' } });
  };

  // Compiled as it downloads, while the program's JavaScript is fetched and run; a server
  // that does not send .wasm as application/wasm, or an engine that cannot compile a stream,
  // gets the slower way.
  const wasm = typeof files.wasm === 'string'
    ? fetched(files.wasm).then(counted).then((response) =>
      WebAssembly.compileStreaming(response.clone())
        .catch(() => response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes))))
    : null;
  const font = typeof files.font === 'string'
    ? fetched(files.font).then((response) => response.arrayBuffer())
    : Promise.resolve(files.font);
  // The program's JavaScript, run once fetched, after window.Module below is set.
  if (typeof files.js === 'string') {
    fetched(files.js).then((response) => response.blob()).then((blob) => {
      const script = document.createElement('script');
      script.src = URL.createObjectURL(blob);
      script.onload = () => URL.revokeObjectURL(script.src);
      document.body.appendChild(script);
    }).catch(failed);
  }
  if (worker) {
    Promise.all(downloads).then(() => Promise.all(kept)).catch(() => {})
      .then(() => worker.register(files.worker)).catch(() => {});
  }
  // The page that carries its program has nothing to download.
  if (!wasm) bar.hidden = true;

  window.Module = {
    instantiateWasm(imports, receive) {
      const ready = wasm
        ? wasm.then((module) => WebAssembly.instantiate(module, imports)
          .then((instance) => ({ instance, module })))
        : WebAssembly.instantiate(files.wasm, imports);
      ready.then((result) => receive(result.instance, result.module), failed);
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
      }, failed);
    }],
    onAbort: (what) => page.fail(START_FAILED, String(what)),
  };
})();
