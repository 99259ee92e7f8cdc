// The page filling the screen, as the settings menu, Alt+Enter and the page's button ask: whether it does, and the switch.
mergeInto(LibraryManager.library, {
  // 1 while the page fills the screen, 0 while it does not, -1 where the browser cannot make it (the settings
  // menu then offers no switch).
  web_fullscreen: function() {
    if (!document.fullscreenEnabled) return -1;
    return document.fullscreenElement ? 1 : 0;
  },
  // The whole page fills the screen, the pad and the buttons beside the picture with it. The loop asks in
  // answer to the player's own key, click or tap, and the page's button within its tap (Module.fullscreen),
  // as the browser requires; a refusal is said on the console.
  web_toggle_fullscreen: function() {
    if (!document.fullscreenEnabled) return;
    var asked = document.fullscreenElement ? document.exitFullscreen() : document.documentElement.requestFullscreen();
    asked.catch(function(e) { console.warn('orbovarn: full screen was refused: ' + e); });
  },
});
