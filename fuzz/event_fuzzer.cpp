// libFuzzer entry: every input is a fresh game played event by event; a broken rule aborts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/event_play.h"

namespace {

std::uint64_t events_played = 0;

void report_events() { std::fprintf(stderr, "events played: %llu\n", static_cast<unsigned long long>(events_played)); }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::atexit(report_events);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::EventPlay play({data, size});
  const std::string broken = play.play();
  // A running count, for long runs that end by a signal rather than a time limit.
  constexpr std::uint64_t kReportEvery = 1'000'000;
  const std::uint64_t before = events_played;
  events_played += play.reached().events;
  if (before / kReportEvery != events_played / kReportEvery) report_events();
  if (!broken.empty()) {
    std::fprintf(stderr, "broken rule after event %llu: %s\n",
                 static_cast<unsigned long long>(play.reached().events), broken.c_str());
    std::abort();
  }
  return 0;
}
