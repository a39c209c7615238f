// Keeps the game on the phone, so that it starts with no network after the first visit. The packager
// fills in the release and its files; a new release is a new worker, which takes over at the next launch
// and drops the files of the old one. The saves are in IndexedDB and never pass through here.

const RELEASE = "";
const FILES = [];
// The player's own choice of servers, which may change between releases: asked for first.
const SETTINGS = "settings.json";

const cacheName = `brinehold-${RELEASE}`;
const inScope = (name) => new URL(name, registration.scope).href;

addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(cacheName)
      // Past the browser's own cache, which a host may let keep an older release.json or main.js.
      .then((cache) => cache.addAll(FILES.map((name) => new Request(name, { cache: "reload" }))))
      .then(() => skipWaiting()),
  );
});

addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
      .then(() => clients.claim()),
  );
});

async function fromNetworkFirst(request) {
  const cache = await caches.open(cacheName);
  try {
    const response = await fetch(request);
    if (response.ok) await cache.put(request, response.clone());
    return response;
  } catch (error) {
    return (await cache.match(request)) ?? Promise.reject(error);
  }
}

async function fromCacheFirst(request) {
  const kept = await caches.match(request, { cacheName, ignoreSearch: true });
  return kept ?? fetch(request);
}

addEventListener("fetch", (event) => {
  const { request } = event;
  // Places and tiles come from other servers, and go through the browser's own cache.
  if (request.method !== "GET" || !request.url.startsWith(registration.scope)) return;
  const url = new URL(request.url);
  url.search = "";
  if (url.href === inScope(SETTINGS)) event.respondWith(fromNetworkFirst(request));
  else if (request.mode === "navigate") event.respondWith(fromCacheFirst(new Request(inScope("./"))));
  else event.respondWith(fromCacheFirst(request));
});

// A touched reminder brings the game back, or opens it.
addEventListener("notificationclick", (event) => {
  event.notification.close();
  event.waitUntil(
    clients
      .matchAll({ type: "window" })
      .then((open) => (open.length ? open[0].focus() : clients.openWindow(registration.scope))),
  );
});
