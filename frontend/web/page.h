// The page as the game's C++ side sees it: pictures and fonts handed to the browser, text widths, frames, the title.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "frontend/draw_list.h"
#include "frontend/text_measure.h"
#include "frontend/web/font_metrics.h"
#include "ui/picture.h"

namespace web {

class Page final : public frontend::TextMeasure {
 public:
  // Tells the browser the pictures' and fonts' names, and those of the
  // motion frames, whose files the page learns of after its first frame;
  // false, with the reasons on the console, if the site lacks any.
  bool load(std::span<const ui::ImageAsset> pictures, std::span<const ui::ImageAsset> frames = {});

  // The canvas in device pixels.
  int output_width() const;
  int output_height() const;

  // Widths from the browser's own text engine, line heights from the font
  // file, so the page lays out a line where it draws it.
  frontend::Point measure(std::string_view text, const frontend::Face& face, int size) override;

  // Draws `list` on the canvas at once unless it equals the one shown last. The
  // canvas keeps its pixels: given `changed`, where `list` differs from the list
  // presented before, only that is drawn.
  void present(const frontend::DrawList& list, std::span<const frontend::Rect> changed = {});
  void set_title(std::string_view title);

  // Lets the browser run its own tasks (input, painting) before going on: the
  // steps of starting the game are each short enough not to keep the page busy.
  void let_browser_run();

  // Waits until the pictures the page fetched for the first screen before the
  // game ran are decoded, so the first frame is drawn once, with all of them.
  void wait_for_first_pictures();

 private:
  int font_index(std::string_view file) const;
  // The page's number for a picture or frame; -1 for one it was not told of.
  int picture_index(const ui::ImageAsset* asset) const;
  void replay(const frontend::DrawList& list, std::span<const frontend::Rect> changed);

  std::span<const ui::ImageAsset> pictures_, frames_;
  // Widths already asked of the browser, by face, size and text: a frame is
  // built on every tick, mostly from the same texts.
  std::map<std::tuple<int, int, std::string>, int, std::less<>> widths_;
  frontend::DrawList shown_;  // none yet: no real frame is 0 x 0
};

}  // namespace web
