// The page's canvas: a pixel per device pixel of the box the page gives it, made anew when that changes, and the pointer over it.
mergeInto(LibraryManager.library, {
  $Canvas__deps: ['$Wake'],
  $Canvas: {
    element: null,
    context: null,
    resized: false,   // the canvas has lost its pixels since the last frame was drawn
    ended: false,     // the game is over: nothing more is drawn

    start: function() {
      Canvas.element = document.getElementById('canvas');
      Canvas.fit();
      window.addEventListener('resize', Canvas.refit);
      Canvas.followRatio();
      // Keys go to the canvas from the first click on.
      Canvas.element.addEventListener('mousedown', function() { Canvas.element.focus(); });
      Canvas.element.focus();
    },

    // The box is the window less the touch pad's strip; in device pixels the picture is crisp on dense screens.
    fit: function() {
      var canvas = Canvas.element;
      var ratio = window.devicePixelRatio || 1;
      var w = Math.max(1, Math.round(canvas.clientWidth * ratio));
      var h = Math.max(1, Math.round(canvas.clientHeight * ratio));
      // Setting a canvas's size, even to the one it has, makes its pixels anew.
      var resize = canvas.width !== w || canvas.height !== h;
      if (resize) {
        canvas.width = w;
        canvas.height = h;
      }
      if (resize || !Canvas.context) {
        Canvas.resized = true;
        Canvas.context = canvas.getContext('2d', {alpha: false, desynchronized: true});
        Canvas.context.save();
      }
    },

    refit: function() {
      Canvas.fit();
      Wake.wakeUp();
    },

    // Browser zoom or another monitor changes the ratio, often with no resize.
    followRatio: function() {
      var query = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
      query.addEventListener('change', function() {
        Canvas.refit();
        Canvas.followRatio();
      }, {once: true});
    },

    // Whether the canvas was resized since this was last asked.
    takeResized: function() {
      var resized = Canvas.resized;
      Canvas.resized = false;
      return resized;
    },

    // The game is over: the canvas goes black and stays so.
    end: function() {
      Canvas.ended = true;
      var ctx = Canvas.context;
      ctx.restore();
      ctx.save();
      ctx.fillStyle = 'black';
      ctx.fillRect(0, 0, Canvas.element.width, Canvas.element.height);
    },
  },

  web_output_width__deps: ['$Canvas'],
  web_output_width: function() { return Canvas.element.width; },
  web_output_height__deps: ['$Canvas'],
  web_output_height: function() { return Canvas.element.height; },

  // A pointing hand over what takes a click.
  web_set_cursor__deps: ['$Canvas'],
  web_set_cursor: function(hand) {
    Canvas.element.style.cursor = hand ? 'pointer' : '';
  },
});
