// The page's service worker (sw.js): keeps the site once played, a whole version at a time and nothing but the site's own files, so the game loads and plays with no network.
// Filled in by tools/web-site.py with the site's version and the files every screen needs.
'use strict';
var VERSION = '{{VERSION}}';
var CACHE = 'orbovarn-' + VERSION;
// The page, the module, the fonts and every picture's own file; the sharper versions are kept as they are fetched.
var CORE = {{CORE}};
// The page of this version says so in its head. A page without it (a Wi-Fi login page answering for the site,
// an error page, another version) is shown when it comes, never kept.
var MARKER = '<meta name="orbovarn-version" content="' + VERSION + '">';
var PAGE = new URL('./', self.location.href).href;
var HASHED = /\.([0-9a-f]{12})\.[a-z0-9]+$/;

// A file whose name carries its content's hash: a copy whose bytes have that hash is always right.
var hashed = function(url) {
  return url.origin === self.location.origin && HASHED.test(url.pathname);
};

var ours = function(name) { return name.indexOf('orbovarn-') === 0; };

var hex = function(buffer) {
  return Array.from(new Uint8Array(buffer), function(b) { return (b < 16 ? '0' : '') + b.toString(16); }).join('');
};

// Resolves with a copy of `response` to keep as `url` (the page, or a hashed file), or with null when it is
// not that file of this site: an answer from elsewhere (another origin, a redirect out of the site), a failure,
// a page without this version's marker, or a file whose bytes are not what its name says.
var checked = function(url, response) {
  var target = new URL(url);
  var from = new URL(response.url || url);
  // (A copy this worker made and kept is of type "default"; one from the network of this site is "basic".)
  var type = response.type === 'basic' || response.type === 'default';
  if (!response.ok || !type || from.origin !== self.location.origin) return Promise.resolve(null);
  var page = target.href === PAGE;
  if (page && !/^text\/html/.test(response.headers.get('Content-Type') || '')) return Promise.resolve(null);
  if (!page && from.pathname !== target.pathname) return Promise.resolve(null);
  return response.arrayBuffer().then(function(bytes) {
    var right = page ? Promise.resolve(new TextDecoder().decode(bytes).indexOf(MARKER) >= 0)
                     : crypto.subtle.digest('SHA-256', bytes).then(function(sum) {
                       return hex(sum).slice(0, 12) === HASHED.exec(target.pathname)[1];
                     });
    return right.then(function(yes) {
      if (!yes) return null;
      // A copy of its own: kept whole, as the bytes it has (not as a redirect, not still encoded).
      var headers = new Headers();
      ['Content-Type', 'Last-Modified'].forEach(function(h) {
        if (response.headers.has(h)) headers.set(h, response.headers.get(h));
      });
      return new Response(bytes, {status: 200, headers: headers});
    });
  }, function() { return null; });
};

// Fetches `url` and keeps it in `cache` if it is the site's own; resolves with whether it is kept.
var fetchAndKeep = function(cache, url) {
  return fetch(url).then(function(response) {
    return checked(url, response);
  }).then(function(copy) {
    return copy ? cache.put(url, copy).then(function() { return true; }) : false;
  }, function() { return false; });
};

// Makes sure `cache` holds hashed file `url`: kept already, copied from another version's cache (checked
// again: an older worker may have kept anything), or fetched.
var ensure = function(cache, url) {
  return cache.match(url).then(function(kept) {
    if (kept) return true;
    return caches.keys().then(function(keys) {
      return keys.filter(function(k) { return ours(k) && k !== CACHE; }).reduce(function(found, k) {
        return found.then(function(copy) {
          if (copy) return copy;
          return caches.open(k).then(function(other) { return other.match(url); }).then(function(r) {
            return r ? checked(url, r) : null;
          });
        });
      }, Promise.resolve(null));
    }).then(function(copy) {
      return copy ? cache.put(url, copy).then(function() { return true; }) : fetchAndKeep(cache, url);
    });
  });
};

// A version is kept whole or not at all: every file it names goes into its own cache, the page last, so a
// cache that holds a page holds every file the page names. Until then the version before stays in use; an
// install cut off halfway keeps what it has checked, and the next try fetches only the rest.
self.addEventListener('install', function(event) {
  event.waitUntil(caches.open(CACHE).then(function(cache) {
    var files = CORE.map(function(name) { return new URL(name, self.location.href).href; })
                    .filter(function(url) { return url !== PAGE; });
    return Promise.all(files.map(function(url) { return ensure(cache, url); })).then(function(kept) {
      var missing = files.filter(function(url, i) { return !kept[i]; });
      if (missing.length) throw new Error('not kept: ' + missing.join(' '));
      return fetchAndKeep(cache, PAGE);
    }).then(function(kept) {
      if (!kept) throw new Error('the page answered is not this version\'s');
    });
  }).then(function() {
    return self.skipWaiting();
  }));
});

// Once this version is whole and in use, the older versions' caches go.
self.addEventListener('activate', function(event) {
  event.waitUntil(caches.keys().then(function(keys) {
    return Promise.all(keys.filter(function(k) { return ours(k) && k !== CACHE; })
                           .map(function(k) { return caches.delete(k); }));
  }).then(function() { return self.clients.claim(); }));
});

// The page to show with no network: this version's, or else that of another whole version kept.
var offlinePage = function() {
  return caches.match(PAGE, {cacheName: CACHE}).then(function(kept) {
    if (kept) return kept;
    return caches.keys().then(function(keys) {
      return keys.filter(ours).reduce(function(found, k) {
        return found.then(function(page) { return page || caches.match(PAGE, {cacheName: k}); });
      }, Promise.resolve(undefined));
    });
  }).then(function(page) { return page || Response.error(); });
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
      return cache.match(url.href).then(function(kept) { return kept || fetchAndKeep(cache, url.href); });
    }));
  }));
});

self.addEventListener('fetch', function(event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    // The page from the network while there is one, whatever answers (a new version shows; a login page
    // is shown, not kept); with none, the version kept.
    event.respondWith(fetch(request).catch(offlinePage));
    return;
  }
  // Any file without a hash in its name (a record to replay, say) comes from the network as it is now.
  var url = new URL(request.url);
  if (!hashed(url)) return;
  event.respondWith(caches.match(request, {cacheName: CACHE}).then(function(kept) {
    if (kept) return kept;
    return fetch(request).then(function(response) {
      // Shown as it comes; kept once it is checked to be this file.
      var copy = response.clone();
      event.waitUntil(checked(url.href, copy).then(function(checkedCopy) {
        if (checkedCopy) return caches.open(CACHE).then(function(cache) { return cache.put(url.href, checkedCopy); });
      }));
      return response;
    });
  }));
});
