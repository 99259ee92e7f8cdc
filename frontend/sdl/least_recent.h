// The caches' one rule for staying within a budget: what the last frame did not draw goes, least recently drawn first.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace desktop {

// While `held` bytes exceed `budget`, erases from `entries` (a map whose
// values have a `last_frame`) those not drawn in `frame`, oldest first.
// `forget(value)` frees what an entry holds and returns its bytes.
template <class Map, class Forget>
void let_go_least_recent(Map& entries, std::uint64_t frame, std::size_t& held, std::size_t budget, Forget forget) {
  if (held <= budget) return;
  std::vector<typename Map::iterator> old;
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (it->second.last_frame != frame) old.push_back(it);
  }
  std::sort(old.begin(), old.end(), [](auto a, auto b) { return a->second.last_frame < b->second.last_frame; });
  for (auto it : old) {
    if (held <= budget) break;
    held -= forget(it->second);
    entries.erase(it);
  }
}

}  // namespace desktop
