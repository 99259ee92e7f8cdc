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
  // The rows of one walk or fall follow one another.
  for (const Row& r : kRows) {
    const ui::ImageAsset* frame = named(frames, r.frame);
    if (!r.faces.empty()) {
      if (walks_.empty() || walks_.back().picture != r.picture) {
        walks_.push_back({r.picture, r.faces == "left" ? Facing::Left : Facing::Right, {}});
      }
      walks_.back().frames.push_back(frame);
    } else {
      if (falls_.empty() || falls_.back().from != r.from || falls_.back().to != r.picture) {
        falls_.push_back({r.from, r.picture, {}});
      }
      falls_.back().frames.push_back(frame);
    }
  }
  std::erase_if(walks_, [](const Walk& w) { return std::count(w.frames.begin(), w.frames.end(), nullptr) > 0; });
  std::erase_if(falls_, [](const Fall& f) { return std::count(f.frames.begin(), f.frames.end(), nullptr) > 0; });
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
