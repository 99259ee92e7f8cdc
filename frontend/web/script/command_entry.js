// The page's test entry: the simulator's command lines, handed over one by one by the tests' own script (tests/web/page_hooks.js, which the site does not hold), and their answers.
mergeInto(LibraryManager.library, {
  // Whether the tests' script offers command lines (Module.commandEntry, added only when the page is
  // opened as ...?commands).
  web_command_entry: function() {
    return Module['commandEntry'] ? 1 : 0;
  },

  // The next command line, as a new C string the caller frees.
  web_next_line__deps: ['$newCString'],
  web_next_line: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      Module['commandEntry'].next(function(line) { wakeUp(newCString(line)); });
    });
  },

  // The answers printed since the last line, handed to whoever sent it.
  web_answer: function(text, length) {
    Module['commandEntry'].answer(UTF8ToString(text, length));
  },
});
