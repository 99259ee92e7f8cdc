// The player's settings on the page, kept by the browser (localStorage) in the desktop's settings file's format.
mergeInto(LibraryManager.library, {
  $Settings: {
    key: 'orbovarn-settings',
  },

  web_settings_text__deps: ['$newCString', '$Settings'],
  web_settings_text: function() {
    var text = '';
    try {
      text = localStorage.getItem(Settings.key) || '';
    } catch (e) {
      console.warn('orbovarn: the settings cannot be read: ' + e);
    }
    return newCString(text);
  },

  // Settings that are no settings are kept under a key of their own, never lost.
  web_set_settings_aside__deps: ['$Settings'],
  web_set_settings_aside: function() {
    try {
      var bad = localStorage.getItem(Settings.key);
      localStorage.setItem(Settings.key + '.bad-' + new Date().toISOString().replace(/[-:.]/g, ''), bad);
      localStorage.removeItem(Settings.key);
    } catch (e) {
      console.warn('orbovarn: the settings cannot be set aside: ' + e);
    }
  },

  // The player asked the browser for less motion: sprites are drawn as they stand.
  web_reduced_motion: function() {
    return window.matchMedia && matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
  },

  web_save_settings__deps: ['$Settings'],
  web_save_settings: function(text, length) {
    try {
      localStorage.setItem(Settings.key, UTF8ToString(text, length));
      return 1;
    } catch (e) {
      console.warn('orbovarn: the settings cannot be kept: ' + e);
      return 0;
    }
  },
});
