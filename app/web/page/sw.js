// The service worker: after one visit the page works offline. It keeps a
// copy of every file of the site (the list and the version are written in by
// the build, stamp_service_worker.cjs) and answers the page's requests from
// it. A new version of the site is a new sw.js: the browser installs it
// beside the old one, and it waits there, so that a page of the old version
// never gets a file of the new one. It takes over, cache and all, when the
// page's notice of the new version asks it to ({kind: 'take-over'}), when
// no page of the old version is open any more, or at the next visit: a page
// of the old version opened again while no other one is open.
// A new version over a worker of the site's earlier kind, which lets no
// new version wait, takes over at once, as it always did.
'use strict';

const VERSION = 'unstamped';
const FILES = [];
const CACHE = 'riemann-series-' + VERSION;
const PREFIX = 'riemann-series-';
// A page that has the browser load its own address again at once.
const LOAD_AGAIN = '<!doctype html><meta charset="utf-8"><title></title><script>location.reload()</script>';
const ANSWER_WAIT_MS = 2000; // at most, for the active worker to say that it lets a new version wait
const TAKE_OVER_WAIT_MS = 5000; // at most, for a new version to take over before a page is loaded again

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

// Whether the active worker is one that lets a new version wait: it answers
// when asked. Those of the site's earlier versions answer nothing and let
// the new one take over at once, which it then does, as they did.
function activeWorkerLetsUsWait() {
  const active = self.registration.active;
  if (!active) return Promise.resolve(false);
  const channel = new MessageChannel();
  const answered = new Promise((resolve) => {
    channel.port1.onmessage = () => resolve(true);
    setTimeout(() => resolve(false), ANSWER_WAIT_MS);
  });
  active.postMessage({ kind: 'do-you-let-new-versions-wait' }, [channel.port2]);
  return answered;
}

self.addEventListener('install', (event) => {
  event.waitUntil(
    keepTheSite()
      .then(activeWorkerLetsUsWait)
      .then((waits) => waits || self.skipWaiting()),
  );
});

self.addEventListener('message', (event) => {
  const kind = event.data && event.data.kind;
  if (kind === 'take-over') self.skipWaiting();
  if (kind === 'do-you-let-new-versions-wait' && event.ports[0]) event.ports[0].postMessage({ kind: 'yes' });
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

// A page opened (or reloaded) while a new version waits and no other page
// of this one is open: the new version takes over, and the browser is told
// to load the page again, which the new version then answers. (A refresh
// to the page's own address with its #part is taken as a move within the
// page, not as loading it again: the page reloads itself instead.)
async function newVersionForTheVisit() {
  const waiting = self.registration.waiting;
  if (!waiting) return null;
  // The page being reloaded is still open; a second one would be left with
  // a worker of another version.
  const pages = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
  if (pages.length > 1) return null;
  const active = new Promise((resolve) => {
    const settled = () => ['activated', 'redundant'].includes(waiting.state);
    waiting.addEventListener('statechange', () => settled() && resolve());
    setTimeout(resolve, TAKE_OVER_WAIT_MS);
  });
  waiting.postMessage({ kind: 'take-over' });
  await active;
  return new Response(LOAD_AGAIN, { headers: { 'Content-Type': 'text/html; charset=utf-8' } });
}

// The kept copy first, the network for anything else; a page address with
// a query or a hash is the page.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    (async () => {
      if (request.mode === 'navigate') {
        const reload = await newVersionForTheVisit();
        if (reload) return reload;
      }
      // Only this version's copy: a worker being replaced finds none.
      const kept =
        request.mode === 'navigate'
          ? await caches.match(new URL('./', self.registration.scope).href, { cacheName: CACHE })
          : await caches.match(request, { cacheName: CACHE, ignoreSearch: true });
      return kept || fetch(request);
    })(),
  );
});
