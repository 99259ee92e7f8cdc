// The walks and falls of the motion catalogue, each with its frames: what a sprite may show in place of its picture.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "ui/picture.h"

namespace frontend {

enum class Facing : std::uint8_t { Left, Right };

// A sprite walking in `picture` shows frames[0], the picture, frames[1], the
// picture, and so on, round and round.
struct Walk {
  std::string_view picture;
  Facing faces = Facing::Right;  // the way the picture and its frames face
  std::vector<const ui::ImageAsset*> frames;
};

// A sprite whose picture turns from `from` to `to` shows the frames in turn,
// then `to`.
struct Fall {
  std::string_view from, to;
  std::vector<const ui::ImageAsset*> frames;
};

class MotionFrames {
 public:
  // None: nothing walks or falls.
  MotionFrames() = default;
  // The catalogue's walks and falls, their frames found by name among
  // `frames` (the build's own files). One that lacks a frame there is left
  // out, so a build without the files draws every sprite as it is.
  explicit MotionFrames(std::span<const ui::ImageAsset> frames);

  // The walk of the picture called `picture`, or nullptr.
  const Walk* walk(std::string_view picture) const;
  // The fall from the picture called `from` to the one called `to`, or nullptr.
  const Fall* fall(std::string_view from, std::string_view to) const;
  bool empty() const { return walks_.empty() && falls_.empty(); }

  const std::vector<Walk>& walks() const { return walks_; }
  const std::vector<Fall>& falls() const { return falls_; }

 private:
  std::vector<Walk> walks_;
  std::vector<Fall> falls_;
};

}  // namespace frontend
