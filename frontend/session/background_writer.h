// The desktop's saves written on a thread of their own: the newest one wins, and the game never waits for the disk but at its end.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "frontend/session/save_writer.h"

namespace session {

class BackgroundWriter final : public SaveWriter {
 public:
  BackgroundWriter(saves::Store& store, Tell tell);
  ~BackgroundWriter() override;

  // Handed to the thread; a save not yet begun when a newer one comes is
  // never written, the newer one is.
  void put(std::string bytes) override;
  void clear() override;
  // Waits until the thread has done all it was given, and ends it.
  bool finish() override;

 private:
  // Starts the thread, under the lock, unless it runs.
  void start();
  void run();

  std::mutex lock_;
  std::condition_variable wake_;
  std::optional<std::string> pending_;
  bool clear_pending_ = false, ending_ = false;
  std::thread thread_;
};

}  // namespace session
