// Ending signals: blocked until the game first waits, then taken by one thread that hands them to SDL as a quit.
#include "frontend/sdl/end_signals.h"

#include <SDL_events.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <system_error>
#include <thread>

namespace desktop::end_signals {
namespace {

std::atomic<bool> ended{false};
// Written by the handler, read by the thread that pushes the quit: SDL's
// queue takes a lock, which a signal handler must never wait for.
int wake_fds[2] = {-1, -1};
// Never read: readable for good once an end came.
int ended_fds[2] = {-1, -1};
// The signals given a handler, blocked everywhere but in that thread.
sigset_t caught;
std::mutex sdl_lock;
bool sdl_running = false;

void push_quit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

void on_signal(int) { ask_end(); }

void hand_over_to_sdl() {
  // The one thread that takes them: what came while the game started is
  // delivered here now, its handler runs here, never in the game's threads.
  pthread_sigmask(SIG_UNBLOCK, &caught, nullptr);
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
    // A second thread in the process makes the C library lock every
    // character a stream reads, and SDL's start reads the input method's
    // tables so: no thread before the game first waits, the signals held
    // back meanwhile.
    sigemptyset(&caught);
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
      sigaddset(&caught, signal);
      sigaction(signal, &on, nullptr);
    }
    // Without the pipe no thread will take them: the handler notes them
    // wherever it runs.
    if (piped) pthread_sigmask(SIG_BLOCK, &caught, nullptr);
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

void take_from_now() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (wake_fds[0] < 0) return;
    // Detached: it waits for the pipe until the process ends.
    try {
      std::thread(hand_over_to_sdl).detach();
    } catch (const std::system_error&) {
      // No thread to take them: an ending signal then ends the game as it
      // ends any program, rather than waiting blocked for ever.
      for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
        if (sigismember(&caught, signal) == 1) std::signal(signal, SIG_DFL);
      }
      pthread_sigmask(SIG_UNBLOCK, &caught, nullptr);
    }
  });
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
