// Keeps the game's files so the page plays offline once it has loaded: the shell, the game
// and its pictures and sounds are cached on install; every later request is answered from the
// cache first and refreshed from the network when there is one. A new build (a new VERSION,
// written by scripts/web.sh) gets a cache of its own and the old one goes.
const VERSION = 'dev';
const CACHE = 'play-rooms-' + VERSION;
// The pictures and sounds, each a file of the site (written by scripts/web.sh).
const ASSETS = [];
const FILES = ['./', './index.html', './game.js', './game.wasm', './game.data',
               './manifest.webmanifest', './icon.svg', ...ASSETS];

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (e) => {
  const url = new URL(e.request.url);
  // Only the game's own files; the promotion feed and other sites go to the network.
  if (e.request.method !== 'GET' || url.origin !== self.location.origin) return;
  e.respondWith(caches.open(CACHE).then((c) =>
    c.match(e.request, {ignoreSearch: true}).then((hit) => {
      const fresh = fetch(e.request).then((r) => {
        if (r.ok) c.put(e.request, r.clone());
        return r;
      }).catch(() => hit);
      return hit || fresh;
    })));
});
