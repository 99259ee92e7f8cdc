// The worker that fetches and decodes the page's pictures off its main thread, and the page's own thread where no worker can run.
mergeInto(LibraryManager.library, {
  $PictureWorker: {
    worker: null,   // false where none can be started
    jobs: null,     // by job number: what it asked and how to answer it
    jobCount: 0,

    // A file of the site as a decoded picture. The loader's early files are taken from it; the others are
    // fetched and decoded by the worker, so neither the request (several milliseconds of the page's thread
    // on a phone) nor the decode holds up the game. (With the default options only: asked to skip colour
    // conversion, the browser decodes on the page's thread. The site's pictures carry no colour profile, so
    // their pixels are the same either way.)
    bitmap: function(url, options) {
      if (!Module['preloaded'](url) && PictureWorker.start()) {
        var absolute = new URL(url, location.href).href;
        return new Promise(function(resolve, reject) {
          var id = ++PictureWorker.jobCount;
          PictureWorker.jobs.set(id, {url: url, options: options, resolve: resolve, reject: reject});
          PictureWorker.worker.postMessage({id: id, url: absolute, options: options});
        }).then(function(bitmap) {
          // The worker's requests may pass the service worker by (it may have started before the service
          // worker looked after the page): the file is named to be kept for offline play.
          Module['keep'](absolute);
          return bitmap;
        });
      }
      return PictureWorker.here(url, options);
    },

    // The same on the page's own thread.
    here: function(url, options) {
      return Module['fetched'](url).then(function(blob) { return createImageBitmap(blob, options); });
    },

    // The worker's own code, run from a blob. A failure keeps its kind: a TypeError is the network's.
    main: function() {
      self.onmessage = function(e) {
        var job = e.data;
        fetch(job.url).then(function(r) {
          if (!r.ok) throw new Error(job.url + ' answered ' + r.status);
          return r.blob();
        }).then(function(blob) {
          return createImageBitmap(blob, job.options);
        }).then(function(bitmap) {
          self.postMessage({id: job.id, bitmap: bitmap}, [bitmap]);
        }, function(error) {
          self.postMessage({id: job.id, failure: String(error && error.message || error),
                            network: error instanceof TypeError});
        });
      };
    },

    // The worker, started on the first call; false where none can run.
    start: function() {
      if (PictureWorker.worker !== null) return PictureWorker.worker;
      try {
        var source = new Blob(['(' + PictureWorker.main.toString() + ')();'], {type: 'text/javascript'});
        var worker = new Worker(URL.createObjectURL(source));
        PictureWorker.worker = worker;
        PictureWorker.jobs = new Map();
        worker.onmessage = function(e) {
          var job = PictureWorker.jobs.get(e.data.id);
          PictureWorker.jobs.delete(e.data.id);
          if (e.data.bitmap) job.resolve(e.data.bitmap);
          else job.reject(e.data.network ? new TypeError(e.data.failure) : new Error(e.data.failure));
        };
        // A worker that cannot run (a host's policy may forbid one made from a blob) hands its jobs, and all
        // later ones, to the page's own thread.
        worker.onerror = function(e) {
          e.preventDefault();
          console.warn('orbovarn: pictures are decoded on the page\'s thread: ' + (e.message || 'no worker'));
          worker.terminate();
          PictureWorker.worker = false;
          PictureWorker.jobs.forEach(function(job) {
            PictureWorker.here(job.url, job.options).then(job.resolve, job.reject);
          });
          PictureWorker.jobs.clear();
        };
      } catch (e) {
        PictureWorker.worker = false;
      }
      return PictureWorker.worker;
    },
  },
});
