// The page's language: the one chosen in the settings menu, else the catalogue nearest the browser's languages
// (?lang= chooses one whatever either says), and the page's own texts in it, before anything else shows. The
// game's texts come from the same catalogue, which the loader fetches.
var Texts = (function() {
  'use strict';
  var names = Object.keys(SITE.catalogues);
  var source = 'ru';  // the game's own language, for any other without a catalogue
  // The catalogue of one tag ("en-US", "pt-BR"): its language and country, else its language alone.
  var match = function(tag) {
    var wanted = String(tag || '').split(/[.@]/)[0].replace(/-/g, '_').toLowerCase();
    var found = null;
    names.forEach(function(name) {
      if (name.toLowerCase() === wanted) found = name;
    });
    if (found) return found;
    names.forEach(function(name) {
      if (name.toLowerCase() === wanted.split('_')[0]) found = name;
    });
    return found;
  };
  // The language chosen in the settings menu, kept with the settings as the desktop keeps them.
  var chosen = function() {
    try {
      var line = /^language=(.*)$/m.exec(localStorage.getItem('orbovarn-settings') || '');
      return line ? line[1].trim() : null;
    } catch (e) {
      return null;
    }
  };
  var asked = new URLSearchParams(location.search).get('lang') || chosen();
  var tags = asked ? [asked] : navigator.languages && navigator.languages.length ? navigator.languages
                                                                                 : [navigator.language];
  var language = source;
  for (var i = 0; i < tags.length; ++i) {
    var found = match(tags[i]);
    if (found) {
      language = found;
      break;
    }
  }
  var own = {};
  var tr = function(text) { return own[text] || text; };

  // The page's own texts in `code`, from the texts as the page has them: they can be shown again in another.
  var show = function(code) {
    own = SITE.texts[code] || {};
    document.documentElement.lang = code.replace('_', '-');
    var description = document.querySelector('meta[name="description"]');
    if (description) {
      if (description.dataset.source === undefined) description.dataset.source = description.content;
      description.content = tr(description.dataset.source);
    }
    document.querySelectorAll('[data-tr]').forEach(function(e) {
      if (e.dataset.source === undefined) e.dataset.source = e.textContent.replace(/\s+/g, ' ').trim();
      e.textContent = tr(e.dataset.source);
    });
    document.querySelectorAll('[aria-label]').forEach(function(e) {
      if (e.dataset.sourceLabel === undefined) e.dataset.sourceLabel = e.getAttribute('aria-label');
      e.setAttribute('aria-label', tr(e.dataset.sourceLabel));
    });
  };
  show(language);
  var texts = {
    language: language,
    // The catalogue's file, for the game.
    catalogue: SITE.catalogues[language],
    tr: tr,
    // The player chose another language in the settings menu.
    use: function(code) {
      if (!SITE.catalogues[code]) return;
      texts.language = code;
      texts.catalogue = SITE.catalogues[code];
      show(code);
    },
  };
  return texts;
})();
