// The page's sound: Web Audio, its context started by the player's first click, tap or key; the files fetched
// once the first frame is up, each piece decoded only while it plays. The game decides what sounds and how loud
// (frontend/soundtrack.h); this plays it.
mergeInto(LibraryManager.library, {
  $Sound: {
    context: null,
    music: null,          // the gain every piece goes through: the music's volume
    effects: null,        // the same for the effects
    levels: [0, 0],       // the two gains the game asked for last
    running: false,       // whether the game wants the context running
    pieces: [],           // pieces sounding: {url, source, gain}, the newest last
    wanted: null,         // the piece the game asked for last: {url, start, end}, or null
    bytes: {},            // a file's bytes by URL, fetched once: small beside their decoded samples
    decoded: {},          // an effect's samples by URL, decoded once: effects are short
    closing: 0,           // the timer that suspends the context once the last fade is over

    url: function(file) { return Module['site']['sounds'][file] || null; },
    fetched: function(url) {
      if (!Sound.bytes[url]) {
        Sound.bytes[url] = fetch(url).then(function(r) {
          if (!r.ok) throw new Error(url + ' answered ' + r.status);
          return r.arrayBuffer();
        });
        // Asked for again next time, should this one fail.
        Sound.bytes[url].catch(function(e) {
          console.warn('orbovarn: a sound could not be fetched: ' + e);
          delete Sound.bytes[url];
        });
      }
      return Sound.bytes[url];
    },
    // The samples of a file. decodeAudioData takes the bytes it is given, so it gets a copy.
    decode: function(url) {
      return Sound.fetched(url).then(function(bytes) {
        return new Promise(function(done, failed) { Sound.context.decodeAudioData(bytes.slice(0), done, failed); });
      });
    },

    // The player's first click, tap or key: browsers start no sound before one.
    start: function() {
      if (Sound.context) return;
      var Context = window.AudioContext || window.webkitAudioContext;
      Sound.context = new Context({latencyHint: 'interactive'});
      Sound.music = Sound.context.createGain();
      Sound.effects = Sound.context.createGain();
      Sound.music.gain.value = Sound.levels[0];
      Sound.effects.gain.value = Sound.levels[1];
      Sound.music.connect(Sound.context.destination);
      Sound.effects.connect(Sound.context.destination);
      ['pointerdown', 'keydown', 'touchend'].forEach(function(type) {
        window.removeEventListener(type, Sound.start, true);
      });
      if (!Sound.running) Sound.context.suspend();
      if (Sound.wanted) Sound.play(Sound.wanted, 0);
    },

    at: function() { return Sound.context.currentTime; },
    ramp: function(param, to, ms) {
      var t = Sound.at();
      param.cancelScheduledValues(t);
      param.setValueAtTime(param.value, t);
      param.linearRampToValueAtTime(to, t + Math.max(ms, 1) / 1000);
    },

    // Starts `piece` once decoded (unless another is asked for meanwhile), fading the others out.
    play: function(piece, fadeMs) {
      Sound.decode(piece.url).then(function(buffer) {
        if (Sound.wanted !== piece) return;
        var source = Sound.context.createBufferSource();
        source.buffer = buffer;
        source.loop = true;
        source.loopStart = piece.start;
        source.loopEnd = piece.end;
        var gain = Sound.context.createGain();
        gain.gain.value = fadeMs > 0 ? 0 : 1;
        if (fadeMs > 0) Sound.ramp(gain.gain, 1, fadeMs);
        source.connect(gain);
        gain.connect(Sound.music);
        Sound.fadeOut(fadeMs);
        source.start();
        Sound.pieces.push({url: piece.url, source: source, gain: gain});
      }).catch(function(e) {
        console.warn('orbovarn: a piece could not be played: ' + e);
      });
    },
    // Every piece sounding fades out and is let go, its samples with it.
    fadeOut: function(fadeMs) {
      Sound.pieces.forEach(function(p) {
        Sound.ramp(p.gain.gain, 0, fadeMs);
        p.source.stop(Sound.at() + Math.max(fadeMs, 1) / 1000);
        p.source.onended = function() { p.gain.disconnect(); };
      });
      Sound.pieces = [];
    },
  },

  // After the first frame: the effects are fetched at once (they are small), the context waits for the player.
  web_sound_open__deps: ['$Sound'],
  web_sound_open: function() {
    if (!(window.AudioContext || window.webkitAudioContext) || !Module['site'] || !Module['site']['sounds']) {
      console.warn('orbovarn: this browser plays no sound; the game plays on silently');
      return 0;
    }
    Object.keys(Module['site']['sounds']).forEach(function(file) {
      if (/^effects\//.test(file)) Sound.fetched(Sound.url(file));
    });
    ['pointerdown', 'keydown', 'touchend'].forEach(function(type) {
      window.addEventListener(type, Sound.start, true);
    });
    return 1;
  },

  web_sound_music__deps: ['$Sound'],
  web_sound_music: function(file, length, start, end, fadeMs) {
    var url = length > 0 ? Sound.url(UTF8ToString(file, length)) : null;
    Sound.wanted = url ? {url: url, start: start, end: end} : null;
    if (!Sound.context) {
      if (url) Sound.fetched(url);
      return;
    }
    if (url) Sound.play(Sound.wanted, fadeMs);
    else Sound.fadeOut(fadeMs);
  },

  web_sound_effect__deps: ['$Sound'],
  web_sound_effect: function(file, length) {
    var url = Sound.url(UTF8ToString(file, length));
    if (!url || !Sound.context || Sound.context.state !== 'running') return;
    if (!Sound.decoded[url]) {
      Sound.decoded[url] = Sound.decode(url);
      Sound.decoded[url].catch(function(e) {
        console.warn('orbovarn: an effect could not be played: ' + e);
        delete Sound.decoded[url];
      });
    }
    Sound.decoded[url].then(function(buffer) {
      var source = Sound.context.createBufferSource();
      source.buffer = buffer;
      source.connect(Sound.effects);
      source.start();
    }, function() {});
  },

  web_sound_levels__deps: ['$Sound'],
  web_sound_levels: function(music, effects, rampMs) {
    Sound.levels = [music, effects];
    if (!Sound.context) return;
    Sound.ramp(Sound.music.gain, music, rampMs);
    Sound.ramp(Sound.effects.gain, effects, rampMs);
  },

  // Stopped, the context uses no processor: the pieces wait where they were.
  web_sound_run__deps: ['$Sound'],
  web_sound_run: function(running) {
    Sound.running = !!running;
    clearTimeout(Sound.closing);
    if (!Sound.context) return;
    if (running) Sound.context.resume();
    else Sound.context.suspend();
  },

  // The page's switch shows whether the sound is off.
  web_sound_muted: function(off) {
    if (window.Controls) Controls.muted(!!off);
  },

  web_sound_close__deps: ['$Sound', 'web_sound_levels'],
  web_sound_close: function(fadeMs) {
    _web_sound_levels(0, 0, fadeMs);
    Sound.running = false;
    Sound.closing = setTimeout(function() {
      if (Sound.context) Sound.context.suspend();
    }, fadeMs + 100);
  },
});
