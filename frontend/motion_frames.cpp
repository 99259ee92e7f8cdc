// Reading the motion catalogue's rows and finding each frame among the files a build has.
#include "frontend/motion_frames.h"

#include <algorithm>

namespace frontend {
namespace {

// One row of assets/motion.txt: a walking frame names the way it faces, a
// falling one the picture it falls from.
struct Row {
  std::string_view frame, picture, faces, from;
};

constexpr Row kRows[] = {
#include "motion_catalogue.inc"  // generated from assets/motion.txt
};

const ui::ImageAsset* named(std::span<const ui::ImageAsset> frames, std::string_view name) {
  const auto it = std::find_if(frames.begin(), frames.end(), [&](const ui::ImageAsset& a) { return a.name == name; });
  return it == frames.end() ? nullptr : &*it;
}

}  // namespace

MotionFrames::MotionFrames(std::span<const ui::ImageAsset> frames) {
  for (const Row& r : kRows) {
    const ui::ImageAsset* frame = named(frames, r.frame);
    if (!r.faces.empty()) {
      auto walk = std::find_if(walks_.begin(), walks_.end(), [&](const Walk& w) { return w.picture == r.picture; });
      if (walk == walks_.end()) {
        walk = walks_.insert(walks_.end(), Walk{r.picture, r.faces == "left" ? Facing::Left : Facing::Right, {}});
      }
      walk->frames.push_back(frame);
    } else {
      auto fall = std::find_if(falls_.begin(), falls_.end(), [&](const Fall& f) { return f.from == r.from && f.to == r.picture; });
      if (fall == falls_.end()) fall = falls_.insert(falls_.end(), Fall{r.from, r.picture, {}});
      fall->frames.push_back(frame);
    }
  }
  const auto lacks_one = [](const auto& motion) {
    return std::find(motion.frames.begin(), motion.frames.end(), nullptr) != motion.frames.end();
  };
  std::erase_if(walks_, lacks_one);
  std::erase_if(falls_, lacks_one);
}

const Walk* MotionFrames::walk(std::string_view picture) const {
  for (const Walk& w : walks_) {
    if (w.picture == picture) return &w;
  }
  return nullptr;
}

const Fall* MotionFrames::fall(std::string_view from, std::string_view to) const {
  for (const Fall& f : falls_) {
    if (f.from == from && f.to == to) return &f;
  }
  return nullptr;
}

}  // namespace frontend
