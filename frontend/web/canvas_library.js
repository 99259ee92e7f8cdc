// The page's side of the web frontend: pictures and fonts from the module's memory, the frame replayed on the canvas, sleeping and waking.
mergeInto(LibraryManager.library, {
  $Page: {
    canvas: null,
    context: null,
    pictures: [],     // by picture index: {plain, keyed, smooth}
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
          case 3: {  // picture scaled to a rectangle
            var p = Page.pictures[c[5]];
            if (!p) break;
            ctx.imageSmoothingEnabled = p.smooth;
            ctx.drawImage(c[6] ? p.keyed : p.plain, c[1], c[2], c[3], c[4]);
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
    },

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

    // Every pixel of the key colour (the bottom-left pixel's) made clear, once, after decoding.
    keyed: function(bitmap) {
      var canvas = document.createElement('canvas');
      canvas.width = bitmap.width;
      canvas.height = bitmap.height;
      var ctx = canvas.getContext('2d', {willReadFrequently: true});
      ctx.drawImage(bitmap, 0, 0);
      if (bitmap.width === 0 || bitmap.height === 0) return canvas;
      var image = ctx.getImageData(0, 0, bitmap.width, bitmap.height);
      var d = image.data;
      var k = (bitmap.height - 1) * bitmap.width * 4;
      var r = d[k], g = d[k + 1], b = d[k + 2];
      for (var i = 0; i < d.length; i += 4) {
        if (d[i] === r && d[i + 1] === g && d[i + 2] === b) d[i + 3] = 0;
      }
      ctx.putImageData(image, 0, 0);
      return canvas;
    },

    start: function() {
      Page.canvas = document.getElementById('canvas');
      Page.context = Page.canvas.getContext('2d', {alpha: false});
      Page.context.save();
      Page.measureContext = document.createElement('canvas').getContext('2d');
      Page.fit();
      window.addEventListener('resize', function() {
        Page.fit();
        Page.wakeUp();
      });
      // Keys go to the canvas from the first click on.
      Page.canvas.addEventListener('mousedown', function() { Page.canvas.focus(); });
      Page.canvas.focus();
      // Tests: where the texts of the frame shown lie, as [x, y, width, height] boxes.
      Module['textBoxes'] = function() {
        return (Page.shown || []).filter(function(c) { return c[0] === 4; }).map(function(c) { return c[7]; });
      };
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
  web_add_picture: function(index, jpeg, bytes, length) {
    var blob = new Blob([HEAPU8.slice(bytes, bytes + length)], {type: jpeg ? 'image/jpeg' : 'image/bmp'});
    Page.loading.push(createImageBitmap(blob, {colorSpaceConversion: 'none', premultiplyAlpha: 'none'})
      .then(function(bitmap) {
        // Photos are smoothed when scaled and never keyed; the small bitmaps keep hard pixels.
        Page.pictures[index] = {plain: bitmap, keyed: jpeg ? bitmap : Page.keyed(bitmap), smooth: !!jpeg};
      }, function(e) {
        Page.failures.push('picture ' + index + ' cannot be decoded: ' + e);
      }));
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
  web_picture: function(x, y, w, h, index, keyed) { Page.building.push([3, x, y, w, h, index, keyed]); },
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
