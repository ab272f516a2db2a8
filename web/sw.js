// @ts-check
// Keeps the site for offline use: every file that precache.json lists is
// cached when the worker installs, under the site's version; the caches of
// older versions go when it takes over. Files come from the cache first.
/**
 * What a service worker's scope offers, as far as this worker uses it.
 * @typedef {Event & {waitUntil(work: Promise<unknown>): void}} ExtendableEvent
 * @typedef {ExtendableEvent & {request: Request, respondWith(response: Promise<Response>): void}} FetchEvent
 * @typedef {Object} WorkerScope
 * @property {(type: string, listener: (event: any) => void) => void} addEventListener
 * @property {() => Promise<void>} skipWaiting
 * @property {{claim(): Promise<void>}} clients
 */
const worker = /** @type {WorkerScope} */ (/** @type {unknown} */ (self));
const version = new URL(location.href).searchParams.get('v') ?? 'unversioned';
const cacheName = `algebra-duomara-${version}`;

worker.addEventListener('install', (/** @type {ExtendableEvent} */ event) => {
  event.waitUntil((async () => {
    const list = await (await fetch('precache.json', { cache: 'no-cache' })).json();
    const cache = await caches.open(cacheName);
    await cache.addAll([...list.files, 'precache.json']);
    await worker.skipWaiting();
  })());
});

worker.addEventListener('activate', (/** @type {ExtendableEvent} */ event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('algebra-duomara-') && name !== cacheName) await caches.delete(name);
    await worker.clients.claim();
  })());
});

worker.addEventListener('fetch', (/** @type {FetchEvent} */ event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  // The list of files from the network when there is one: it names the newest version.
  if (new URL(request.url).pathname.endsWith('/precache.json')) {
    event.respondWith(fetch(request).catch(async () => (await caches.match(request, { ignoreSearch: true })) ??
      Response.error()));
    return;
  }
  event.respondWith((async () => {
    const cached = await caches.match(request, { ignoreSearch: true });
    return cached ?? fetch(request);
  })());
});
