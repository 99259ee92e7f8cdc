// The page's language for the game: the one the page's own texts chose (site/texts.js), the languages the site has catalogues of, a catalogue's text, and the page's own texts following a language chosen in the settings menu.
mergeInto(LibraryManager.library, {
  web_language__deps: ['$newCString'],
  web_language: function() {
    return newCString(Texts.language);
  },

  // Every language the site has a catalogue of, one a line.
  web_languages__deps: ['$newCString'],
  web_languages: function() {
    return newCString(Object.keys(Module['site']['catalogues']).join('\n'));
  },

  // The catalogue of a language as text (the loader fetched the page's own already), or null when it cannot
  // be had; the game then speaks its own language, and the console says why.
  web_catalogue_text__deps: ['$newCString'],
  web_catalogue_text: function(language) {
    var code = UTF8ToString(language);
    return Asyncify.handleSleep(function(wakeUp) {
      var url = Module['site']['catalogues'][code];
      if (!url) return wakeUp(0);
      Module['fetched'](url).then(function(blob) { return blob.text(); }).then(function(text) {
        wakeUp(newCString(text));
      }, function(e) {
        console.warn('orbovarn: the texts of ' + code + ' cannot be loaded: ' + e);
        wakeUp(0);
      });
    });
  },

  // The player chose another language in the settings menu: the page's own texts follow, the record's link too.
  web_language_chosen__deps: ['$Records'],
  web_language_chosen: function(language) {
    Texts.use(UTF8ToString(language));
    if (document.getElementById('orbovarn-record')) Records.offer(false);
  },
});
