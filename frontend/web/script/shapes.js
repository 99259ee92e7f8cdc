// The page's shapes: a picture's own pixels, or their edge, laid in one colour, for the feedback's flashes and outlines.
mergeInto(LibraryManager.library, {
  // A shape command (see Frames): {op: 'shape', x, y, w, h, picture, keyed, ring, colour, alpha, mirrored}.
  $Shapes__deps: ['$Pictures'],
  $Shapes: {
    made: null,      // a Map by picture, shape and colour: the canvases made, each once
    kRingWidth: 2,   // frontend::kRingWidth: an edge is this many of the picture's own pixels wide

    // Draws shape command `c` on `ctx` as the desktop does: the picture's pixels (those that are not
    // clear, when keyed), or with `ring` those within kRingWidth of one that is or of the picture's
    // border, scaled by nearest pixels. False, starting its decode, while the picture is not decoded yet.
    draw: function(ctx, c, frameNumber) {
      var p = Pictures.list[c.picture];
      if (!p || p.failed) return true;
      if (!p.bitmap) {
        p.wanted = frameNumber;
        Pictures.decode(p);
        return false;
      }
      if (!Shapes.made) Shapes.made = new Map();
      var id = c.picture + (c.keyed ? ':k' : ':o') + (c.ring ? 'r' : 's') + c.colour;
      var shape = Shapes.made.get(id);
      if (!shape) {
        shape = Shapes.make(p.bitmap, c.keyed, c.ring, c.colour);
        Shapes.made.set(id, shape);
      }
      ctx.globalAlpha = c.alpha / 255;
      ctx.imageSmoothingEnabled = false;
      if (c.mirrored) {
        // As a mirrored picture: left and right swapped about the rectangle's middle.
        ctx.save();
        ctx.translate(2 * c.x + c.w, 0);
        ctx.scale(-1, 1);
      }
      ctx.drawImage(shape, c.x, c.y, c.w, c.h);
      if (c.mirrored) ctx.restore();
      ctx.globalAlpha = 1;
      return true;
    },

    // A canvas of the bitmap's size holding its shape in `colour`, from the bitmap's own pixels.
    make: function(bitmap, keyed, ring, colour) {
      var w = bitmap.width, h = bitmap.height;
      var shape = document.createElement('canvas');
      shape.width = w;
      shape.height = h;
      var sc = shape.getContext('2d');
      sc.drawImage(bitmap, 0, 0);
      var pixels = sc.getImageData(0, 0, w, h);
      var d = pixels.data, inside = new Uint8Array(w * h);
      for (var i = 0; i < w * h; ++i) inside[i] = !keyed || d[4 * i + 3] >= 128 ? 1 : 0;
      var at = function(x, y) { return x >= 0 && y >= 0 && x < w && y < h && inside[y * w + x] === 1; };
      var rgb = colour.match(/\d+/g), r = Shapes.kRingWidth;
      for (var y = 0; y < h; ++y) {
        for (var x = 0; x < w; ++x) {
          var on = inside[y * w + x] === 1;
          if (on && ring) {
            var edge = false;
            for (var dy = -r; dy <= r && !edge; ++dy) {
              for (var dx = -r; dx <= r && !edge; ++dx) edge = !at(x + dx, y + dy);
            }
            on = edge;
          }
          var k = 4 * (y * w + x);
          d[k] = +rgb[0], d[k + 1] = +rgb[1], d[k + 2] = +rgb[2], d[k + 3] = on ? 255 : 0;
        }
      }
      sc.putImageData(pixels, 0, 0);
      return shape;
    },
  },

  web_shape__deps: ['$Frames', '$colourOf'],
  web_shape: function(x, y, w, h, picture, keyed, ring, rgb, alpha, mirrored) {
    Frames.building.push({op: 'shape', x: x, y: y, w: w, h: h, picture: picture, keyed: !!keyed, ring: !!ring,
                          colour: colourOf(rgb), alpha: alpha, mirrored: !!mirrored});
  },
});
