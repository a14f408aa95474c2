// The service worker: after one visit the page works offline. It keeps a
// copy of every file of the site (the list and the version are written in by
// the build, stamp_service_worker.cjs) and answers the page's requests from
// it. A new version of the site is a new sw.js: the browser installs it
// beside the old one, which it then replaces, cache and all.
'use strict';

const VERSION = 'unstamped';
const FILES = [];
const CACHE = 'riemann-series-' + VERSION;
const PREFIX = 'riemann-series-';

// Each file fetched past every cache on the way (a query the site ignores)
// and kept under its own address.
async function keepTheSite() {
  const cache = await caches.open(CACHE);
  await Promise.all(
    FILES.map(async (file) => {
      const address = new URL(file, self.registration.scope).href;
      const response = await fetch(address + '?precache=' + VERSION, { cache: 'no-store' });
      if (!response.ok) throw new Error(file + ': ' + response.status);
      await cache.put(address, response);
    }),
  );
}

self.addEventListener('install', (event) => {
  event.waitUntil(keepTheSite().then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
      }
      await self.clients.claim();
    })(),
  );
});

// The kept copy first, the network for anything else; a page address with
// a query or a hash is the page.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    (async () => {
      // Only this version's copy: a worker being replaced finds none.
      const kept =
        request.mode === 'navigate'
          ? await caches.match(new URL('./', self.registration.scope).href, { cacheName: CACHE })
          : await caches.match(request, { cacheName: CACHE, ignoreSearch: true });
      return kept || fetch(request);
    })(),
  );
});
