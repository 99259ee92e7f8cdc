// Allocations that fail on demand, through operator new and SDL's allocator: running out of memory where it is chosen.
#pragma once

#include <cstddef>
#include <cstdint>

namespace failing_allocator {

// Linking failing_allocator.cpp into a program replaces its operator new.
// SDL allocates through here once install_for_sdl() is called, before SDL is
// first used. A failed operator new throws std::bad_alloc; a failed SDL
// allocation returns null, as SDL's own does. Nothing fails until asked.

void install_for_sdl();

// Every allocation of at least `bytes` fails from now on: on any thread, or
// on every thread but the one calling.
enum class Threads { All, Others };
void fail_from_size(std::size_t bytes, Threads on = Threads::All);
// Counting from now, allocation number `count` (0 is the next one) fails,
// and only that one.
void fail_at_count(std::uint64_t count);
// Allocations succeed again.
void stop_failing();

// Allocations counted since the last fail_at_count() or stop_failing().
std::uint64_t counted();
// Allocations that were made to fail since the last fail_*() call.
std::uint64_t failed();

// Fails as set while it lives; all succeed again after.
class Scope {
 public:
  explicit Scope(std::size_t from_bytes, Threads on = Threads::All) { fail_from_size(from_bytes, on); }
  ~Scope() { stop_failing(); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;
};

}  // namespace failing_allocator
