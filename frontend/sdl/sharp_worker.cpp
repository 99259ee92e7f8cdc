// The worker's queue: newest request last, held until its frame is drawn, dropped when no frame asks any more.
#include "frontend/sdl/sharp_worker.h"

#include <SDL_thread.h>

#include <algorithm>
#include <new>
#include <utility>

#include "frontend/sdl/sharp_sources.h"

namespace desktop {

SharpWorker::SharpWorker(std::function<void()> ready) : ready_(std::move(ready)) {}

SharpWorker::~SharpWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void SharpWorker::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    const auto next = [&] {
      return std::find_if(jobs_.begin(), jobs_.end(), [](const Job& j) { return !j.held && !j.started; });
    };
    work_.wait(lock, [&] { return stopping_ || next() != jobs_.end(); });
    if (stopping_) break;
    Job& job = *next();
    job.started = true;
    const SharpSize size = job.made.size;
    lock.unlock();
    std::optional<hires::RgbaImage> pixels;
    bool out_of_memory = false;
    // Running out of memory here costs the picture its sharper version, not
    // the game: the picture itself is drawn instead.
    try {
      pixels = resize_while_decoding(size);
    } catch (const std::bad_alloc&) {
      out_of_memory = true;
    }
    lock.lock();
    job.made.pixels = std::move(pixels);
    job.made.out_of_memory = out_of_memory;
    job.finished = true;
    ready_();
  }
  lock.unlock();
  // SDL keeps an error text for each thread that has set one.
  SDL_TLSCleanup();
}

bool SharpWorker::ask(const SharpSize& size) {
  std::lock_guard lock(mutex_);
  for (Job& j : jobs_) {
    if (j.made.size == size) {
      j.asked = true;
      return false;
    }
  }
  jobs_.push_back({Done{size, std::nullopt, false}});
  if (!thread_.joinable()) {
    try {
      thread_ = std::thread([this] { run(); });
    } catch (...) {
      jobs_.pop_back();
      throw;
    }
  }
  return true;
}

std::vector<SharpSize> SharpWorker::end_frame() {
  std::vector<SharpSize> dropped;
  std::lock_guard lock(mutex_);
  dropped.reserve(jobs_.size());  // nothing below allocates
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if (!it->asked && !it->started) {
      dropped.push_back(it->made.size);
      it = jobs_.erase(it);
      continue;
    }
    it->asked = false, it->held = false;
    ++it;
  }
  work_.notify_one();
  return dropped;
}

std::vector<SharpWorker::Done> SharpWorker::take_done() {
  std::vector<Done> done;
  std::lock_guard lock(mutex_);
  done.reserve(jobs_.size());  // nothing below allocates
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if (!it->finished) {
      ++it;
      continue;
    }
    done.push_back(std::move(it->made));
    it = jobs_.erase(it);
  }
  return done;
}

}  // namespace desktop
