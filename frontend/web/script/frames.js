// The page's frames: built command by command from the game's draw list, then drawn on the canvas at once, only where they changed.
mergeInto(LibraryManager.library, {
  // A frame is a list of commands, each an object with named fields:
  //   {op: 'clear', colour}
  //   {op: 'clip', x, y, w, h}                    in place of the clip before
  //   {op: 'fill', x, y, w, h, colour}
  //   {op: 'picture', x, y, w, h, picture, keyed, scale, mirrored}   picture index, drawn from its version
  //                                                                   of `scale`, left and right swapped
  //   {op: 'keep', picture, scale}                 nothing drawn: a coming frame draws that picture, kept ready
  //   {op: 'text', x, y, w, h, text, left, baseline, font, colour, outline}
  //   {op: 'shape', x, y, w, h, picture, keyed, ring, colour, alpha, mirrored}   a picture's shape in one colour (Shapes)
  // x, y, w, h is where a command draws (for a text, the box the layout measured); places are
  // {x, y, w, h} too.
  $Frames__deps: ['$Canvas', '$Pictures', '$Shapes', '$colourOf'],
  $Frames: {
    building: null,      // the frame being built, and where it differs from the one presented before it
    buildingDamage: null,
    waiting: null,       // the frame to draw next (a whole redraw waits for an animation frame), and its places
    waitingDamage: null,
    shown: null,         // the frame on the canvas
    requested: false,    // an animation frame is asked for
    number: 0,           // frames drawn so far: a sharper version remembers the last that drew it
    missing: 0,          // pictures of the last frame drawn that are not decoded yet
    firstShown: false,   // a frame with all its pictures has been drawn

    // Whether a rectangle reaches into one of `places` (all of the canvas when there are none).
    touches: function(places, x, y, w, h) {
      if (!places) return true;
      for (var i = 0; i < places.length; ++i) {
        var r = places[i];
        if (x < r.x + r.w && r.x < x + w && y < r.y + r.h && r.y < y + h) return true;
      }
      return false;
    },

    // Whether command `c` may draw into one of `places`. A text's glyphs may reach past its measured box
    // (slant, a bold outline): a line's height more on each side.
    reaches: function(places, c) {
      if (c.op === 'text') return Frames.touches(places, c.x - c.h, c.y - c.h, c.w + 2 * c.h, 3 * c.h);
      return Frames.touches(places, c.x, c.y, c.w, c.h);
    },

    // Draws `list`; given `damage`, a list of places, only inside them: the canvas keeps the rest of the
    // frame before.
    replay: function(list, damage) {
      ++Frames.number;
      Frames.missing = 0;
      var ctx = Canvas.context;
      ctx.restore();
      ctx.save();
      if (damage) {
        // Below every clip of the list: its clip and clear go back to this.
        ctx.beginPath();
        damage.forEach(function(r) { ctx.rect(r.x, r.y, r.w, r.h); });
        ctx.clip();
        ctx.save();
      }
      // Under a clip that misses what is drawn again nothing shows: its commands are passed over, and so is
      // the clip itself (setting a clip is the dearest call of a frame).
      var unseen = false;
      for (var i = 0; i < list.length; ++i) {
        var c = list[i];
        if (c.op === 'keep') {  // wherever it lies
          Pictures.keepReady(c.picture, c.scale, Frames.number);
          continue;
        }
        if (c.op === 'clip') unseen = !Frames.touches(damage, c.x, c.y, c.w, c.h);
        else if (c.op === 'clear') unseen = false;
        if (unseen || (c.op !== 'clear' && c.op !== 'clip' && !Frames.reaches(damage, c))) continue;
        switch (c.op) {
          case 'clear':  // the whole canvas, no clip left
            ctx.restore();
            ctx.save();
            ctx.fillStyle = c.colour;
            ctx.fillRect(0, 0, Canvas.element.width, Canvas.element.height);
            break;
          case 'clip':
            ctx.restore();
            ctx.save();
            ctx.beginPath();
            ctx.rect(c.x, c.y, c.w, c.h);
            ctx.clip();
            break;
          case 'fill':
            ctx.fillStyle = c.colour;
            ctx.fillRect(c.x, c.y, c.w, c.h);
            break;
          case 'picture':
            if (!Pictures.draw(ctx, c, Frames.number)) ++Frames.missing;
            break;
          case 'shape':
            if (!Shapes.draw(ctx, c, Frames.number)) ++Frames.missing;
            break;
          case 'text':  // at its baseline, emboldened by an outline of `outline` pixels
            ctx.font = c.font;
            ctx.fillStyle = c.colour;
            ctx.fillText(c.text, c.left, c.baseline);
            if (c.outline > 0) {
              ctx.strokeStyle = c.colour;
              ctx.lineWidth = c.outline;
              ctx.lineJoin = 'round';
              ctx.strokeText(c.text, c.left, c.baseline);
            }
            break;
        }
      }
      if (damage) ctx.restore();
      Pictures.letGo(Frames.number);
    },

    // The frame waiting is drawn, whole where the canvas was just resized (it has lost its pixels).
    draw: function() {
      Frames.requested = false;
      if (Frames.waiting) {
        Frames.replay(Frames.waiting, Canvas.takeResized() ? null : Frames.waitingDamage);
        Frames.shown = Frames.waiting;
      }
      Frames.waiting = null;
      Frames.waitingDamage = null;
      if (!Frames.firstShown && Frames.shown && Frames.missing === 0) {
        Frames.firstShown = true;
        if (Module['firstFrame']) Module['firstFrame']();
        Pictures.decodeTheRest();
      }
    },

    // The frame on the canvas again, whole, with the pictures and versions decoded since (or the newer
    // frame on its way, whole too), on the next animation frame: several decoded at once cost one drawing.
    redraw: function() {
      if (Canvas.ended || !Frames.shown) return;
      if (!Frames.waiting) Frames.waiting = Frames.shown;
      Frames.waitingDamage = null;
      if (!Frames.requested) {
        Frames.requested = true;
        requestAnimationFrame(Frames.draw);
      }
    },

    // Whether nothing waits to be drawn.
    settled: function() { return !Frames.requested; },
  },

  // A frame is recorded command by command, then drawn at once. (Not on the next animation frame: the canvas
  // is a low-latency one, which shows what is drawn on it without the page's own frame, and that frame, run
  // for every picture of a fight, cost the page's thread a third of its time there.)
  web_begin_frame__deps: ['$Frames'],
  web_begin_frame: function() {
    Frames.building = [];
    Frames.buildingDamage = [];
  },
  web_damage__deps: ['$Frames'],
  web_damage: function(x, y, w, h) { Frames.buildingDamage.push({x: x, y: y, w: w, h: h}); },
  web_clear__deps: ['$Frames', '$colourOf'],
  web_clear: function(rgb) { Frames.building.push({op: 'clear', colour: colourOf(rgb)}); },
  web_clip__deps: ['$Frames'],
  web_clip: function(x, y, w, h) { Frames.building.push({op: 'clip', x: x, y: y, w: w, h: h}); },
  web_fill__deps: ['$Frames', '$colourOf'],
  web_fill: function(x, y, w, h, rgb) {
    Frames.building.push({op: 'fill', x: x, y: y, w: w, h: h, colour: colourOf(rgb)});
  },
  web_picture__deps: ['$Frames'],
  web_picture: function(x, y, w, h, picture, keyed, scale, mirrored) {
    Frames.building.push({op: 'picture', x: x, y: y, w: w, h: h, picture: picture, keyed: !!keyed, scale: scale,
                          mirrored: !!mirrored});
  },
  web_keep__deps: ['$Frames'],
  web_keep: function(picture, scale) { Frames.building.push({op: 'keep', picture: picture, scale: scale}); },
  web_text__deps: ['$Frames', '$Fonts', '$colourOf'],
  web_text: function(x, y, w, h, text, length, left, baseline, font, size, outline, rgb) {
    Frames.building.push({op: 'text', x: x, y: y, w: w, h: h, text: UTF8ToString(text, length), left: left,
                          baseline: baseline, font: Fonts.css(font, size), colour: colourOf(rgb), outline: outline});
  },
  web_end_frame__deps: ['$Frames'],
  web_end_frame: function(partial) {
    var damage = partial ? Frames.buildingDamage : null;
    // A frame that replaces one not yet drawn (a whole redraw waiting for its animation frame) must also
    // mend where that one differed.
    if (Frames.waiting) damage = damage && Frames.waitingDamage ? Frames.waitingDamage.concat(damage) : null;
    Frames.waiting = Frames.building;
    Frames.waitingDamage = damage;
    Frames.building = null;
    Frames.draw();
  },

  // A colour handed over as 0xRRGGBB, as the canvas names it.
  $colourOf: function(rgb) {
    return 'rgb(' + ((rgb >> 16) & 255) + ',' + ((rgb >> 8) & 255) + ',' + (rgb & 255) + ')';
  },
});
