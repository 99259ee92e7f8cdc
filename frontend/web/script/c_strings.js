// Texts handed to the game: a new C string in the module's memory, which the caller frees.
mergeInto(LibraryManager.library, {
  // 0 where the module's memory cannot hold it.
  $newCString: function(text) {
    var size = lengthBytesUTF8(text) + 1;
    var p = _malloc(size);
    if (p) stringToUTF8(text, p, size);
    return p;
  },
});
