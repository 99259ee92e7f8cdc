// The game loop's sleep between the browser's events: it sleeps until an event, a resize or its time wakes it, and gives way to the browser on request.
mergeInto(LibraryManager.library, {
  $Wake: {
    wake: null,   // resumes the sleeping loop
    timer: 0,

    wakeUp: function() {
      if (!Wake.wake) return;
      var wake = Wake.wake;
      Wake.wake = null;
      clearTimeout(Wake.timer);
      wake();
    },
  },

  // Sleeps until an input event or a resize wakes the loop, or `ms` pass (never, when negative).
  web_sleep__deps: ['$Wake'],
  web_sleep: function(ms) {
    return Asyncify.handleSleep(function(wakeUp) {
      Wake.wake = wakeUp;
      if (ms >= 0) Wake.timer = setTimeout(Wake.wakeUp, ms);
    });
  },

  // Called from the input callbacks: the loop has an event to handle.
  web_wake__deps: ['$Wake'],
  web_wake: function() {
    // Not from inside the callback: the loop resumes once the browser's event is done.
    setTimeout(Wake.wakeUp, 0);
  },

  // Sleeps until the browser has run what waits: a new task goes on from here.
  web_yield: function() {
    return Asyncify.handleSleep(function(wakeUp) { setTimeout(wakeUp, 0); });
  },
});
