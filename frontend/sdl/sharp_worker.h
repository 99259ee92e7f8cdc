// A thread that resizes the large sharper versions a frame asked for, so that no frame waits for them.
#pragma once

#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "assets/hires/rgba_image.h"
#include "frontend/sdl/sharp_size.h"

namespace desktop {

class SharpWorker {
 public:
  // `ready` is called from the worker's thread each time a picture is done.
  explicit SharpWorker(std::function<void()> ready);
  ~SharpWorker();
  SharpWorker(const SharpWorker&) = delete;
  SharpWorker& operator=(const SharpWorker&) = delete;

  // Asks for `size` to be made; true when newly asked, false when it is
  // queued or being made already. Not started before end_frame(): the
  // worker would only slow down the frame that asked. Throws when memory
  // runs out or no thread can be started.
  bool ask(const SharpSize& size);

  // Called as a frame ends. What no frame asked for since the last call is
  // no longer worth making and is dropped: returns it. The rest may start.
  std::vector<SharpSize> end_frame();

  struct Done {
    SharpSize size;
    // None when the version cannot be read, or memory ran out.
    std::optional<hires::RgbaImage> pixels;
    bool out_of_memory = false;
  };
  // What was made since the last call.
  std::vector<Done> take_done();

 private:
  struct Job {
    Done made;
    bool asked = true;      // in the frame being drawn
    bool held = true;       // until the frame that asked is drawn
    bool started = false;   // the worker has it
    bool finished = false;  // and is done with it
  };
  void run();

  std::function<void()> ready_;
  std::mutex mutex_;
  std::condition_variable work_;
  // Oldest request first. A job stays in the list, where the worker finds
  // it, until it is handed over: the worker itself never allocates.
  std::list<Job> jobs_;
  bool stopping_ = false;
  std::thread thread_;  // started with the first job
};

}  // namespace desktop
