// The store of the record last dropped on the page (IndexedDB): it outlives the reload that replays it, whatever its size.
mergeInto(LibraryManager.library, {
  $DroppedRecords: {
    kDatabase: 'orbovarn',
    kStore: 'dropped',
    kKey: 'last',

    open: function() {
      return new Promise(function(resolve, reject) {
        var request = indexedDB.open(DroppedRecords.kDatabase, 1);
        request.onupgradeneeded = function() { request.result.createObjectStore(DroppedRecords.kStore); };
        request.onsuccess = function() { resolve(request.result); };
        request.onerror = function() { reject(request.error); };
      });
    },

    // Runs `work` on the store in one transaction; resolves with what its request gave once the
    // transaction is done (a put is then on disk), rejects with why it failed (QuotaExceededError).
    run: function(mode, work) {
      return DroppedRecords.open().then(function(db) {
        return new Promise(function(resolve, reject) {
          var transaction = db.transaction(DroppedRecords.kStore, mode);
          var request = work(transaction.objectStore(DroppedRecords.kStore));
          transaction.oncomplete = function() {
            db.close();
            resolve(request.result);
          };
          transaction.onerror = transaction.onabort = function() {
            db.close();
            reject(transaction.error || request.error || new Error('the store refused it'));
          };
        });
      });
    },

    // Keeps `file` (a Blob) in place of the record dropped before.
    put: function(file) {
      return DroppedRecords.run('readwrite', function(store) { return store.put(file, DroppedRecords.kKey); });
    },

    // The record last dropped, as a Blob, or undefined.
    take: function() {
      return DroppedRecords.run('readonly', function(store) { return store.get(DroppedRecords.kKey); });
    },
  },
});
