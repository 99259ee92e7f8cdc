// One thread, one slot: the newest save, or the clearing that follows the victory.
#include "frontend/session/background_writer.h"

namespace session {

BackgroundWriter::BackgroundWriter(saves::Store& store, Tell tell) : SaveWriter(store, std::move(tell)) {}

BackgroundWriter::~BackgroundWriter() { finish(); }

void BackgroundWriter::put(std::string bytes) {
  std::lock_guard hold(lock_);
  pending_ = std::move(bytes);
  clear_pending_ = false;
  start();
  wake_.notify_one();
}

void BackgroundWriter::clear() {
  std::lock_guard hold(lock_);
  pending_.reset();
  clear_pending_ = true;
  start();
  wake_.notify_one();
}

void BackgroundWriter::start() {
  // Not before there is something to write: a game that never leaves its title screen starts no thread.
  if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
}

bool BackgroundWriter::finish() {
  {
    std::unique_lock hold(lock_);
    ending_ = true;
    wake_.notify_one();
  }
  if (thread_.joinable()) thread_.join();
  return SaveWriter::finish();
}

void BackgroundWriter::run() {
  std::unique_lock hold(lock_);
  for (;;) {
    wake_.wait(hold, [this] { return pending_ || clear_pending_ || ending_; });
    if (pending_) {
      const std::string bytes = std::move(*pending_);
      pending_.reset();
      hold.unlock();
      write(bytes);
      hold.lock();
    } else if (clear_pending_) {
      clear_pending_ = false;
      hold.unlock();
      remove();
      hold.lock();
    } else {
      return;  // ending, with nothing left to do
    }
  }
}

}  // namespace session
