// The page's side of the web frontend: pictures and fonts fetched as the frames need them, the frame replayed on the canvas, sleeping and waking.
mergeInto(LibraryManager.library, {
  $Page: {
    canvas: null,
    context: null,
    pictures: [],     // by picture index: {name, file, smooth, key, bitmap}, decoded when first drawn
    early: [],        // the first screen's pictures being decoded, as promises
    sharp: null,      // Map by picture index * 4 + scale: {bitmap, bytes, drawn}, decoded when first drawn
    sharpBytes: 0,    // pixels held by the decoded versions
    decoding: 0,      // pictures and versions being fetched and decoded
    missing: 0,       // pictures of the last frame replayed that are not decoded yet
    firstShown: false,  // a frame with all its pictures has been drawn
    frameNumber: 0,   // frames replayed so far: a version remembers the last that drew it
    fonts: [],        // by font file index: {file, url, family, ready, loading}, fetched when first measured
    failures: [],     // what could not be found, one line each
    frame: null,      // a list to draw whole on the next animation frame (see redraw)
    shown: null,      // the list on the canvas
    frameRequested: false,
    wake: null,       // resumes the sleeping game loop
    timer: 0,
    lines: [],        // test entry: command lines not yet read
    lineWaiter: null,
    answered: null,   // resolves the promise of the line being run
    ended: false,     // the game is over
    replayEnded: false,  // a replay has run its last line
    measureContext: null,

    // Draws `list`; with `damage`, a list of [x, y, w, h], only inside those
    // rectangles: the canvas keeps the rest of the frame before.
    replay: function(list, damage) {
      ++Page.frameNumber;
      Page.missing = 0;
      var ctx = Page.context;
      ctx.restore();
      ctx.save();
      if (damage) {
        // Below every clip of the list: its Clip and Clear go back to this.
        ctx.beginPath();
        damage.forEach(function(r) { ctx.rect(r[0], r[1], r[2], r[3]); });
        ctx.clip();
        ctx.save();
      }
      // Whether a rectangle reaches into what is drawn again.
      var touches = function(x, y, w, h) {
        if (!damage) return true;
        for (var d = 0; d < damage.length; ++d) {
          var r = damage[d];
          if (x < r[0] + r[2] && r[0] < x + w && y < r[1] + r[3] && r[1] < y + h) return true;
        }
        return false;
      };
      // Under a clip that misses what is drawn again nothing shows: its commands are passed over, and so is
      // the clip itself (setting a clip is the dearest call of a frame).
      var unseen = false;
      for (var i = 0; i < list.length; ++i) {
        var c = list[i];
        if (c[0] === 1) unseen = !touches(c[1], c[2], c[3], c[4]);
        else if (c[0] === 0) unseen = false;
        if (unseen) continue;
        if ((c[0] === 2 || c[0] === 3) && !touches(c[1], c[2], c[3], c[4])) continue;
        // A text's glyphs may reach past its measured box (slant, a bold outline): a line's height more on each side.
        if (c[0] === 4 && !touches(c[7][0] - c[7][3], c[7][1] - c[7][3], c[7][2] + 2 * c[7][3], 3 * c[7][3])) continue;
        switch (c[0]) {
          case 0:  // clear: the whole canvas, no clip left
            ctx.restore();
            ctx.save();
            ctx.fillStyle = c[1];
            ctx.fillRect(0, 0, Page.canvas.width, Page.canvas.height);
            break;
          case 1:  // clip to a rectangle, in place of the last one
            ctx.restore();
            ctx.save();
            ctx.beginPath();
            ctx.rect(c[1], c[2], c[3], c[4]);
            ctx.clip();
            break;
          case 2:  // fill
            ctx.fillStyle = c[5];
            ctx.fillRect(c[1], c[2], c[3], c[4]);
            break;
          case 3: {  // picture scaled to a rectangle, from the version of scale c[7]
            var p = Page.pictures[c[5]];
            if (!p) break;
            if (!p.bitmap) {
              // Drawn again once it is decoded; one that failed stays out.
              if (!p.failed) {
                ++Page.missing;
                p.wanted = Page.frameNumber;
                Page.decodePicture(p);
              }
              break;
            }
            // A bitmap's key colour is clear in its files: drawn without its
            // see-through, it shows its key-coloured background.
            if (!c[6] && p.key) {
              ctx.fillStyle = p.key;
              ctx.fillRect(c[1], c[2], c[3], c[4]);
            }
            var sharp = c[7] > 1 ? Page.sharpVersion(c[5], c[7]) : null;
            if (sharp) {
              // Real alpha, premultiplied, so smoothing leaves no fringe.
              ctx.imageSmoothingEnabled = true;
              ctx.imageSmoothingQuality = 'high';
              ctx.drawImage(sharp, c[1], c[2], c[3], c[4]);
            } else {
              // Also while the version is still being decoded.
              ctx.imageSmoothingEnabled = p.smooth;
              ctx.imageSmoothingQuality = 'low';
              ctx.drawImage(p.bitmap, c[1], c[2], c[3], c[4]);
            }
            break;
          }
          case 4:  // text at its baseline, emboldened by an outline of c[6] pixels
            ctx.font = c[4];
            ctx.fillStyle = c[5];
            ctx.fillText(c[1], c[2], c[3]);
            if (c[6] > 0) {
              ctx.strokeStyle = c[5];
              ctx.lineWidth = c[6];
              ctx.lineJoin = 'round';
              ctx.strokeText(c[1], c[2], c[3]);
            }
            break;
        }
      }
      if (damage) ctx.restore();
      Page.letGo();
    },

    // A file of the site as a decoded picture. The loader's early files are taken from it; the others
    // are fetched and decoded by a worker, so neither the request (several milliseconds of the page's
    // thread on a phone) nor the decode holds up the game.
    bitmap: function(url, options) {
      if (!Module['preloaded'](url) && Page.startWorker()) {
        var absolute = new URL(url, location.href).href;
        return new Promise(function(resolve, reject) {
          var id = ++Page.workerJobCount;
          Page.workerJobs.set(id, {url: url, options: options, resolve: resolve, reject: reject});
          Page.worker.postMessage({id: id, url: absolute, options: options});
        }).then(function(bitmap) {
          // The worker's requests may pass the service worker by (it may have started before the service
          // worker looked after the page): the file is named to be kept for offline play.
          Module['keep'](absolute);
          return bitmap;
        });
      }
      return Page.bitmapHere(url, options);
    },
    // The same on the page's own thread.
    bitmapHere: function(url, options) {
      return Module['fetched'](url).then(function(blob) { return createImageBitmap(blob, options); });
    },
    worker: null,        // false where none can be started
    workerJobs: null,    // by job number: what it asked and how to answer it
    workerJobCount: 0,

    // The worker's own code, run from a blob. A failure keeps its kind: a TypeError is the network's.
    workerMain: function() {
      self.onmessage = function(e) {
        var job = e.data;
        fetch(job.url).then(function(r) {
          if (!r.ok) throw new Error(job.url + ' answered ' + r.status);
          return r.blob();
        }).then(function(blob) {
          return createImageBitmap(blob, job.options);
        }).then(function(bitmap) {
          self.postMessage({id: job.id, bitmap: bitmap}, [bitmap]);
        }, function(error) {
          self.postMessage({id: job.id, failure: String(error && error.message || error),
                            network: error instanceof TypeError});
        });
      };
    },

    startWorker: function() {
      if (Page.worker === null) {
        try {
          var source = new Blob(['(' + Page.workerMain.toString() + ')();'], {type: 'text/javascript'});
          Page.worker = new Worker(URL.createObjectURL(source));
          Page.workerJobs = new Map();
          Page.worker.onmessage = function(e) {
            var job = Page.workerJobs.get(e.data.id);
            Page.workerJobs.delete(e.data.id);
            if (e.data.bitmap) job.resolve(e.data.bitmap);
            else job.reject(e.data.network ? new TypeError(e.data.failure) : new Error(e.data.failure));
          };
          // A worker that cannot run (a host's policy may forbid one made from a blob) hands its jobs,
          // and all later ones, to the page's own thread.
          Page.worker.onerror = function(e) {
            e.preventDefault();
            console.warn('orbovarn: pictures are decoded on the page\'s thread: ' + (e.message || 'no worker'));
            Page.worker.terminate();
            Page.worker = false;
            Page.workerJobs.forEach(function(job) {
              Page.bitmapHere(job.url, job.options).then(job.resolve, job.reject);
            });
            Page.workerJobs.clear();
          };
        } catch (e) {
          Page.worker = false;
        }
      }
      return Page.worker;
    },

    // Fetches a picture's own file and has the browser decode it. (With the default options only: asked
    // to skip colour conversion, the browser decodes on the page's thread. The site's pictures carry no
    // colour profile, so their pixels are the same either way.)
    decodePicture: function(p) {
      if (p.decoding) return null;
      p.decoding = true;
      ++Page.decoding;
      return Page.bitmap(p.file).then(function(bitmap) {
        p.bitmap = bitmap;
      }).catch(function(e) {
        p.failed = true;
        console.error('orbovarn: picture ' + p.name + ' cannot be loaded: ' + e);
      }).then(function() {
        --Page.decoding;
        // A frame left it out, and frames drawn since only where they changed may not have reached it:
        // the frame on the canvas is drawn whole. One decoded ahead is drawn when a frame first shows it.
        if (p.wanted) {
          p.wanted = 0;
          Page.redraw();
        }
      });
    },

    // Once the first frame shows, the pictures of the other screens are fetched
    // and decoded one by one while the page is idle, so a screen shows whole
    // when it opens.
    decodeTheRest: function() {
      var next = 0;
      var step = function() {
        while (next < Page.pictures.length && (Page.pictures[next].bitmap || Page.pictures[next].decoding)) ++next;
        if (next >= Page.pictures.length || Page.ended) return;
        Page.decodePicture(Page.pictures[next]);
        Page.idle(step);
      };
      Page.idle(step);
    },

    idle: function(f) {
      if (window.requestIdleCallback) requestIdleCallback(f, {timeout: 1000}); else setTimeout(f, 50);
    },

    // The version of picture `index` `scale` times as large, or null until it is
    // decoded (or when it cannot be); the first call starts decoding it.
    sharpVersion: function(index, scale) {
      var id = index * 4 + scale;
      var v = Page.sharp.get(id);
      if (!v) {
        var file = (Module['site']['sharp'][Page.pictures[index].name] || [])[scale - 2];
        if (!file) return null;
        v = {bitmap: null, bytes: 0, drawn: 0};
        Page.sharp.set(id, v);
        Page.decode(index, scale, file, v);
      }
      v.drawn = Page.frameNumber;
      return v.bitmap;
    },

    decode: function(index, scale, file, v) {
      var p = Page.pictures[index];
      ++Page.decoding;
      Page.bitmap(file, {premultiplyAlpha: 'premultiply'}).then(function(bitmap) {
        if (bitmap.width !== p.bitmap.width * scale || bitmap.height !== p.bitmap.height * scale) {
          bitmap.close();
          throw 'it is ' + bitmap.width + 'x' + bitmap.height;
        }
        v.bitmap = bitmap;
        v.bytes = bitmap.width * bitmap.height * 4;
        Page.sharpBytes += v.bytes;
      }).catch(function(e) {
        // The entry stays empty: the picture's own pixels are drawn from now on. Without the network
        // (offline, a version no frame wanted while online) that is how the page plays: said, not as an
        // error; a file that came wrong is one.
        var say = e instanceof TypeError ? console.warn : console.error;
        say('orbovarn: the ' + scale + 'x version of ' + p.name + ' cannot be used: ' + e);
      }).then(function() {
        --Page.decoding;
        Page.redraw();
      });
    },

    // The frame on the canvas again, whole, with the pictures and versions decoded since (or the newer
    // frame on its way, whole too).
    redraw: function() {
      if (Page.ended || !Page.shown) return;
      if (!Page.frame) Page.frame = Page.shown;
      Page.frameDamage = null;
      if (!Page.frameRequested) {
        Page.frameRequested = true;
        requestAnimationFrame(Page.draw);
      }
    },

    // Past the budget, the versions drawn longest ago are let go (never the
    // frame's own): a screen revisited decodes them again.
    letGo: function() {
      if (Page.sharpBytes <= Page.kSharpBudget) return;
      var held = [];
      Page.sharp.forEach(function(v, id) {
        if (v.bitmap && v.drawn !== Page.frameNumber) held.push([v.drawn, id]);
      });
      held.sort(function(a, b) { return a[0] - b[0]; });
      for (var i = 0; i < held.length && Page.sharpBytes > Page.kSharpBudget; ++i) {
        var v = Page.sharp.get(held[i][1]);
        v.bitmap.close();
        Page.sharpBytes -= v.bytes;
        Page.sharp.delete(held[i][1]);
      }
    },
    // A screen's own versions take up to about 40 MB (a background at 2x is 30).
    kSharpBudget: 96 << 20,

    draw: function() {
      Page.frameRequested = false;
      if (Page.frame) {
        // A canvas just resized has lost its pixels: drawn whole.
        Page.replay(Page.frame, Page.resized ? null : Page.frameDamage);
        Page.shown = Page.frame;
        Page.resized = false;
      }
      Page.frame = null;
      Page.frameDamage = null;
      if (!Page.firstShown && Page.shown && Page.missing === 0) {
        Page.firstShown = true;
        if (Module['firstFrame']) Module['firstFrame']();
        Page.decodeTheRest();
      }
    },

    colour: function(r, g, b) {
      return 'rgb(' + r + ',' + g + ',' + b + ')';
    },

    font: function(file, size) {
      return size + 'px ' + Page.fonts[file].family;
    },

    // Fetches font file `index` and adds it to the document; resolves once
    // texts can be measured in it (in a stand-in face if it failed).
    loadFont: function(index) {
      var f = Page.fonts[index];
      if (!f.loading) {
        f.loading = Module['fetched'](f.url).then(function(blob) {
          return blob.arrayBuffer();
        }).then(function(bytes) {
          return new FontFace(f.family, bytes).load();
        }).then(function(face) {
          document.fonts.add(face);
        }, function(e) {
          console.error('orbovarn: font ' + f.file + ' cannot be loaded: ' + e);
          // Later on a stand-in face does; the first frame is not drawn without its own.
          if (!Page.firstShown && Module['failed']) Module['failed']();
        }).then(function() {
          f.ready = true;
        });
      }
      return f.loading;
    },

    start: function() {
      Page.canvas = document.getElementById('canvas');
      Page.sharp = new Map();
      Page.measureContext = document.createElement('canvas').getContext('2d');
      Page.fit();
      window.addEventListener('resize', Page.refit);
      Page.followRatio();
      // Tests and the record's link: the record so far, replayable as it stands.
      Module['recordText'] = function() { return UTF8ToString(Module['_web_record_text']()); };
      // Tests: a replay has run its last line.
      Module['replayEnded'] = function() { return Page.replayEnded; };
      // The on-screen arrow pad: a button held is a key held, a tap a key press.
      Module['keyDown'] = function(code) { Module['_web_key_down'](code); };
      Module['keyUp'] = function(code) { Module['_web_key_up'](code); };
      Module['pressKey'] = function(code) { Module['_web_press_key'](code); };
      window.addEventListener('dragover', function(e) { e.preventDefault(); });
      window.addEventListener('drop', Page.takeDrop);
      // Keys go to the canvas from the first click on.
      Page.canvas.addEventListener('mousedown', function() { Page.canvas.focus(); });
      Page.canvas.focus();
      // Tests: where the texts of the frame shown lie, as [x, y, width, height] boxes.
      Module['textBoxes'] = function() {
        return (Page.shown || []).filter(function(c) { return c[0] === 4; }).map(function(c) { return c[7]; });
      };
      // Tests: the pictures of the frame shown, with the scale of the version each wants.
      Module['pictureBoxes'] = function() {
        return (Page.shown || []).filter(function(c) { return c[0] === 3; }).map(function(c) {
          return {name: Page.pictures[c[5]].name, rect: [c[1], c[2], c[3], c[4]], keyed: !!c[6], scale: c[7]};
        });
      };
      // Tests: the frame on the canvas drawn again whole, at once.
      Module['redrawWhole'] = function() {
        if (!Page.shown) return;
        Page.frame = Page.shown;
        Page.frameDamage = null;
        Page.draw();
      };
      // Tests: no picture or version is being decoded and no frame waits to be drawn.
      Module['settled'] = function() { return Page.decoding === 0 && !Page.frameRequested; };
      // Test entry: runs one command line; resolves with what it printed (null once the game has ended).
      Module['command'] = function(line) {
        return new Promise(function(resolve) {
          if (Page.ended) return resolve(null);
          Page.lines.push({line: line, answered: resolve});
          if (Page.lineWaiter) {
            var give = Page.lineWaiter;
            Page.lineWaiter = null;
            give();
          }
        });
      };
    },

    // The canvas has a pixel per device pixel of the box the page gives it (the
    // window, less the touch pad's strip), so the picture is crisp on dense screens.
    fit: function() {
      var ratio = window.devicePixelRatio || 1;
      var w = Math.max(1, Math.round(Page.canvas.clientWidth * ratio));
      var h = Math.max(1, Math.round(Page.canvas.clientHeight * ratio));
      // Setting a canvas's size, even to the one it has, makes its pixels anew.
      var resize = Page.canvas.width !== w || Page.canvas.height !== h;
      if (resize) {
        Page.canvas.width = w;
        Page.canvas.height = h;
      }
      if (resize || !Page.context) {
        Page.resized = true;
        Page.context = Page.canvas.getContext('2d', {alpha: false, desynchronized: true});
        Page.context.save();
      }
    },

    refit: function() {
      Page.fit();
      Page.wakeUp();
    },

    // Browser zoom or another monitor changes the ratio, often with no resize.
    followRatio: function() {
      var query = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
      query.addEventListener('change', function() {
        Page.refit();
        Page.followRatio();
      }, {once: true});
    },

    // A line of text over the page's top edge, for what the page must tell the player.
    say: function(text) {
      var note = document.getElementById('orbovarn-note') || document.createElement('div');
      note.id = 'orbovarn-note';
      note.setAttribute('role', 'status');
      note.style.cssText = 'position:fixed;top:0;left:0;right:0;padding:6px;background:#222;color:#ffa;' +
                           'font:14px sans-serif;text-align:center;z-index:2';
      note.textContent = text;
      document.body.appendChild(note);
    },

    // The link that saves the record so far; made prominent when the game has ended.
    offerRecord: function(ended) {
      var link = document.getElementById('orbovarn-record');
      if (!link) {
        link = document.createElement('a');
        link.id = 'orbovarn-record';
        link.href = '#';
        link.download = 'orbovarn.rec';
        link.addEventListener('click', function(e) {
          var blob = new Blob([Module['recordText']()], {type: 'text/plain'});
          link.href = URL.createObjectURL(blob);
          setTimeout(function() { URL.revokeObjectURL(link.href); link.href = '#'; }, 1000);
        });
        document.body.appendChild(link);
      }
      link.textContent = ended ? Texts.tr('Игра окончена: скачать запись') : Texts.tr('Скачать запись игры');
      link.style.cssText = 'position:fixed;top:4px;right:8px;z-index:2;color:#ffa;font:' +
                           (ended ? '20px' : '12px') + ' sans-serif';
    },

    // A record dropped on the page is replayed in a fresh game.
    takeDrop: function(e) {
      e.preventDefault();
      var file = e.dataTransfer && e.dataTransfer.files[0];
      if (!file) return;
      file.text().then(function(text) {
        sessionStorage.setItem('orbovarn-replay', text);
        location.search = '?replay=dropped';
      });
    },

    wakeUp: function() {
      if (!Page.wake) return;
      var wake = Page.wake;
      Page.wake = null;
      clearTimeout(Page.timer);
      wake();
    },
  },

  web_start__deps: ['$Page'],
  web_start: function() {
    Page.start();
  },

  // A picture of the catalogue: where its file lies on the site (Module.site,
  // written into the page by tools/web-site.py); fetched when first drawn.
  web_add_picture__deps: ['$Page'],
  web_add_picture: function(index, name, nameLength, jpeg) {
    name = UTF8ToString(name, nameLength);
    // Photos are smoothed when scaled; the bitmaps keep hard pixels and have a key colour.
    Page.pictures[index] = {name: name, file: Module['site']['pictures'][name], smooth: !!jpeg,
                            key: Module['site']['keys'][name] || null, bitmap: null};
    if (!Page.pictures[index].file) Page.failures.push('picture ' + name + ' is not on the site');
    // The first screen's pictures, on their way since the page opened, are decoded at once: the game
    // waits for them before its first frame (web_first_pictures), which is then drawn once, whole.
    else if (Module['preloaded'](Page.pictures[index].file)) Page.early.push(Page.decodePicture(Page.pictures[index]));
  },

  // Sleeps until the first screen's pictures are decoded (or have failed).
  web_first_pictures__deps: ['$Page'],
  web_first_pictures: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      Promise.all(Page.early).then(function() { wakeUp(0); });
    });
  },

  // A font file (named as on the desktop, e.g. DejaVuSans.ttf) as a face of its
  // own, named after its index; fetched when a text is first measured in it.
  web_add_font__deps: ['$Page'],
  web_add_font: function(index, file, fileLength) {
    file = UTF8ToString(file, fileLength);
    var url = Module['site']['fonts'][file.replace(/\.[^.]*$/, '')];
    Page.fonts[index] = {file: file, url: url, family: 'orbovarn-font-' + index, ready: false, loading: null};
    if (!url) Page.failures.push('font ' + file + ' is not on the site');
  },

  // Returns the number of pictures and fonts the site lacks, each named on the console.
  web_count_missing__deps: ['$Page'],
  web_count_missing: function() {
    Page.failures.forEach(function(f) { console.error('orbovarn: ' + f); });
    if (Page.failures.length && Module['failed']) Module['failed']();
    return Page.failures.length;
  },

  // Sleeps while the font is fetched the first time a text is measured in it.
  web_text_width__deps: ['$Page'],
  web_text_width: function(text, length, file, size) {
    var measure = function() {
      var ctx = Page.measureContext;
      ctx.font = Page.font(file, size);
      return ctx.measureText(UTF8ToString(text, length)).width;
    };
    if (Page.fonts[file].ready && Asyncify.state === Asyncify.State.Normal) return measure();
    return Asyncify.handleSleep(function(wakeUp) {
      Page.loadFont(file).then(function() { wakeUp(measure()); });
    });
  },

  // The page was opened as ...?commands: the test entry.
  web_command_entry: function() {
    return new URLSearchParams(location.search).has('commands') ? 1 : 0;
  },

  // The game is over: nothing more is drawn.
  web_ended__deps: ['$Page'],
  web_ended: function() {
    // Lines sent to the test entry after the end are never run.
    Page.ended = true;
    if (document.getElementById('orbovarn-record')) Page.offerRecord(true);
    Page.lines.forEach(function(l) { l.answered(null); });
    Page.lines = [];
    document.title = 'orbovarn';
    if (Module['ended']) Module['ended']();
    var ctx = Page.context;
    ctx.restore();
    ctx.save();
    ctx.fillStyle = 'black';
    ctx.fillRect(0, 0, Page.canvas.width, Page.canvas.height);
  },

  web_output_width__deps: ['$Page'],
  web_output_width: function() { return Page.canvas.width; },
  web_output_height__deps: ['$Page'],
  web_output_height: function() { return Page.canvas.height; },

  web_set_title: function(text, length) {
    var title = UTF8ToString(text, length);
    if (document.title === title) return;
    document.title = title;
    if (Module['titled']) Module['titled'](title);
  },

  // A frame is recorded command by command, then drawn at once. (Not on the next animation frame: the canvas
  // is a low-latency one, which shows what is drawn on it without the page's own frame, and that frame, run
  // for every picture of a fight, cost the page's thread a third of its time there.)
  web_begin_frame__deps: ['$Page'],
  web_begin_frame: function() { Page.building = []; Page.buildingDamage = []; },
  // Where the frame being built differs from the one presented before it.
  web_damage__deps: ['$Page'],
  web_damage: function(x, y, w, h) { Page.buildingDamage.push([x, y, w, h]); },
  web_clear__deps: ['$Page'],
  web_clear: function(r, g, b) { Page.building.push([0, Page.colour(r, g, b)]); },
  web_clip__deps: ['$Page'],
  web_clip: function(x, y, w, h) { Page.building.push([1, x, y, w, h]); },
  web_fill__deps: ['$Page'],
  web_fill: function(x, y, w, h, r, g, b) { Page.building.push([2, x, y, w, h, Page.colour(r, g, b)]); },
  web_picture__deps: ['$Page'],
  web_picture: function(x, y, w, h, index, keyed, scale) { Page.building.push([3, x, y, w, h, index, keyed, scale]); },
  web_text__deps: ['$Page'],
  web_text: function(text, length, x, baseline, file, size, embolden, r, g, b, top, width, height) {
    Page.building.push([4, UTF8ToString(text, length), x, baseline, Page.font(file, size), Page.colour(r, g, b), embolden,
                        [x, top, width, height]]);
  },
  web_end_frame__deps: ['$Page'],
  web_end_frame: function(partial) {
    var damage = partial ? Page.buildingDamage : null;
    // A frame that replaces one not yet drawn (a whole redraw waiting for its animation frame) must also
    // mend where that one differed.
    if (Page.frame) damage = damage && Page.frameDamage ? Page.frameDamage.concat(damage) : null;
    Page.frame = Page.building;
    Page.frameDamage = damage;
    Page.building = null;
    Page.draw();
  },

  // Sleeps until the browser has run what waits: a new task goes on from here.
  web_yield: function() {
    return Asyncify.handleSleep(function(wakeUp) { setTimeout(wakeUp, 0); });
  },

  // Sleeps until an input event or a resize wakes the loop, or `ms` pass (never, when negative).
  web_sleep__deps: ['$Page'],
  web_sleep: function(ms) {
    return Asyncify.handleSleep(function(wakeUp) {
      Page.wake = wakeUp;
      if (ms >= 0) Page.timer = setTimeout(Page.wakeUp, ms);
    });
  },

  // Called from the input callbacks: the loop has an event to handle.
  web_wake__deps: ['$Page'],
  web_wake: function() {
    // Not from inside the callback: the loop resumes once the browser's event is done.
    setTimeout(Page.wakeUp, 0);
  },

  // The page was opened as ...?record: the game is recorded as it is played
  // (1), with the whole state written before every input for ?record=checks (2).
  web_record_requested__deps: ['$Page'],
  web_record_requested: function() {
    var how = new URLSearchParams(location.search).get('record');
    if (how === null) return 0;
    Page.offerRecord(false);
    return how === 'checks' ? 2 : 1;
  },

  // The record to replay, as a new C string the caller frees, or 0: the file
  // at ?replay=URL, or one dropped on the page (kept for the reload it makes).
  web_replay_text__deps: ['$Page'],
  // The page's language (texts.js chose it), and every language the site has a catalogue of, one a line.
  web_language: function() {
    var size = lengthBytesUTF8(Texts.language) + 1;
    var p = _malloc(size);
    stringToUTF8(Texts.language, p, size);
    return p;
  },
  web_languages: function() {
    var names = Object.keys(Module.site.catalogues).join('\n');
    var size = lengthBytesUTF8(names) + 1;
    var p = _malloc(size);
    stringToUTF8(names, p, size);
    return p;
  },
  // The catalogue of a language as text (the loader fetched the page's own already), or null when it cannot
  // be had; the game then speaks its own language, and the console says why.
  web_catalogue_text: function(language) {
    var code = UTF8ToString(language);
    return Asyncify.handleSleep(function(wakeUp) {
      var url = Module.site.catalogues[code];
      if (!url) return wakeUp(0);
      Module.fetched(url).then(function(blob) { return blob.text(); }).then(function(text) {
        var size = lengthBytesUTF8(text) + 1;
        var p = _malloc(size);
        stringToUTF8(text, p, size);
        wakeUp(p);
      }, function(e) {
        console.warn('orbovarn: the texts of ' + code + ' cannot be loaded: ' + e);
        wakeUp(0);
      });
    });
  },
  // The player's settings, kept by the browser as the desktop keeps its settings file.
  web_settings_text: function() {
    var text = '';
    try {
      text = localStorage.getItem('orbovarn-settings') || '';
    } catch (e) {
      console.warn('orbovarn: the settings cannot be read: ' + e);
    }
    var size = lengthBytesUTF8(text) + 1;
    var p = _malloc(size);
    stringToUTF8(text, p, size);
    return p;
  },
  // Settings that are no settings are kept under a key of their own, never lost.
  web_set_settings_aside: function() {
    try {
      var bad = localStorage.getItem('orbovarn-settings');
      localStorage.setItem('orbovarn-settings.bad-' + new Date().toISOString().replace(/[-:.]/g, ''), bad);
      localStorage.removeItem('orbovarn-settings');
    } catch (e) {
      console.warn('orbovarn: the settings cannot be set aside: ' + e);
    }
  },
  web_save_settings: function(text, length) {
    try {
      localStorage.setItem('orbovarn-settings', UTF8ToString(text, length));
      return 1;
    } catch (e) {
      console.warn('orbovarn: the settings cannot be kept: ' + e);
      return 0;
    }
  },
  web_replay_text: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      var give = function(text) {
        if (text === null) return wakeUp(0);
        var size = lengthBytesUTF8(text) + 1;
        var p = _malloc(size);
        stringToUTF8(text, p, size);
        wakeUp(p);
      };
      var url = new URLSearchParams(location.search).get('replay');
      var dropped = sessionStorage.getItem('orbovarn-replay');
      if (url === null) return give(null);
      if (url === '' || url === 'dropped') {
        sessionStorage.removeItem('orbovarn-replay');
        return give(dropped);
      }
      fetch(url).then(function(r) {
        if (!r.ok) throw new Error('HTTP ' + r.status);
        return r.text();
      }).then(give, function(e) {
        Page.say(Texts.tr('Запись не загружена:') + ' ' + url + ' (' + e.message + ')');
        give(null);
      });
    });
  },

  web_replay_failed__deps: ['$Page'],
  web_replay_failed: function(text, length) {
    Page.say(Texts.tr('Запись не воспроизводится:') + ' ' + UTF8ToString(text, length));
  },

  // The record's last line has run: the game is the player's from here.
  web_replay_ended__deps: ['$Page'],
  web_replay_ended: function() {
    Page.replayEnded = true;
  },

  // A pointing hand over what takes a click.
  web_set_cursor__deps: ['$Page'],
  web_set_cursor: function(hand) {
    Page.canvas.style.cursor = hand ? 'pointer' : '';
  },

  // Test entry: the next command line, as a new C string the caller frees.
  web_next_line__deps: ['$Page'],
  web_next_line: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      var give = function() {
        var next = Page.lines.shift();
        Page.answered = next.answered;
        var line = next.line;
        var size = lengthBytesUTF8(line) + 1;
        var p = _malloc(size);
        stringToUTF8(line, p, size);
        wakeUp(p);
      };
      if (Page.lines.length) {
        setTimeout(give, 0);
      } else {
        Page.lineWaiter = give;
      }
    });
  },

  // Test entry: the answers printed since the last line, handed to whoever sent it.
  web_answer__deps: ['$Page'],
  web_answer: function(text, length) {
    var answered = Page.answered;
    Page.answered = null;
    if (answered) answered(UTF8ToString(text, length));
  },
});
