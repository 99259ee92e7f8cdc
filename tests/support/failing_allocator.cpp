// The replaced operator new and SDL's memory functions, each asking first whether this allocation is to fail.
#include "tests/support/failing_allocator.h"

#include <SDL_stdinc.h>

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>
#include <thread>

namespace failing_allocator {
namespace {

constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

std::atomic<std::size_t> fail_from{std::numeric_limits<std::size_t>::max()};
std::atomic<std::uint64_t> fail_number{kNever};
std::atomic<std::uint64_t> count{0};
std::atomic<std::uint64_t> failures{0};
// Set, the thread on which large allocations still succeed.
std::atomic<bool> spared{false};
std::thread::id spared_thread;

bool fails(std::size_t bytes) {
  const std::uint64_t number = count.fetch_add(1, std::memory_order_relaxed);
  const bool too_large = bytes >= fail_from.load(std::memory_order_relaxed) &&
                         !(spared.load(std::memory_order_acquire) && std::this_thread::get_id() == spared_thread);
  if (!too_large && number != fail_number.load(std::memory_order_relaxed)) return false;
  failures.fetch_add(1, std::memory_order_relaxed);
  return true;
}

void* sdl_malloc(std::size_t bytes) { return fails(bytes) ? nullptr : std::malloc(bytes); }
void* sdl_calloc(std::size_t n, std::size_t bytes) { return fails(n * bytes) ? nullptr : std::calloc(n, bytes); }
void* sdl_realloc(void* p, std::size_t bytes) { return fails(bytes) ? nullptr : std::realloc(p, bytes); }
void sdl_free(void* p) { std::free(p); }

}  // namespace

void install_for_sdl() { SDL_SetMemoryFunctions(sdl_malloc, sdl_calloc, sdl_realloc, sdl_free); }

void fail_from_size(std::size_t bytes, Threads on) {
  failures = 0;
  spared_thread = std::this_thread::get_id();
  spared.store(on == Threads::Others, std::memory_order_release);
  fail_from = bytes;
}

void fail_at_count(std::uint64_t number) {
  failures = 0;
  count = 0;
  fail_number = number;
}

void stop_failing() {
  fail_from = std::numeric_limits<std::size_t>::max();
  spared = false;
  fail_number = kNever;
  count = 0;
}

std::uint64_t counted() { return count.load(); }
std::uint64_t failed() { return failures.load(); }

}  // namespace failing_allocator

// Every form but the aligned ones, so that each block is freed by the
// allocator that made it (AddressSanitizer checks), and each can fail.
// (GCC cannot see that the replaced new and delete below belong together.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {

void* allocate(std::size_t bytes) {
  if (failing_allocator::fails(bytes)) return nullptr;
  return std::malloc(bytes ? bytes : 1);
}

void* allocate_or_throw(std::size_t bytes) {
  if (void* p = allocate(bytes)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t bytes) { return allocate_or_throw(bytes); }
void* operator new[](std::size_t bytes) { return allocate_or_throw(bytes); }
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept { return allocate(bytes); }
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept { return allocate(bytes); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
