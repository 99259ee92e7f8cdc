// The page's records: the link that saves the game being recorded (?record), the record to replay (?replay=URL, or one dropped on the page), and what the page says of them.
mergeInto(LibraryManager.library, {
  $Records__deps: ['$DroppedRecords'],
  $Records: {
    replayEnded: false,   // the replay has run its last line: the game is the player's from here
    // The largest record the page takes: a whole game recorded with its checks is about 4 MB, and the
    // game holds a record in memory several times over while it replays it.
    kMostBytes: 32 << 20,

    start: function() {
      window.addEventListener('dragover', function(e) { e.preventDefault(); });
      window.addEventListener('drop', Records.takeDrop);
    },

    // A line of text over the page's top edge, for what the page must tell the player.
    say: function(text) {
      var note = document.getElementById('orbovarn-note') || document.createElement('div');
      note.id = 'orbovarn-note';
      note.setAttribute('role', 'status');
      note.style.cssText = 'position:fixed;top:0;left:0;right:0;padding:6px;background:#222;color:#ffa;' +
                           'font:14px sans-serif;text-align:center;z-index:2';
      note.textContent = text;
      document.body.appendChild(note);
    },

    tooLarge: function(bytes) {
      var mb = function(b) { return String(Math.ceil(b / (1 << 20))); };
      return Texts.tr('Запись слишком велика: %1 МБ, а страница воспроизводит записи до %2 МБ.')
        .replace('%1', mb(bytes)).replace('%2', mb(Records.kMostBytes));
    },

    // The link that saves the record so far; made prominent when the game has ended.
    offer: function(ended) {
      var link = document.getElementById('orbovarn-record');
      if (!link) {
        link = document.createElement('a');
        link.id = 'orbovarn-record';
        link.href = '#';
        link.download = 'orbovarn.rec';
        link.addEventListener('click', function() {
          var blob = new Blob([Module['recordText']()], {type: 'text/plain'});
          link.href = URL.createObjectURL(blob);
          setTimeout(function() { URL.revokeObjectURL(link.href); link.href = '#'; }, 1000);
        });
        document.body.appendChild(link);
      }
      link.textContent = ended ? Texts.tr('Игра окончена: скачать запись') : Texts.tr('Скачать запись игры');
      // Its place is the page's layout's (site/controls.js): clear of the page's own buttons, and tall enough
      // for a finger.
      link.style.cssText = 'position:fixed;top:var(--free-top,4px);right:8px;max-width:var(--free-width,none);' +
                           'display:block;box-sizing:border-box;min-height:36px;padding:9px 0;' +
                           'text-align:right;z-index:2;color:#ffa;font:' +
                           (ended ? '20px' : '12px') + ' sans-serif';
    },

    // A record dropped on the page is kept, then replayed in a fresh game on the page opened again.
    takeDrop: function(e) {
      e.preventDefault();
      var file = e.dataTransfer && e.dataTransfer.files[0];
      if (!file) return;
      if (file.size > Records.kMostBytes) {
        Records.say(Records.tooLarge(file.size));
        return;
      }
      DroppedRecords.put(file).then(function() {
        location.search = '?replay=dropped';
      }, function(error) {
        Records.say(Texts.tr('Запись не сохранена для воспроизведения:') + ' ' + (error && error.message || error));
      });
    },

    // Resolves with the text of the record to replay, or null (none asked for, or one the page cannot
    // take, said so on the page).
    text: function() {
      var url = new URLSearchParams(location.search).get('replay');
      if (url === null) return Promise.resolve(null);
      var dropped = url === '' || url === 'dropped';
      var taken = dropped ? DroppedRecords.take().then(function(file) {
        if (!file) Records.say(Texts.tr('Перетащенной записи больше нет: перетащите файл записи на страницу ещё раз.'));
        return file || null;
      }, function(e) {
        Records.say(Texts.tr('Перетащенная запись не прочитана:') + ' ' + (e && e.message || e));
        return null;
      }) : fetch(url).then(function(r) {
        if (!r.ok) throw new Error('HTTP ' + r.status);
        // One said to be too large is not fetched whole first.
        var length = Number(r.headers.get('Content-Length'));
        if (!r.headers.get('Content-Encoding') && length > Records.kMostBytes) {
          if (r.body) r.body.cancel();
          Records.say(Records.tooLarge(length));
          return null;
        }
        return r.blob();
      }).catch(function(e) {
        Records.say(Texts.tr('Запись не загружена:') + ' ' + url + ' (' + (e && e.message || e) + ')');
        return null;
      });
      return taken.then(function(blob) {
        if (!blob) return null;
        if (blob.size <= Records.kMostBytes) return blob.text();
        Records.say(Records.tooLarge(blob.size));
        return null;
      }).catch(function(e) {
        Records.say(Texts.tr('Запись не прочитана:') + ' ' + (e && e.message || e));
        return null;
      });
    },
  },

  // The page was opened as ...?record: the game is recorded as it is played (1), with the whole state
  // written before every input for ?record=checks (2).
  web_record_requested__deps: ['$Records'],
  web_record_requested: function() {
    var how = new URLSearchParams(location.search).get('record');
    if (how === null) return 0;
    Records.offer(false);
    return how === 'checks' ? 2 : 1;
  },

  // The record to replay, as a new C string the caller frees, or 0.
  web_replay_text__deps: ['$Records', '$newCString'],
  web_replay_text: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      Records.text().then(function(text) {
        if (text === null) return wakeUp(0);
        var p = newCString(text);
        if (!p) Records.say(Texts.tr('Запись не помещается в память страницы.'));
        wakeUp(p);
      });
    });
  },

  web_replay_failed__deps: ['$Records'],
  web_replay_failed: function(text, length) {
    Records.say(Texts.tr('Запись не воспроизводится:') + ' ' + UTF8ToString(text, length));
  },

  web_replay_ended__deps: ['$Records'],
  web_replay_ended: function() {
    Records.replayEnded = true;
  },
});
