// The page around the canvas: on a touch device an arrow pad beside the picture (a finger on a button holds
// that arrow key down, and the game repeats it as it repeats a key held) and, in portrait, a hint to turn the
// phone; the page's own buttons (the settings menu's, full screen, the sound's switch) in a column of their own
// outside the picture, and the record's link clear of them; and a question before leaving a game under way.
(function() {
  'use strict';
  var canvas = document.getElementById('canvas');
  var pad = document.getElementById('pad');
  var turn = document.getElementById('turn');
  var menu = document.getElementById('menu');
  var full = document.getElementById('fullscreen');
  var mute = document.getElementById('mute');
  var kButtonSize = 36;  // the page's own buttons' side, in CSS pixels
  var kAspect = 1024 / 744;  // the game's picture
  var kMargin = 8;
  var kSmallestPad = 132;  // three buttons of 44 CSS pixels, the least a thumb hits surely
  var touch = navigator.maxTouchPoints > 0 || matchMedia('(any-pointer: coarse)').matches;
  var started = false;

  // The pad's side in CSS pixels: two fifths of the window's shorter side, less to fit a bar that is a little narrow.
  var padSize = function(bar) {
    var wanted = Math.min(210, Math.round(Math.min(innerWidth, innerHeight) * 0.4));
    var fits = Math.floor(bar - 2 * kMargin);
    return Math.max(kSmallestPad, fits >= kSmallestPad ? Math.min(wanted, fits) : wanted);
  };

  // The pad goes in a black bar beside (landscape) or below (portrait) the picture where the bar is wide enough;
  // otherwise the canvas gives up a strip for it, so the pad never covers the picture. The strip is kept from
  // the start, while the pad waits for the first frame: the canvas is not made anew when the pad shows.
  var layout = function() {
    var w = innerWidth, h = innerHeight;
    var shown = touch && started;
    var area = {width: w, height: h};
    var landscape = w >= h;
    if (touch) {
      var bar = landscape ? (w - Math.min(w, h * kAspect)) / 2 : (h - Math.min(h, w / kAspect)) / 2;
      var size = padSize(bar);
      var room = size + 2 * kMargin;
      if (bar < room) {
        if (landscape) area.width = w - room; else area.height = h - room;
      }
      pad.style.width = pad.style.height = size + 'px';
      if (landscape) {
        var right = area.width < w ? w - area.width : bar;
        pad.style.left = (w - right + (right - size) / 2) + 'px';
        pad.style.top = (h - size - kMargin) + 'px';
      } else {
        var below = area.height < h ? h - area.height : bar;
        pad.style.left = (w - size) / 2 + 'px';
        pad.style.top = (h - below + (below - size) / 2) + 'px';
      }
      // The hint sits in the bar above the picture.
      turn.style.height = Math.max(0, (area.height - Math.min(area.height, w / kAspect)) / 2) + 'px';
    }
    pad.hidden = !shown;
    turn.hidden = !shown || landscape;
    // The page's own buttons, one under another at the top of the bar right of the picture, or along the foot
    // of the bar below it in portrait from its two corners inwards, where the pad leaves the middle free; a
    // window of the picture's own shape has no bar, and there they sit over the picture's corner. The menu's
    // button and the sound's switch show on every device, full screen by touch where the browser offers it
    // (F11 and the menu do it elsewhere).
    menu.hidden = mute.hidden = !started;
    full.hidden = !shown || !document.fullscreenEnabled;
    var step = kButtonSize + kMargin;
    var placed = 0;
    [menu, full, mute].forEach(function(button) {
      if (button.hidden) return;
      if (landscape) {
        button.style.left = (w - kButtonSize - kMargin) + 'px';
        button.style.top = (kMargin + placed * step) + 'px';
      } else {
        var inwards = Math.floor(placed / 2) * step;
        button.style.left = (placed % 2 ? kMargin + inwards : w - kButtonSize - kMargin - inwards) + 'px';
        button.style.top = (h - kButtonSize - kMargin) + 'px';
      }
      ++placed;
    });
    // The record's link (script/records.js) goes under the buttons in landscape, clear of them and of the
    // picture's own corner as far as the bar allows; in portrait the top bar is free.
    var root = document.documentElement.style;
    root.setProperty('--free-top', (landscape ? kMargin / 2 + placed * step : kMargin / 2) + 'px');
    // The canvas starts at the left and letterboxes the picture in its middle.
    var side = landscape ? w - (area.width + Math.min(area.width, area.height * kAspect)) / 2 : w;
    // A bar too narrow for a word or two (a window of about the picture's own shape) gives it the picture's corner.
    root.setProperty('--free-width', (side >= 64 + 2 * kMargin ? side - 2 * kMargin : 120) + 'px');
    var width = area.width + 'px', height = area.height + 'px';
    if (canvas.style.width !== width || canvas.style.height !== height) {
      canvas.style.width = width;
      canvas.style.height = height;
      return true;
    }
    return false;
  };
  // The game fits its picture to the canvas when the window is resized.
  var relayout = function() {
    if (layout()) window.dispatchEvent(new Event('resize'));
  };
  window.addEventListener('resize', layout);
  layout();

  // A finger on a button holds its key down until it lifts; one finger, one button.
  var held = null;
  var release = function() {
    if (!held) return;
    held.button.classList.remove('down');
    Module.keyUp(held.code);
    held = null;
  };
  pad.addEventListener('pointerdown', function(e) {
    var button = e.target.closest('button[data-key]');
    if (!button) return;
    e.preventDefault();
    release();
    held = {button: button, pointer: e.pointerId, code: Number(button.dataset.key)};
    button.classList.add('down');
    button.setPointerCapture(e.pointerId);
    Module.keyDown(held.code);
  });
  var lifted = function(e) {
    if (held && e.pointerId === held.pointer) release();
  };
  ['pointerup', 'pointercancel', 'lostpointercapture'].forEach(function(type) { pad.addEventListener(type, lifted); });
  pad.addEventListener('contextmenu', function(e) { e.preventDefault(); });

  // The button opens the settings menu and closes it again, as Esc does; neither button keeps the focus, so the
  // keys go on reaching the game.
  menu.addEventListener('pointerdown', function(e) { e.preventDefault(); });
  menu.addEventListener('click', function() { Module.menu(0); });
  // Full screen by the game's own switch (script/fullscreen.js, as the menu and Alt+Enter), called within the
  // tap itself, as the browser requires.
  full.addEventListener('pointerdown', function(e) { e.preventDefault(); });
  full.addEventListener('click', function() { Module.fullscreen(); });
  // The sound's switch is M, as the keyboard's: the game turns the sound off or on and says which
  // (Controls.muted).
  mute.addEventListener('pointerdown', function(e) { e.preventDefault(); });
  mute.addEventListener('click', function() { Module.pressKey(77); });
  // The help and the pause speak of taps once the game knows it is played by touch.
  var toldTouch = false;
  var tellTouch = function() {
    if (!touch || !started || toldTouch || !window.Module || !Module._web_touch_screen) return;
    toldTouch = true;
    Module._web_touch_screen();
  };

  // Leaving or reloading asks first once the player has left the first screen, until the game ends.
  var firstTitle = null;
  var playing = false;
  var entry = new URLSearchParams(location.search).has('commands');  // the test entry asks nothing
  // Registered before the game's own handler, which it keeps from ending the game while the question is open.
  window.addEventListener('beforeunload', function(e) {
    if (!playing) return;
    e.stopImmediatePropagation();
    e.preventDefault();
    e.returnValue = '';
  });

  window.Controls = {
    // The first frame is on the canvas: the pad may show.
    start: function() {
      started = true;
      relayout();
      tellTouch();
    },
    // The sound was turned off or on, by the switch, M or the settings kept from before.
    muted: function(off) {
      mute.setAttribute('aria-pressed', off ? 'true' : 'false');
    },
    titled: function(title) {
      if (firstTitle === null) firstTitle = title;
      else if (title !== firstTitle && !entry) playing = true;
    },
    ended: function() {
      playing = false;
      release();
    },
  };
  // A touch shows the pad even where the browser did not say the screen takes them.
  window.addEventListener('touchstart', function() {
    if (touch) return;
    touch = true;
    relayout();
    tellTouch();
  }, {passive: true});
})();
