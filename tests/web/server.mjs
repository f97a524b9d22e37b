// The test's web server: serves a site folder on 127.0.0.1 (a secure context, as HTTPS is, so
// the service worker runs), can switch to another build of the site, and can go "offline":
// every request then fails as with no network. Into every page it serves it puts a catcher
// of the page's errors, read back by the tests in engines whose driver reports none.
//
// How it answers can be chosen, as the servers schools put the site on differ: `caching`
// 'revalidate' (the default: the browser may keep a copy and ask whether it changed), 'none'
// (no caching headers at all) or 'immutable' (a year's Cache-Control on the files named by
// their content, revalidation for the others); `gzip` compresses what compresses.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { createHash } from 'node:crypto';
import { extname, join, normalize } from 'node:path';
import { gzipSync } from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.ttf': 'font/ttf', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
  '.png': 'image/png', '.txt': 'text/plain; charset=utf-8',
};

// Each error with where it was raised: a fault of the program names its functions there.
const CATCHER = '<script>window.kansuErrors = [];' +
  "addEventListener('error', (e) => kansuErrors.push(String(e.message) +" +
  " (e.error && e.error.stack ? '\\n' + e.error.stack : '')));" +
  "addEventListener('unhandledrejection', (e) => kansuErrors.push(String(e.reason) +" +
  " (e.reason && e.reason.stack ? '\\n' + e.reason.stack : '')));</script>";

const CONTENT_NAMED = /-[0-9a-f]{10}\.[a-z]+$/;
const COMPRESSED = new Set(['.png']);

export async function startServer(site, { caching = 'revalidate', gzip = false } = {}) {
  // held: paths answered only once their promise settles; halted: paths of which only a part
  // is sent until their promise settles; missing: paths answered 404;
  // injected: scripts put into a page before anything else of it, by the address (path and
  // query) it is asked for, once: only the test's own request gets one, never a service
  // worker of an earlier test that fetches the page while it installs.
  // sent: the files answered in full, with their sizes.
  const state = { site, offline: false, requests: [], sent: [], held: new Map(), halted: new Map(),
                  missing: new Set(), injected: new Map() };
  const server = createServer(async (request, response) => {
    if (state.offline) {
      request.socket.destroy();
      return;
    }
    const address = new URL(request.url, 'http://localhost');
    const path = normalize(decodeURIComponent(address.pathname));
    state.requests.push(path);
    const held = [...state.held].find(([suffix]) => path.endsWith(suffix));
    if (held) await held[1];
    const halted = [...state.halted].find(([suffix]) => path.endsWith(suffix));
    const file = join(state.site, path === '/' ? 'index.html' : path);
    try {
      if ([...state.missing].some((suffix) => path.endsWith(suffix))) throw new Error('missing');
      let body = await readFile(file);
      if (extname(file) === '.html') {
        const script = state.injected.get(address.pathname + address.search);
        state.injected.delete(address.pathname + address.search);
        const injected = script ? `<script>${script}</script>` : '';
        body = body.toString().replace('<head>', '<head>' + CATCHER + injected);
      }
      // As a plain static server answers: the browser may keep a copy and ask whether it changed.
      const tag = `"${createHash('sha1').update(body).digest('hex')}"`;
      const headers = caching === 'none' ? {}
        : caching === 'immutable' && CONTENT_NAMED.test(path)
          ? { 'Cache-Control': 'public, max-age=31536000, immutable', ETag: tag }
          : { 'Cache-Control': 'no-cache', ETag: tag };
      if (caching !== 'none' && request.headers['if-none-match'] === tag) {
        response.writeHead(304, headers);
        response.end();
        return;
      }
      if (gzip && !COMPRESSED.has(extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
        body = gzipSync(body, { level: 9 });
        headers['Content-Encoding'] = 'gzip';
        headers.Vary = 'Accept-Encoding';
      }
      state.sent.push({ path, bytes: body.length });
      response.writeHead(200, { ...headers, 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream' });
      if (halted) {
        const [, { share, until }] = halted;
        const part = Math.floor(body.length * share);
        response.write(body.subarray(0, part));
        await until;
        body = body.subarray(part);
      }
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  // Keep-alive connections would outlive "offline"; each request gets its own.
  server.keepAliveTimeout = 1;
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    state,
    setSite(folder) { state.site = folder; },
    // Puts the script into the page when it is next asked for at this address ('/?case=1').
    inject(address, script) { state.injected.set(address, script); },
    // Holds back the answers to paths ending so until the returned function is called.
    hold(suffix) {
      let release;
      state.held.set(suffix, new Promise((resolve) => { release = resolve; }));
      return () => { state.held.delete(suffix); release(); };
    },
    // Sends that share (0 to 1) of the files whose paths end so, and the rest only once the
    // returned function is called.
    halt(suffix, share) {
      let release;
      const until = new Promise((resolve) => { release = resolve; });
      state.halted.set(suffix, { share, until });
      return () => { state.halted.delete(suffix); release(); };
    },
    setOffline(offline) {
      state.offline = offline;
      if (offline) server.closeAllConnections();
    },
    close() {
      server.closeAllConnections();
      return new Promise((resolve) => server.close(resolve));
    },
  };
}
