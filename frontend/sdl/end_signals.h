// Ending signals (SIGHUP, SIGINT, SIGTERM) caught from the first line of main and turned into SDL's quit event once SDL runs.
#pragma once

namespace desktop::end_signals {

// The first thing main does: from here on an ending signal ends the game as
// its window's close control does, with status 0, whenever it comes. A signal
// the game was started with ignored (nohup) stays ignored. No thread is
// started: the signals wait blocked in the main thread (and in every thread it
// starts, which inherit its mask, programs they run included) until
// `take_from_now`.
void catch_from_now();

// Starts, once, the thread that takes the signals from here on: where the
// game first waits (after its first frame, or before the window opens where a
// record or a replay may wait on a FIFO). What came before is taken then.
void take_from_now();

// An ending signal came, or the end was asked for.
bool came();
// A descriptor that turns readable once an end came, and stays so: whatever
// waits for input before SDL runs (a record on a FIFO or a terminal) waits
// on this too. -1 before catch_from_now.
int ended_fd();

// The same end as an ending signal; safe inside a signal handler and inside
// Xlib's error handler, where nothing may be allocated or locked.
void ask_end();

// SDL's events run from `sdl_started` until `sdl_stopping`: an end that came
// before, or comes meanwhile, is then an SDL_QUIT event in the queue.
void sdl_started();
void sdl_stopping();

}  // namespace desktop::end_signals
