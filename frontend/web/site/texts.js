// The page's language: the catalogue nearest the browser's languages (?lang= chooses one), and the page's own
// texts in it, before anything else shows. The game's texts come from the same catalogue, which the loader fetches.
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
  var asked = new URLSearchParams(location.search).get('lang');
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
  var own = SITE.texts[language] || {};
  var tr = function(text) { return own[text] || text; };

  document.documentElement.lang = language.replace('_', '-');
  var description = document.querySelector('meta[name="description"]');
  if (description) description.content = tr(description.content);
  document.querySelectorAll('[data-tr]').forEach(function(e) {
    e.textContent = tr(e.textContent.replace(/\s+/g, ' ').trim());
  });
  document.querySelectorAll('[aria-label]').forEach(function(e) {
    e.setAttribute('aria-label', tr(e.getAttribute('aria-label')));
  });
  return {
    language: language,
    // The catalogue's file, for the game.
    catalogue: SITE.catalogues[language],
    tr: tr,
  };
})();
