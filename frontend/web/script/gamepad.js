// The page's gamepads by the Gamepad API's standard layout: read once an animation frame while one is connected (a page without one wakes no more than before), each change told to the game, which walks, moves its cursor and clicks by the desktop's rule.
mergeInto(LibraryManager.library, {
  $Pads: {
    // By the pad's index: its buttons and sticks as last told to the game.
    told: {},
    reading: false,
    // Sticks tremble at rest: a stick is told in hundredths, and as 0 within this much of the middle.
    kStill: 0.05,

    start: function() {
      if (!navigator.getGamepads) return;
      window.addEventListener('gamepadconnected', function() { Pads.read(); });
      window.addEventListener('gamepaddisconnected', function(e) { Pads.gone(e.gamepad.index); });
      // A pad the browser already shows the page (one used before a reload).
      Pads.read();
    },

    // One look at every pad; goes on at the next animation frame while any is connected.
    read: function() {
      if (Pads.reading) return;
      Pads.reading = true;
      var look = function() {
        var connected = false;
        var pads = navigator.getGamepads();
        for (var i = 0; i < pads.length; ++i) {
          var pad = pads[i];
          if (!pad || !pad.connected) continue;
          connected = true;
          // Another layout's buttons are in places the page cannot know.
          if (pad.mapping === 'standard') Pads.tell(pad);
        }
        if (!connected) {
          Pads.reading = false;
          return;
        }
        requestAnimationFrame(look);
      };
      look();
    },

    tell: function(pad) {
      var told = Pads.told[pad.index] || (Pads.told[pad.index] = {buttons: [], axes: []});
      // The standard layout's first 17 buttons and 4 axes are the game's (frontend/pad_layout.h).
      for (var b = 0; b < Math.min(pad.buttons.length, 17); ++b) {
        var down = !!pad.buttons[b].pressed;
        if (down === !!told.buttons[b]) continue;
        told.buttons[b] = down;
        Module['_web_pad_button'](b, down ? 1 : 0);
      }
      for (var a = 0; a < Math.min(pad.axes.length, 4); ++a) {
        var v = pad.axes[a];
        var value = Math.abs(v) < Pads.kStill ? 0 : Math.round(Math.max(-1, Math.min(1, v)) * 100) * 10;
        if (value === (told.axes[a] || 0)) continue;
        told.axes[a] = value;
        Module['_web_pad_axis'](a, value);
      }
    },

    gone: function(index) {
      if (!(index in Pads.told)) return;
      delete Pads.told[index];
      Module['_web_pad_gone']();
    },
  },
});
