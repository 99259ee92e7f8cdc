// The page's loading screen: fetches the module and the first screen's font and picture at once, shows the
// bytes received, starts the game and gives way to its first frame; says in one sentence why when it cannot.
(function() {
  'use strict';
  var received = 0;
  var total = SITE.script[1];
  // A new player's first frame shows the card that teaches the game, in a font of its own.
  var guideRead = false;
  try {
    guideRead = /^guide-read=yes$/m.test(localStorage.getItem('orbovarn-settings') || '');
  } catch (e) {
    // no storage: the card shows
  }
  var first = SITE.first.concat(guideRead ? [] : SITE.guide);
  first.forEach(function(f) { total += f[1]; });
  var failed = false;
  // The files fetched are kept for offline play from this list (below): room for every file of the site.
  if (window.performance && performance.setResourceTimingBufferSize) performance.setResourceTimingBufferSize(1000);

  var kilobytes = function(bytes) { return String(Math.round(bytes / 1024)); };
  // The bar and its words follow the bytes once a frame, however many parts arrive in between.
  var shown = false;
  var show = function() {
    shown = false;
    document.getElementById('progress').value = Math.min(1, received / total);
    document.getElementById('received').textContent =
        Texts.tr('Загружено %1 из %2 КБ').replace('%1', kilobytes(received)).replace('%2', kilobytes(total));
  };
  var progress = function(bytes) {
    received += bytes;
    if (!shown) {
      shown = true;
      requestAnimationFrame(show);
    }
  };
  var fail = function(sentence, why) {
    if (why) console.error('orbovarn: ' + why);
    if (failed) return;
    failed = true;
    document.getElementById('failure-text').textContent = sentence;
    document.getElementById('failure').hidden = false;
    document.getElementById('loading').hidden = true;
  };
  var kNoConnection = Texts.tr('Игру не удалось загрузить: проверьте подключение к интернету и обновите страницу.');

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail(Texts.tr('Этот браузер не умеет запускать WebAssembly, без которого игра не работает: откройте её в ' +
                  'свежей версии Chrome, Firefox, Safari или Edge.'), 'no WebAssembly');
    return;
  }

  // A response whose body moves the bar as it is read.
  var counted = function(response) {
    if (!response.ok) throw new Error(response.url + ' answered ' + response.status);
    if (!response.body || !window.ReadableStream) {
      return response.arrayBuffer().then(function(bytes) {
        progress(bytes.byteLength);
        return new Response(bytes, {headers: response.headers});
      });
    }
    var reader = response.body.getReader();
    return new Response(new ReadableStream({
      pull: function(controller) {
        return reader.read().then(function(part) {
          if (part.done) return controller.close();
          progress(part.value.byteLength);
          controller.enqueue(part.value);
        });
      },
    }), {headers: response.headers});
  };

  // A file of the site as a blob: the browser keeps its bytes and hands them to the picture decoder
  // without the page's thread copying them (a blob made from bytes in hand costs that thread dearly).
  var blob = function(url) {
    return fetch(url).then(function(r) {
      if (!r.ok) throw new Error(url + ' answered ' + r.status);
      return r.blob();
    });
  };

  var counts = function(b) {
    progress(b.size);
    return b;
  };

  // Files asked for before the module runs; the page takes each once. (The bar moves by a whole file
  // for these: they are small beside the module.) One that failed is asked for again when the page
  // takes it: it was only asked early; until then its failure is nobody's to report.
  var ahead = {};
  first.forEach(function(f) {
    if (f[0] === SITE.wasm) return;
    ahead[f[0]] = blob(f[0]).then(counts);
    ahead[f[0]].catch(function() {});
  });
  // The catalogue of the page's language, which the game reads as it starts.
  ahead[Texts.catalogue] = blob(Texts.catalogue);
  ahead[Texts.catalogue].catch(function() {});
  var module = fetch(SITE.wasm).then(counted);

  // Files named for keeping offline (Module.keep), and the service worker once it looks after the page.
  var kept = new Set();
  var keeper = null;

  // The canvas and its context are made while the files are on their way, in a task of its own, which
  // the game's start would otherwise wait for. (Sized as the game sizes it, in device pixels; if the
  // window changes meanwhile, the game makes them again. Nothing is drawn: a low-latency canvas sends
  // every frame drawn on it to the screen, and its first is dear.)
  setTimeout(function() {
    var canvas = document.getElementById('canvas');
    var ratio = window.devicePixelRatio || 1;
    canvas.width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    canvas.height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    canvas.getContext('2d', {alpha: false, desynchronized: true});
  }, 0);

  window.Module = {
    site: SITE,
    print: function(text) { console.log(text); },
    printErr: function(text) { console.error(text); },
    // Names a file of the site the browser's own record of requests may lack (the picture worker's) to be
    // kept for offline play: told to the service worker once it looks after the page, at once after that.
    keep: function(url) {
      if (kept.has(url)) return;
      kept.add(url);
      if (keeper) keeper.postMessage({keep: [url]});
    },
    // Whether a file is on its way already, asked for by the loader.
    preloaded: function(url) { return url in ahead; },
    // A file of the site, as a blob.
    fetched: function(url) {
      var early = ahead[url];
      if (early) {
        delete ahead[url];
        return early.catch(function(e) {
          console.warn('orbovarn: ' + url + ' is asked for again: ' + e);
          return blob(url).then(counts);
        });
      }
      return blob(url);
    },
    instantiateWasm: function(imports, receive) {
      module.then(function(response) {
        if (WebAssembly.instantiateStreaming && response.headers.get('Content-Type') === 'application/wasm') {
          return WebAssembly.instantiateStreaming(response, imports);
        }
        return response.arrayBuffer().then(function(bytes) { return WebAssembly.instantiate(bytes, imports); });
      }).then(function(result) {
        // The game starts in a task of its own, not in the one that compiled it.
        setTimeout(function() { receive(result.instance, result.module); }, 0);
      }, function(e) {
        fail(kNoConnection, 'the module cannot be loaded: ' + e);
      });
      return {};
    },
    onAbort: function(what) { fail(kNoConnection, 'the game stopped: ' + what); },
    failed: function() { fail(kNoConnection); },
    // The first frame with all its pictures is on the canvas.
    firstFrame: function() {
      document.getElementById('loading').hidden = true;
      if (window.performance && performance.mark) performance.mark('orbovarn-first-frame');
      Controls.start();
      // From now on the site is kept for playing offline (once the page is idle: the first frame's own
      // pictures come first).
      if ('serviceWorker' in navigator && window.isSecureContext) {
        (window.requestIdleCallback || setTimeout)(function() {
          navigator.serviceWorker.register('sw.js').then(function() {
            return navigator.serviceWorker.ready;
          }).then(function(registration) {
            // Once the worker looks after the page, what came before it (the first screens' sharper
            // versions) is kept too.
            var controlled = navigator.serviceWorker.controller ? Promise.resolve() : new Promise(function(done) {
              navigator.serviceWorker.addEventListener('controllerchange', done, {once: true});
            });
            return controlled.then(function() {
              var fetched = performance.getEntriesByType('resource').map(function(e) { return e.name; });
              keeper = registration.active;
              keeper.postMessage({keep: fetched.concat(Array.from(kept))});
            });
          }).catch(function(e) {
            console.warn('orbovarn: the page will need the network next time: ' + e);
          });
        });
      }
    },
    titled: function(title) { Controls.titled(title); },
    ended: function() { Controls.ended(); },
  };

  var script = document.createElement('script');
  script.src = SITE.script[0];
  script.onload = function() { progress(SITE.script[1]); };
  script.onerror = function() { fail(kNoConnection, SITE.script[0] + ' cannot be loaded'); };
  document.body.appendChild(script);
})();
