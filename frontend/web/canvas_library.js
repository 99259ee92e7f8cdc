// The page's side of the web frontend: pictures and fonts from the module's memory, the frame replayed on the canvas, sleeping and waking.
mergeInto(LibraryManager.library, {
  $Page: {
    canvas: null,
    context: null,
    pictures: [],     // by picture index: {name, plain, keyed, key, smooth}
    sharpFiles: [],   // by picture index and scale: [address, length] of the embedded PNG file
    sharp: null,      // Map by picture index * 4 + scale: {bitmap, bytes, drawn}, decoded when first drawn
    sharpBytes: 0,    // pixels held by the decoded versions
    decoding: 0,      // versions being decoded
    frameNumber: 0,   // frames replayed so far: a version remembers the last that drew it
    fontNames: [],    // by font file index: the FontFace family that holds the file
    loading: [],      // promises still running from web_add_*
    failures: [],     // what could not be loaded, one line each
    frame: null,      // the newest list, waiting for the next animation frame
    shown: null,      // the list on the canvas
    frameRequested: false,
    wake: null,       // resumes the sleeping game loop
    timer: 0,
    lines: [],        // test entry: command lines not yet read
    lineWaiter: null,
    answered: null,   // resolves the promise of the line being run
    ended: false,     // the game is over
    measureContext: null,

    replay: function(list) {
      ++Page.frameNumber;
      var ctx = Page.context;
      ctx.restore();
      ctx.save();
      for (var i = 0; i < list.length; ++i) {
        var c = list[i];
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
            var sharp = c[7] > 1 ? Page.sharpVersion(c[5], c[7]) : null;
            if (sharp) {
              // Real alpha, premultiplied, so smoothing leaves no fringe; a bitmap
              // drawn without its see-through keeps its key-coloured background.
              if (!c[6] && !p.smooth) {
                ctx.fillStyle = p.key;
                ctx.fillRect(c[1], c[2], c[3], c[4]);
              }
              ctx.imageSmoothingEnabled = true;
              ctx.imageSmoothingQuality = 'high';
              ctx.drawImage(sharp, c[1], c[2], c[3], c[4]);
            } else {
              // Also while the version is still being decoded.
              ctx.imageSmoothingEnabled = p.smooth;
              ctx.imageSmoothingQuality = 'low';
              ctx.drawImage(c[6] ? p.keyed : p.plain, c[1], c[2], c[3], c[4]);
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
      Page.letGo();
    },

    // The version of picture `index` `scale` times as large, or null until it is
    // decoded (or when it cannot be); the first call starts decoding it.
    sharpVersion: function(index, scale) {
      var id = index * 4 + scale;
      var v = Page.sharp.get(id);
      if (!v) {
        var file = (Page.sharpFiles[index] || [])[scale];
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
      var blob = new Blob([HEAPU8.slice(file[0], file[0] + file[1])], {type: 'image/png'});
      ++Page.decoding;
      createImageBitmap(blob, {colorSpaceConversion: 'none', premultiplyAlpha: 'premultiply'}).then(function(bitmap) {
        if (bitmap.width !== p.plain.width * scale || bitmap.height !== p.plain.height * scale) {
          bitmap.close();
          throw 'it is ' + bitmap.width + 'x' + bitmap.height;
        }
        v.bitmap = bitmap;
        v.bytes = bitmap.width * bitmap.height * 4;
        Page.sharpBytes += v.bytes;
      }).catch(function(e) {
        // The entry stays empty: the picture's own pixels are drawn from now on.
        console.error('orbovarn: the ' + scale + 'x version of ' + p.name + ' cannot be used: ' + e);
      }).then(function() {
        --Page.decoding;
        Page.redraw();
      });
    },

    // The frame on the canvas again, with the versions decoded since.
    redraw: function() {
      if (Page.ended || !Page.shown || Page.frame) return;  // a newer frame is on its way
      Page.frame = Page.shown;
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
        Page.replay(Page.frame);
        Page.shown = Page.frame;
      }
      Page.frame = null;
    },

    colour: function(r, g, b) {
      return 'rgb(' + r + ',' + g + ',' + b + ')';
    },

    font: function(file, size) {
      return size + 'px ' + Page.fontNames[file];
    },

    // Every pixel of the key colour (the bottom-left pixel's) made clear, once,
    // after decoding: the keyed picture and its key colour.
    keyed: function(bitmap) {
      var canvas = document.createElement('canvas');
      canvas.width = bitmap.width;
      canvas.height = bitmap.height;
      var ctx = canvas.getContext('2d', {willReadFrequently: true});
      ctx.drawImage(bitmap, 0, 0);
      if (bitmap.width === 0 || bitmap.height === 0) return {keyed: canvas, key: 'black'};
      var image = ctx.getImageData(0, 0, bitmap.width, bitmap.height);
      var d = image.data;
      var k = (bitmap.height - 1) * bitmap.width * 4;
      var r = d[k], g = d[k + 1], b = d[k + 2];
      for (var i = 0; i < d.length; i += 4) {
        if (d[i] === r && d[i + 1] === g && d[i + 2] === b) d[i + 3] = 0;
      }
      ctx.putImageData(image, 0, 0);
      return {keyed: canvas, key: Page.colour(r, g, b)};
    },

    start: function() {
      Page.canvas = document.getElementById('canvas');
      Page.sharp = new Map();
      Page.context = Page.canvas.getContext('2d', {alpha: false});
      Page.context.save();
      Page.measureContext = document.createElement('canvas').getContext('2d');
      Page.fit();
      window.addEventListener('resize', Page.refit);
      Page.followRatio();
      // Tests and the record's link: the record so far, replayable as it stands.
      Module['recordText'] = function() { return UTF8ToString(Module['_web_record_text']()); };
      // The on-screen arrow pad: a press is a key press.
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
      // Tests: no version is being decoded and no frame waits to be drawn.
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

    // The canvas fills the window in device pixels, so the picture is crisp on dense screens.
    fit: function() {
      var ratio = window.devicePixelRatio || 1;
      var w = Math.max(1, Math.round(window.innerWidth * ratio));
      var h = Math.max(1, Math.round(window.innerHeight * ratio));
      if (Page.canvas.width !== w || Page.canvas.height !== h) {
        Page.canvas.width = w;
        Page.canvas.height = h;
        Page.context = Page.canvas.getContext('2d', {alpha: false});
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
      link.textContent = ended ? 'Игра окончена: скачать запись' : 'Скачать запись игры';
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

  // A picture's file bytes, decoded by the browser.
  web_add_picture__deps: ['$Page'],
  web_add_picture: function(index, name, nameLength, jpeg, bytes, length) {
    name = UTF8ToString(name, nameLength);
    var blob = new Blob([HEAPU8.slice(bytes, bytes + length)], {type: jpeg ? 'image/jpeg' : 'image/bmp'});
    Page.loading.push(createImageBitmap(blob, {colorSpaceConversion: 'none', premultiplyAlpha: 'none'})
      .then(function(bitmap) {
        // Photos are smoothed when scaled and never keyed; the small bitmaps keep hard pixels.
        var keyed = jpeg ? {keyed: bitmap, key: 'black'} : Page.keyed(bitmap);
        Page.pictures[index] = {name: name, plain: bitmap, keyed: keyed.keyed, key: keyed.key, smooth: !!jpeg};
      }, function(e) {
        Page.failures.push('picture ' + name + ' cannot be decoded: ' + e);
      }));
  },

  // Where the PNG file of a picture's version `scale` times as large lies in
  // the module's memory; it is decoded only once drawn at that scale.
  web_add_sharp__deps: ['$Page'],
  web_add_sharp: function(index, scale, bytes, length) {
    (Page.sharpFiles[index] = Page.sharpFiles[index] || [])[scale] = [bytes, length];
  },

  // A font file as a face of its own, named after its index.
  web_add_font__deps: ['$Page'],
  web_add_font: function(index, bytes, length) {
    var name = 'orbovarn-font-' + index;
    Page.fontNames[index] = name;
    var face = new FontFace(name, HEAPU8.slice(bytes, bytes + length));
    Page.loading.push(face.load().then(function(f) {
      document.fonts.add(f);
    }, function(e) {
      Page.failures.push('font ' + index + ' cannot be loaded: ' + e);
    }));
  },

  // Sleeps until every picture and font is ready; returns the number that failed.
  web_wait_loaded__deps: ['$Page'],
  web_wait_loaded: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      Promise.all(Page.loading).then(function() {
        Page.loading = [];
        Page.failures.forEach(function(f) { console.error('orbovarn: ' + f); });
        wakeUp(Page.failures.length);
      });
    });
  },

  web_text_width__deps: ['$Page'],
  web_text_width: function(text, length, file, size) {
    var ctx = Page.measureContext;
    ctx.font = Page.font(file, size);
    return ctx.measureText(UTF8ToString(text, length)).width;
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
    if (document.title !== title) document.title = title;
  },

  // A frame is recorded command by command, then shown on the next animation frame
  // (or at once, for the test entry, whose screenshots follow each command).
  web_begin_frame__deps: ['$Page'],
  web_begin_frame: function() { Page.building = []; },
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
  web_end_frame: function(now) {
    Page.frame = Page.building;
    Page.building = null;
    if (now) {
      Page.draw();
    } else if (!Page.frameRequested) {
      Page.frameRequested = true;
      requestAnimationFrame(Page.draw);
    }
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

  // The page was opened as ...?record: the game is recorded as it is played.
  web_record_requested__deps: ['$Page'],
  web_record_requested: function() {
    if (!new URLSearchParams(location.search).has('record')) return 0;
    Page.offerRecord(false);
    return 1;
  },

  // The record to replay, as a new C string the caller frees, or 0: the file
  // at ?replay=URL, or one dropped on the page (kept for the reload it makes).
  web_replay_text__deps: ['$Page'],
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
        Page.say('Запись не загружена: ' + url + ' (' + e.message + ')');
        give(null);
      });
    });
  },

  web_replay_failed__deps: ['$Page'],
  web_replay_failed: function(text, length) {
    Page.say('Запись не воспроизводится: ' + UTF8ToString(text, length));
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
