// The page's service worker (sw.js): keeps the site once played, so the game loads and plays with no network.
// Filled in by tools/web-site.py with the site's version and the files every screen needs.
'use strict';
var CACHE = 'orbovarn-{{VERSION}}';
// The page, the module, the fonts and every picture's own file; the sharper versions are kept as they are fetched.
var CORE = {{CORE}};

self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(CACHE).then(function(cache) { return cache.addAll(CORE); }).then(function() {
    return self.skipWaiting();
  }));
});

// An older version's files go once this one is ready.
self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(keys) {
    return Promise.all(keys.filter(function(k) { return k.indexOf('orbovarn-') === 0 && k !== CACHE; })
                           .map(function(k) { return caches.delete(k); }));
  }).then(function() { return self.clients.claim(); }));
});

var keep = function(request, response) {
  if (response.ok) {
    var copy = response.clone();
    caches.open(CACHE).then(function(cache) { return cache.put(request, copy); });
  }
  return response;
};

// A file whose name carries its content's hash: a kept copy is always right.
var hashed = function(url) {
  return url.origin === self.location.origin && /\.[0-9a-f]{12}\.[a-z0-9]+$/.test(url.pathname);
};

// The page names the files it fetched before this worker looked after it, and those its picture worker
// fetches (which may never pass through here); those of this site are kept.
self.addEventListener('message', function(event) {
  var names = event.data && event.data.keep;
  if (!Array.isArray(names)) return;
  event.waitUntil(caches.open(CACHE).then(function(cache) {
    return Promise.all(names.map(function(name) {
      var url;
      try { url = new URL(name, self.location.href); } catch (e) { return null; }
      if (!hashed(url)) return null;
      return cache.match(url.href).then(function(kept) { return kept || cache.add(url.href).catch(function() {}); });
    }));
  }));
});

self.addEventListener('fetch', function(event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    // The page from the network while there is one, so a new version shows; else the one kept.
    event.respondWith(fetch(request).then(function(response) {
      return response.ok ? keep(new Request('./'), response) : response;
    }).catch(function() {
      return caches.match('./', {cacheName: CACHE, ignoreSearch: true}).then(function(kept) {
        return kept || Response.error();
      });
    }));
    return;
  }
  // Any file without a hash in its name (a record to replay, say) comes from the network as it is now.
  if (!hashed(new URL(request.url))) return;
  event.respondWith(caches.match(request, {cacheName: CACHE}).then(function(kept) {
    return kept || fetch(request).then(function(response) { return keep(request, response); });
  }));
});
