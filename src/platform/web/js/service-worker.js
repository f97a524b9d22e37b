// Keeps this build of the site on the device, so that the program starts with no network.
// The cache is named from the build's content: a new build is a new service worker, which
// the browser finds when the page is next opened. It installs in the background while the
// old build goes on running, then takes over and deletes the older caches; the page that is
// open keeps the program it has loaded, and the next start shows the new build.
const CACHE = 'kansu-/*BUILD*/';
const FILES = [/*FILES*/];
const PAGE = './index.html';

// Files named by their content never change: a copy that the page has already put into this
// build's cache (its first visit) is kept, and the browser's own copy will do for the others.
// The rest are checked with the server, lest an old index.html go with a new build.
const CONTENT_NAMED = /-[0-9a-f]{10}\./;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(FILES.map(async (file) => {
      const named = CONTENT_NAMED.test(file);
      if (named && await cache.match(file)) return;
      const response = await fetch(new Request(file, { cache: named ? 'default' : 'no-cache' }));
      if (!response.ok) throw new Error(file + ': ' + response.status);
      await cache.put(file, response);
    })))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('kansu-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  // Every address of the page is the page, whatever its query string (links from a class
  // system often carry one).
  const key = request.mode === 'navigate' ? PAGE : request;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(key, { ignoreSearch: request.mode === 'navigate' }))
    .then((hit) => hit || fetch(request)));
});
