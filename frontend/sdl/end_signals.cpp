// Ending signals: a handler that only notes them, and a thread that hands them to SDL as a quit.
#include "frontend/sdl/end_signals.h"

#include <SDL_events.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <thread>

namespace desktop::end_signals {
namespace {

std::atomic<bool> ended{false};
// Written by the handler, read by the thread that pushes the quit: SDL's
// queue takes a lock, which a signal handler must never wait for.
int wake_fds[2] = {-1, -1};
// Never read: readable for good once an end came.
int ended_fds[2] = {-1, -1};
std::mutex sdl_lock;
bool sdl_running = false;

void push_quit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

void on_signal(int) { ask_end(); }

void hand_over_to_sdl() {
  for (;;) {
    char byte;
    const ssize_t n = read(wake_fds[0], &byte, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    std::lock_guard lock(sdl_lock);
    if (sdl_running) push_quit();
  }
}

}  // namespace

void catch_from_now() {
  static std::once_flag once;
  std::call_once(once, [] {
    const bool piped = pipe2(wake_fds, O_CLOEXEC) == 0;
    // A burst of signals must not block the handler on a full pipe.
    if (piped) fcntl(wake_fds[1], F_SETFL, O_NONBLOCK);
    if (pipe2(ended_fds, O_CLOEXEC | O_NONBLOCK) != 0) ended_fds[0] = ended_fds[1] = -1;
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
      struct sigaction old {};
      if (sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
      struct sigaction on {};
      on.sa_handler = on_signal;
      on.sa_flags = SA_RESTART;
      sigfillset(&on.sa_mask);
      sigaction(signal, &on, nullptr);
    }
    // Detached: it waits for the pipe until the process ends. Started after
    // the handlers, so a second thread in the process means they are set.
    if (piped) std::thread(hand_over_to_sdl).detach();
  });
}

bool came() { return ended.load(); }

int ended_fd() { return ended_fds[0]; }

void ask_end() {
  const int saved = errno;
  // One byte is enough for good; later ones only while the pipe has room.
  if (!ended.exchange(true) && ended_fds[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(ended_fds[1], &byte, 1);
  }
  if (wake_fds[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(wake_fds[1], &byte, 1);
  }
  errno = saved;
}

void sdl_started() {
  std::lock_guard lock(sdl_lock);
  sdl_running = true;
  if (came()) push_quit();
}

void sdl_stopping() {
  std::lock_guard lock(sdl_lock);
  sdl_running = false;
}

}  // namespace desktop::end_signals
