// The page's saved game: localStorage read and written for the game, the storage kept once the player has played, a save taken when the tab is hidden or closed, and the links that save the game to a file and load one from a file (the desktop's format, so a game moves between browsers and to the desktop).
mergeInto(LibraryManager.library, {
  $Saves__deps: ['$Records'],
  $Saves: {
    persistAsked: false,

    // The sentence for each kind of news of session::SaveNews, in its order; none for the rest.
    sentences: [
      function() { return Texts.tr('Сохранённая игра повреждена: она отложена в сторону, и предложена игра, сохранённая перед ней.'); },
      function() { return Texts.tr('Сохранённая игра повреждена: она отложена в сторону, и начата новая игра.'); },
      function() { return Texts.tr('Сохранённая игра повреждена, и её не удалось отложить: чтобы не стереть её, эта игра не сохраняется.'); },
      null,
      function() { return Texts.tr('Игру не удаётся сохранить в этом браузере: в его хранилище нет места или оно закрыто для страницы.'); },
      null,
    ],

    // The game as it stands, saved now (kept in the storage), then handed over as a file.
    saveToFile: function() {
      Module['_web_save_now']();
      var text = null;
      try { text = localStorage.getItem('orbovarn-save'); } catch (e) { /* said by the game already */ }
      if (text === null) {
        Records.say(Texts.tr('Сохранять пока нечего: игра ещё не начата.'));
        return null;
      }
      return new Blob([text], {type: 'application/octet-stream'});
    },

    // A save chosen by the player: the game checks it; a good one takes its place, and the page starts again
    // to continue it.
    loadFromFile: function(file) {
      file.arrayBuffer().then(function(buffer) {
        var bytes = new Uint8Array(buffer);
        var p = _malloc(bytes.length + 1);
        HEAPU8.set(bytes, p);
        HEAPU8[p + bytes.length] = 0;
        var why = Module['_web_load_save'](p, bytes.length);
        _free(p);
        if (why) {
          console.error('orbovarn: ' + file.name + ' ' + UTF8ToString(why));
          _free(why);
          Records.say(Texts.tr('Этот файл не сохранённая игра orbovarn, или он повреждён.'));
          return;
        }
        var address = new URL(location.href);
        address.searchParams.delete('new');
        address.searchParams.set('continue', '');
        location.replace(address.href);
      });
    },

    offerLinks: function() {
      var bar = document.createElement('div');
      bar.id = 'orbovarn-saves';
      // Over the top right corner, where no screen takes clicks (the hub's menu is on the left), left of the
      // column of the page's own buttons (36 pixels and their margins of 8: site/controls.js), which the
      // record's link goes under.
      bar.style.cssText = 'position:fixed;top:4px;right:52px;z-index:2;font:12px sans-serif';
      var save = document.createElement('a');
      save.id = 'orbovarn-save-to-file';
      save.href = '#';
      save.textContent = Texts.tr('Сохранить игру в файл');
      save.style.color = '#ffa';
      save.addEventListener('click', function(e) {
        var blob = Saves.saveToFile();
        if (!blob) return e.preventDefault();
        save.download = 'orbovarn.save';
        save.href = URL.createObjectURL(blob);
        setTimeout(function() { URL.revokeObjectURL(save.href); save.href = '#'; }, 1000);
      });
      var input = document.createElement('input');
      input.type = 'file';
      input.id = 'orbovarn-save-file';
      input.hidden = true;
      input.addEventListener('change', function() {
        if (input.files[0]) Saves.loadFromFile(input.files[0]);
        input.value = '';
      });
      var load = document.createElement('a');
      load.id = 'orbovarn-load-from-file';
      load.href = '#';
      load.textContent = Texts.tr('Загрузить игру из файла');
      load.style.cssText = 'color:#ffa;margin-left:12px';
      load.addEventListener('click', function(e) {
        e.preventDefault();
        input.click();
      });
      bar.appendChild(save);
      bar.appendChild(load);
      bar.appendChild(input);
      document.body.appendChild(bar);
    },
  },

  // The page keeps a saved game: its links, and a save whenever the tab is hidden or goes away (the loop may
  // never run again then).
  web_saves_start__deps: ['$Saves'],
  web_saves_start: function() {
    Saves.offerLinks();
    var now = function() { Module['_web_save_now'](); };
    document.addEventListener('visibilitychange', function() { if (document.hidden) now(); });
    window.addEventListener('pagehide', now);
  },

  // How the game starts, from the address: 1 ?continue, 2 ?new, 0 the choice when a save is there. The word is
  // taken out of the address, so a later reload asks again.
  web_start_wanted: function() {
    var address = new URL(location.href);
    var wanted = address.searchParams.has('continue') ? 1 : address.searchParams.has('new') ? 2 : 0;
    if (wanted) {
      address.searchParams.delete('continue');
      address.searchParams.delete('new');
      history.replaceState(history.state, '', address.href);
    }
    return wanted;
  },

  // The player has played: the browser is asked, once, to keep the page's storage rather than clear it when
  // it runs short of room.
  web_saves_played__deps: ['$Saves'],
  web_saves_played: function() {
    if (Saves.persistAsked) return;
    Saves.persistAsked = true;
    if (!navigator.storage || !navigator.storage.persist) return;
    navigator.storage.persist().then(function(kept) {
      console.log('orbovarn: the browser ' + (kept ? 'keeps' : 'may clear') + ' the saved game\'s storage');
    }, function() {});
  },

  // What the game tells the player of its saves: the line on the console, the sentence (if any) on the page.
  web_saves_tell__deps: ['$Saves', '$Records'],
  web_saves_tell: function(line, length, news) {
    console.error('orbovarn: ' + UTF8ToString(line, length));
    var sentence = Saves.sentences[news];
    if (sentence) Records.say(sentence());
  },

  web_storage_get__deps: ['$newCString'],
  web_storage_get: function(key, failed) {
    var text;
    try {
      text = localStorage.getItem(UTF8ToString(key));
    } catch (e) {
      HEAP32[failed >> 2] = 1;
      return 0;
    }
    if (text === null) return 0;
    var p = newCString(text);
    if (!p) HEAP32[failed >> 2] = 1;
    return p;
  },

  web_storage_set__deps: ['$newCString'],
  web_storage_set: function(key, value) {
    try {
      localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
      return 0;
    } catch (e) {
      return newCString((e && e.name === 'QuotaExceededError') ? 'the storage is full' : String(e && e.message || e));
    }
  },

  web_storage_remove: function(key) {
    try { localStorage.removeItem(UTF8ToString(key)); } catch (e) { /* nothing to lose */ }
  },
});
