// The page's picture cache: each picture of the catalogue and motion frame and its sharper versions, fetched and decoded when a frame first draws them, the versions let go past a budget.
mergeInto(LibraryManager.library, {
  $Pictures__deps: ['$Canvas', '$Frames', '$PictureWorker'],
  $Pictures: {
    list: [],         // by picture index: {name, file, smooth, key, bitmap, decoding, failed, wanted, frame}; the
                      // motion frames after the pictures, their files named in a list fetched once needed
    motion: null,     // that list on its way, as a promise
    early: [],        // the first screen's pictures being decoded, as promises
    sharp: null,      // a Map by picture index * 4 + scale: {bitmap, bytes, drawn}, decoded when first drawn
    sharpBytes: 0,    // pixels held by the decoded versions
    decoding: 0,      // pictures and versions being fetched and decoded
    failures: [],     // pictures the site lacks, one line each
    // A screen's own versions take up to about 40 MB (a background at 2x is 30).
    kSharpBudget: 96 << 20,

    start: function() { Pictures.sharp = new Map(); },

    // Picture `index` of the catalogue: where its file lies on the site (Module.site, written into the page
    // by tools/web-site.py). Photos are smoothed when scaled; the bitmaps keep hard pixels and have a key colour.
    add: function(index, name, jpeg) {
      var p = {name: name, file: Module['site']['pictures'][name], smooth: jpeg,
               key: Module['site']['keys'][name] || null, bitmap: null, decoding: false, failed: false, wanted: 0};
      Pictures.list[index] = p;
      if (!p.file) Pictures.failures.push('picture ' + name + ' is not on the site');
      // The first screen's pictures, on their way since the page opened, are decoded at once: the game
      // waits for them before its first frame (web_first_pictures), which is then drawn once, whole.
      else if (Module['preloaded'](p.file)) Pictures.early.push(Pictures.decode(p));
    },

    // Motion frame `index`: named now, its file once the frames' list has come (motionFiles).
    addFrame: function(index, name, jpeg) {
      Pictures.list[index] = {name: name, file: null, smooth: jpeg, key: null, bitmap: null, decoding: false,
                              failed: false, wanted: 0, frame: true};
    },

    // The motion frames' list, fetched the first time a frame is wanted (never before the first frame
    // shows, which draws none): each frame's file, key colour and sharper version.
    motionFiles: function() {
      if (!Pictures.motion) {
        Pictures.motion = Module['fetched'](Module['site']['motion']).then(function(blob) {
          return blob.text();
        }).then(function(text) {
          var list = JSON.parse(text);
          Pictures.list.forEach(function(p) {
            if (!p.frame) return;
            p.file = list['pictures'][p.name] || null;
            p.key = list['keys'][p.name] || null;
            Module['site']['sharp'][p.name] = list['sharp'][p.name];
          });
        }).catch(function(e) {
          console.error('orbovarn: the motion frames cannot be loaded: ' + e);
        });
      }
      return Pictures.motion;
    },

    // A motion frame: decoded once the list naming the frames' files has come.
    decodeFrame: function(p) {
      p.decoding = true;
      ++Pictures.decoding;
      return Pictures.motionFiles().then(function() {
        --Pictures.decoding;
        if (p.file) {
          p.decoding = false;
          return Pictures.decode(p);
        }
        p.failed = true;  // and still counted as asked for, like a picture that failed
        console.error('orbovarn: frame ' + p.name + ' is not on the site');
        if (p.wanted) Frames.redraw();
      });
    },

    // A picture a coming frame draws, and its version of `scale`, decoded now if they are not yet and
    // counted as drawn in frame `frameNumber`, so neither is let go before that frame.
    keepReady: function(index, scale, frameNumber) {
      var p = Pictures.list[index];
      if (!p || p.failed) return;
      if (!p.bitmap) {
        Pictures.decode(p);
      } else if (scale > 1) {
        Pictures.sharpVersion(index, scale, frameNumber);
      }
    },

    // Draws picture command `c` (see Frames) on `ctx` from the best version decoded; false, starting its
    // decode, while its own file is not decoded yet.
    draw: function(ctx, c, frameNumber) {
      var p = Pictures.list[c.picture];
      if (!p) return true;
      if (!p.bitmap) {
        // Drawn again once it is decoded; one that failed stays out.
        if (p.failed) return true;
        p.wanted = frameNumber;
        Pictures.decode(p);
        return false;
      }
      // A bitmap's key colour is clear in its files: drawn without its see-through, it shows its
      // key-coloured background.
      if (!c.keyed && p.key) {
        ctx.fillStyle = p.key;
        ctx.fillRect(c.x, c.y, c.w, c.h);
      }
      var sharp = c.scale > 1 ? Pictures.sharpVersion(c.picture, c.scale, frameNumber) : null;
      if (c.mirrored) {
        // Left and right swapped about the rectangle's middle.
        ctx.save();
        ctx.translate(2 * c.x + c.w, 0);
        ctx.scale(-1, 1);
      }
      if (sharp) {
        // Real alpha, premultiplied, so smoothing leaves no fringe.
        ctx.imageSmoothingEnabled = true;
        ctx.imageSmoothingQuality = 'high';
        ctx.drawImage(sharp, c.x, c.y, c.w, c.h);
      } else {
        // Also while the version is still being decoded.
        ctx.imageSmoothingEnabled = p.smooth;
        ctx.imageSmoothingQuality = 'low';
        ctx.drawImage(p.bitmap, c.x, c.y, c.w, c.h);
      }
      if (c.mirrored) ctx.restore();
      return true;
    },

    // Fetches a picture's own file and has the browser decode it.
    decode: function(p) {
      if (p.decoding) return null;
      if (!p.file) return Pictures.decodeFrame(p);
      p.decoding = true;
      ++Pictures.decoding;
      return PictureWorker.bitmap(p.file).then(function(bitmap) {
        p.bitmap = bitmap;
      }).catch(function(e) {
        p.failed = true;
        console.error('orbovarn: picture ' + p.name + ' cannot be loaded: ' + e);
      }).then(function() {
        --Pictures.decoding;
        // A frame left it out, and frames drawn since only where they changed may not have reached it:
        // the frame on the canvas is drawn whole. One decoded ahead is drawn when a frame first shows it.
        if (p.wanted) {
          p.wanted = 0;
          Frames.redraw();
        }
      });
    },

    // Once the first frame shows, the pictures of the other screens are fetched and decoded one by one
    // while the page is idle, so a screen shows whole when it opens.
    decodeTheRest: function() {
      var next = 0;
      var step = function() {
        while (next < Pictures.list.length && (Pictures.list[next].bitmap || Pictures.list[next].decoding)) ++next;
        if (next >= Pictures.list.length || Canvas.ended) return;
        Pictures.decode(Pictures.list[next]);
        Pictures.idle(step);
      };
      Pictures.idle(step);
    },

    idle: function(f) {
      if (window.requestIdleCallback) requestIdleCallback(f, {timeout: 1000}); else setTimeout(f, 50);
    },

    // The version of picture `index` `scale` times as large, or null until it is decoded (or when it cannot
    // be); the first call starts decoding it.
    sharpVersion: function(index, scale, frameNumber) {
      var files = Module['site']['sharp'][Pictures.list[index].name] || [];
      // A motion frame has no 3x version on the site: its 2x one is drawn larger.
      if (scale > 2 && !files[scale - 2] && files.length) scale = files.length + 1;
      var id = index * 4 + scale;
      var v = Pictures.sharp.get(id);
      if (!v) {
        var file = files[scale - 2];
        if (!file) return null;
        v = {bitmap: null, bytes: 0, drawn: 0};
        Pictures.sharp.set(id, v);
        Pictures.decodeSharp(Pictures.list[index], scale, file, v);
      }
      v.drawn = frameNumber;
      return v.bitmap;
    },

    decodeSharp: function(p, scale, file, v) {
      ++Pictures.decoding;
      PictureWorker.bitmap(file, {premultiplyAlpha: 'premultiply'}).then(function(bitmap) {
        if (bitmap.width !== p.bitmap.width * scale || bitmap.height !== p.bitmap.height * scale) {
          bitmap.close();
          throw 'it is ' + bitmap.width + 'x' + bitmap.height;
        }
        v.bitmap = bitmap;
        v.bytes = bitmap.width * bitmap.height * 4;
        Pictures.sharpBytes += v.bytes;
      }).catch(function(e) {
        // The entry stays empty: the picture's own pixels are drawn from now on. Without the network
        // (offline, a version no frame wanted while online) that is how the page plays: said, not as an
        // error; a file that came wrong is one.
        var say = e instanceof TypeError ? console.warn : console.error;
        say('orbovarn: the ' + scale + 'x version of ' + p.name + ' cannot be used: ' + e);
      }).then(function() {
        --Pictures.decoding;
        Frames.redraw();
      });
    },

    // Past the budget, the versions drawn longest ago are let go (never those of frame `frameNumber`, the
    // one just drawn): a screen revisited decodes them again.
    letGo: function(frameNumber) {
      if (Pictures.sharpBytes <= Pictures.kSharpBudget) return;
      var held = [];
      Pictures.sharp.forEach(function(v, id) {
        if (v.bitmap && v.drawn !== frameNumber) held.push({drawn: v.drawn, id: id});
      });
      held.sort(function(a, b) { return a.drawn - b.drawn; });
      for (var i = 0; i < held.length && Pictures.sharpBytes > Pictures.kSharpBudget; ++i) {
        var v = Pictures.sharp.get(held[i].id);
        v.bitmap.close();
        Pictures.sharpBytes -= v.bytes;
        Pictures.sharp.delete(held[i].id);
      }
    },
  },

  web_add_picture__deps: ['$Pictures'],
  web_add_picture: function(index, name, nameLength, jpeg) {
    Pictures.add(index, UTF8ToString(name, nameLength), !!jpeg);
  },
  web_add_frame__deps: ['$Pictures'],
  web_add_frame: function(index, name, nameLength, jpeg) {
    Pictures.addFrame(index, UTF8ToString(name, nameLength), !!jpeg);
  },

  // Sleeps until the first screen's pictures are decoded (or have failed).
  web_first_pictures__deps: ['$Pictures'],
  web_first_pictures: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      Promise.all(Pictures.early).then(function() { wakeUp(0); });
    });
  },
});
