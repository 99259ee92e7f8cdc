// The first screen's pictures decoded on a thread of their own while SDL connects to the display.
#pragma once

#include <future>
#include <optional>
#include <utility>
#include <vector>

#include "ui/picture.h"
#include "ui/screen.h"
#include "frontend/sdl/picture_decoder.h"

namespace desktop {

// Starting SDL is mostly waiting for the display server's answers; the
// pictures of the first frame are decoded meanwhile instead of after it.
class DecodeAhead {
 public:
  explicit DecodeAhead(std::vector<const ui::ImageAsset*> pictures);
  ~DecodeAhead();
  DecodeAhead(const DecodeAhead&) = delete;
  DecodeAhead& operator=(const DecodeAhead&) = delete;

  // The pictures a screen shows now; none without a screen.
  static std::vector<const ui::ImageAsset*> shown_on(const ui::Screen* screen);

  // `asset` decoded, waiting for it if need be, when it was one of those
  // given and not taken yet; none otherwise.
  std::optional<DecodedPicture> take(const ui::ImageAsset* asset);

 private:
  std::future<std::vector<std::pair<const ui::ImageAsset*, DecodedPicture>>> decoding_;
  std::vector<std::pair<const ui::ImageAsset*, DecodedPicture>> decoded_;
};

}  // namespace desktop
