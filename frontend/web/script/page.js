// The page as the game starts and ends: its parts started, what the site lacks, the title, and the hooks the page's own scripts call into the game.
mergeInto(LibraryManager.library, {
  web_start__deps: ['$Canvas', '$Pads', '$Pictures', '$Records', 'web_toggle_fullscreen'],
  web_start: function() {
    Canvas.start();
    Pictures.start();
    Records.start();
    Pads.start();
    // The record's link (and the tests): the record so far, replayable as it stands.
    Module['recordText'] = function() { return UTF8ToString(Module['_web_record_text']()); };
    // The on-screen arrow pad: a button held is a key held, a tap a key press.
    Module['keyDown'] = function(code) { Module['_web_key_down'](code); };
    Module['keyUp'] = function(code) { Module['_web_key_up'](code); };
    Module['pressKey'] = function(code) { Module['_web_press_key'](code); };
    // The menu's button, and any device of the page's own: a request of the settings menu by frontend::MenuAction's
    // number (0 opens or closes it).
    Module['menu'] = function(action) { Module['_web_menu'](action); };
    // The page's full-screen button: the game's own switch, at once, within the tap the browser requires.
    Module['fullscreen'] = function() { _web_toggle_fullscreen(); };
  },

  // Returns the number of pictures and fonts the site lacks, each named on the console.
  web_count_missing__deps: ['$Pictures', '$Fonts'],
  web_count_missing: function() {
    var failures = Pictures.failures.concat(Fonts.failures);
    failures.forEach(function(f) { console.error('orbovarn: ' + f); });
    if (failures.length && Module['failed']) Module['failed']();
    return failures.length;
  },

  web_set_title: function(text, length) {
    var title = UTF8ToString(text, length);
    if (document.title === title) return;
    document.title = title;
    if (Module['titled']) Module['titled'](title);
  },

  // The game is over: nothing more is drawn, and the record's link says so.
  web_ended__deps: ['$Canvas', '$Records'],
  web_ended: function() {
    if (document.getElementById('orbovarn-record')) Records.offer(true);
    document.title = 'orbovarn';
    if (Module['ended']) Module['ended']();
    Canvas.end();
  },
});
