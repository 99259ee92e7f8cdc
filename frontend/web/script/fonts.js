// The page's fonts: each font file a face of its own, fetched the first time a text is measured in it, and the widths of texts.
mergeInto(LibraryManager.library, {
  $Fonts__deps: ['$Frames'],
  $Fonts: {
    list: [],         // by font file index: {file, url, family, ready, loading}
    failures: [],     // fonts the site lacks, one line each
    measureContext: null,

    // A font file (named as on the desktop, e.g. DejaVuSans.ttf) as a face named after its index.
    add: function(index, file) {
      var url = Module['site']['fonts'][file.replace(/\.[^.]*$/, '')];
      Fonts.list[index] = {file: file, url: url, family: 'orbovarn-font-' + index, ready: false, loading: null};
      if (!url) Fonts.failures.push('font ' + file + ' is not on the site');
    },

    // The canvas's name for font file `index` at `size` pixels.
    css: function(index, size) {
      return size + 'px ' + Fonts.list[index].family;
    },

    // Fetches font file `index` and adds it to the document; resolves once texts can be measured in it (in a
    // stand-in face if it failed).
    load: function(index) {
      var f = Fonts.list[index];
      if (!f.loading) {
        f.loading = Module['fetched'](f.url).then(function(blob) {
          return blob.arrayBuffer();
        }).then(function(bytes) {
          return new FontFace(f.family, bytes).load();
        }).then(function(face) {
          document.fonts.add(face);
        }, function(e) {
          console.error('orbovarn: font ' + f.file + ' cannot be loaded: ' + e);
          // Later on a stand-in face does; the first frame is not drawn without its own.
          if (!Frames.firstShown && Module['failed']) Module['failed']();
        }).then(function() {
          f.ready = true;
        });
      }
      return f.loading;
    },

    width: function(text, index, size) {
      if (!Fonts.measureContext) Fonts.measureContext = document.createElement('canvas').getContext('2d');
      var ctx = Fonts.measureContext;
      ctx.font = Fonts.css(index, size);
      return ctx.measureText(text).width;
    },
  },

  web_add_font__deps: ['$Fonts'],
  web_add_font: function(index, file, fileLength) {
    Fonts.add(index, UTF8ToString(file, fileLength));
  },

  // Sleeps while the font is fetched the first time a text is measured in it.
  web_text_width__deps: ['$Fonts'],
  web_text_width: function(text, length, index, size) {
    var measure = function() { return Fonts.width(UTF8ToString(text, length), index, size); };
    if (Fonts.list[index].ready && Asyncify.state === Asyncify.State.Normal) return measure();
    return Asyncify.handleSleep(function(wakeUp) {
      Fonts.load(index).then(function() { wakeUp(measure()); });
    });
  },
});
