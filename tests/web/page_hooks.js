// The tests' hooks into the page, added by the harness before any of the page's scripts runs (the site players get holds none): what the frame shows, whether the page has settled, the replay's end, the files named for offline play, and the command entry of ...?commands.
(function() {
  'use strict';
  var kept = [];
  var ended = false;

  // The command entry: lines queued by Module.command, taken one by one by the game (command_entry.js).
  var entry = function() {
    var lines = [];
    var taker = null;
    var answered = null;
    var give = function() {
      var next = lines.shift();
      answered = next.answered;
      var take = taker;
      taker = null;
      take(next.line);
    };
    return {
      next: function(take) {
        taker = take;
        // Never from inside the game's own call: the line is taken in a task of its own.
        if (lines.length) setTimeout(give, 0);
      },
      answer: function(text) {
        var a = answered;
        answered = null;
        if (a) a(text);
      },
      // Runs one command line; resolves with what it printed (null once the game has ended).
      command: function(line) {
        return new Promise(function(resolve) {
          if (ended) return resolve(null);
          lines.push({line: line, answered: resolve});
          if (taker && lines.length === 1) give();
        });
      },
      // Lines sent after the end are never run.
      end: function() {
        lines.forEach(function(l) { l.answered(null); });
        lines = [];
      },
    };
  };

  var install = function(m) {
    var keep = m.keep;
    m.keep = function(url) {
      if (kept.indexOf(url) < 0) kept.push(url);
      keep(url);
    };
    var gameEnded = m.ended;
    var commands = new URLSearchParams(location.search).has('commands') ? entry() : null;
    m.ended = function() {
      ended = true;
      if (commands) commands.end();
      if (gameEnded) gameEnded();
    };
    if (commands) {
      m.commandEntry = commands;
      m.command = commands.command;
    }
    // The files named to be kept for offline play.
    m.keptFiles = function() { return kept.slice(); };
    // The texts of the frame shown.
    m.shownTexts = function() {
      return (Frames.shown || []).filter(function(c) { return c.op === 'text'; }).map(function(c) { return c.text; });
    };
    // The tip of the gamepad's cursor in the frame shown, in device pixels, or null: the arrow drawn last
    // of all, its first rows a black point and two black points below it (frontend/pad_cursor.cpp).
    m.padCursor = function() {
      var list = Frames.shown || [];
      var black = function(c) { return c && c.op === 'fill' && c.colour === 'rgb(0,0,0)'; };
      for (var i = list.length - 3; i >= 0; --i) {
        var tip = list[i], next = list[i + 1];
        if (list[i].op !== 'fill') return null;
        if (black(tip) && black(next) && next.x === tip.x && next.y === tip.y + tip.h && next.w > tip.w) {
          return [tip.x, tip.y];
        }
      }
      return null;
    };
    // Where the texts of the frame shown lie, as [x, y, width, height] boxes.
    m.textBoxes = function() {
      return (Frames.shown || []).filter(function(c) { return c.op === 'text'; })
        .map(function(c) { return [c.x, c.y, c.w, c.h]; });
    };
    // The pictures of the frame shown, with the scale of the version each wants.
    m.pictureBoxes = function() {
      return (Frames.shown || []).filter(function(c) { return c.op === 'picture'; }).map(function(c) {
        return {name: Pictures.list[c.picture].name, rect: [c.x, c.y, c.w, c.h], keyed: c.keyed, scale: c.scale,
                mirrored: c.mirrored};
      });
    };
    // The frame on the canvas drawn again whole, at once.
    m.redrawWhole = function() {
      if (!Frames.shown) return;
      Frames.waiting = Frames.shown;
      Frames.waitingDamage = null;
      Frames.draw();
    };
    // No picture or version is being decoded and no frame waits to be drawn.
    m.settled = function() { return Pictures.decoding === 0 && Frames.settled(); };
    // Whether the replay has run its last line.
    m.replayEnded = function() { return Records.replayEnded; };
  };

  // The page's loader makes Module (window.Module = {...}); the hooks are added to it as it is made.
  var module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: function() { return module; },
    set: function(m) {
      if (m === module) return;
      module = m;
      install(m);
    },
  });
})();
