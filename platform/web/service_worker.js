// Keeps the page in the browser's cache, so the game starts without a network. Every request of
// the page goes to the network first (a new build is taken as soon as it is served) and its answer
// is kept; without a network the kept answer is used.
'use strict';
const CACHE = 'torqueyard-page';
const PAGE = ['torqueyard.html', 'torqueyard.js', 'torqueyard.wasm', 'torqueyard.data', 'logo.png',
              'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(PAGE)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => { event.waitUntil(self.clients.claim()); });

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then(response => {
    if (response.ok) {
      const kept = response.clone();
      caches.open(CACHE).then(cache => cache.put(request, kept));
    }
    return response;
  }).catch(() => caches.match(request, {ignoreSearch: true}).then(kept => kept || Response.error())));
});
