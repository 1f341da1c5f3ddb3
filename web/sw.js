// The service worker of the browser edition: it keeps the whole site in the
// browser, so that the game starts and plays with no network once a page of
// it has been open, and a new version replaces the old one whole.
//
// A version is every file of the site (site.js fills in VERSION and FILES,
// each file's SHA-256). It is kept in a cache of its own, filled before the
// worker takes over: every file fetched past the browser's cache where it is
// stale and checked against its SHA-256, so that a site changed while it was
// fetched is never kept as a mixture (the install fails, and the next visit
// tries again). A page is the only file whose name stays from version to
// version: a visit gets the page of the newest whole version, which then
// asks only for the files of that version (their names carry their
// content). A page still open on the version before finds its files in that
// version's cache, kept until the version after it comes.
"use strict";
const VERSION = @TORV_VERSION@;
const FILES = @TORV_FILES@;
const CACHE = "torvel-" + VERSION;
const PREFIX = "torvel-";
const PAGES = new Set(["index.html", "demo.html"]);

async function sha256(buffer) {
  const d = new Uint8Array(await crypto.subtle.digest("SHA-256", buffer));
  return Array.from(d, (b) => b.toString(16).padStart(2, "0")).join("");
}

// The file as this version has it: from the browser's cache when that still
// holds it, else from the network.
async function fetchChecked(name) {
  for (const cache of ["no-cache", "reload"]) {
    const r = await fetch(name, {cache, credentials: "same-origin"});
    if (!r.ok) throw new Error(`${name}: ${r.status}`);
    const body = await r.arrayBuffer();
    if (await sha256(body) === FILES[name]) {
      return new Response(body, {headers: {"Content-Type": r.headers.get("Content-Type") || ""}});
    }
  }
  throw new Error(`${name} is not the file of version ${VERSION}`);
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const responses = await Promise.all(Object.keys(FILES).map(async (name) => [name, await fetchChecked(name)]));
    const cache = await caches.open(CACHE);
    await Promise.all(responses.map(([name, r]) => cache.put(new URL(name, self.registration.scope), r)));
    await self.skipWaiting();
  })());
});

// The version before this one stays for its pages still open; older ones go.
self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    const ours = (await caches.keys()).filter((k) => k.startsWith(PREFIX) && k !== CACHE);
    for (const k of ours.slice(0, -1)) await caches.delete(k);
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  if (!url.pathname.startsWith(scope.pathname)) return;
  let name = url.pathname.slice(scope.pathname.length);
  if (event.request.mode === "navigate" && name === "") name = "index.html";
  event.respondWith((async () => {
    if (event.request.mode === "navigate" && PAGES.has(name)) {
      // The page of this version, whatever the address's arguments.
      const page = await (await caches.open(CACHE)).match(new URL(name, scope));
      if (page) return page;
    } else {
      // This version's file; one named by its content is the same file in
      // whichever version's cache it is.
      const kept = await (await caches.open(CACHE)).match(event.request, {ignoreSearch: true}) ||
                   await caches.match(event.request, {ignoreSearch: true});
      if (kept) return kept;
    }
    return fetch(event.request);
  })());
});
