// libpng's row reader behind the RowReader interface, colour multiplied by alpha row by row.
#include "assets/hires/png_rows.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace hires {
namespace {

// Larger pictures are refused before any memory is taken for them; the
// largest the game ships is 4800 x 3600.
constexpr png_uint_32 kMaxSide = 16384;

}  // namespace

struct PngRows::Decoder {
  std::span<const unsigned char> bytes;
  std::size_t offset = 0;
  png_structp png = nullptr;
  png_infop info = nullptr;
  char message[128] = {};
  // An interlaced file comes whole: its rows are only complete after the last pass.
  std::vector<std::uint8_t> whole;
  int next = 0;

  static void from_memory(png_structp png, png_bytep out, png_size_t n) {
    auto* d = static_cast<Decoder*>(png_get_io_ptr(png));
    if (n > d->bytes.size() - d->offset) png_error(png, "the file ends too soon");
    std::memcpy(out, d->bytes.data() + d->offset, n);
    d->offset += n;
  }
  // libpng's errors jump back to the setjmp of the call that failed.
  static void on_error(png_structp png, png_const_charp text) {
    auto* d = static_cast<Decoder*>(png_get_error_ptr(png));
    std::strncpy(d->message, text, sizeof d->message - 1);
    png_longjmp(png, 1);
  }
  static void on_warning(png_structp, png_const_charp) {}

  ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }

  // Nothing with a destructor lives in these frames: a libpng error jumps out of them.
  static bool read_header(Decoder& d, png_uint_32& width, png_uint_32& height, int& passes) {
    if (setjmp(png_jmpbuf(d.png))) return false;
    png_set_read_fn(d.png, &d, &Decoder::from_memory);
    png_read_info(d.png, d.info);
    width = png_get_image_width(d.png, d.info);
    height = png_get_image_height(d.png, d.info);
    // Any PNG becomes 8-bit RGBA: palettes and grey expanded, 16 bits cut,
    // a missing alpha made opaque.
    png_set_expand(d.png);
    png_set_strip_16(d.png);
    png_set_gray_to_rgb(d.png);
    png_set_add_alpha(d.png, 0xff, PNG_FILLER_AFTER);
    passes = png_set_interlace_handling(d.png);
    png_read_update_info(d.png, d.info);
    return true;
  }

  static bool read_row(Decoder& d, std::uint8_t* rgba) {
    if (setjmp(png_jmpbuf(d.png))) return false;
    png_read_row(d.png, rgba, nullptr);
    return true;
  }

  static bool read_all(Decoder& d, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(d.png))) return false;
    png_read_image(d.png, rows.data());
    return true;
  }
};

namespace {

void premultiply(std::uint8_t* rgba, int pixels) {
  for (int i = 0; i < pixels; ++i, rgba += 4) {
    const unsigned a = rgba[3];
    if (a == 255) continue;
    for (int c = 0; c < 3; ++c) rgba[c] = static_cast<std::uint8_t>((rgba[c] * a + 127) / 255);
  }
}

}  // namespace

PngRows::PngRows(std::span<const unsigned char> bytes) : decoder_(std::make_unique<Decoder>()) {
  Decoder& d = *decoder_;
  d.bytes = bytes;
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
    error_ = "not a readable PNG: no PNG signature";
    return;
  }
  d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, &Decoder::on_error, &Decoder::on_warning);
  if (d.png) d.info = png_create_info_struct(d.png);
  if (!d.png || !d.info) {
    error_ = "not a readable PNG: out of memory";
    return;
  }
  png_set_user_limits(d.png, kMaxSide, kMaxSide);
  png_uint_32 w = 0, h = 0;
  int passes = 1;
  if (!Decoder::read_header(d, w, h, passes)) {
    error_ = std::string("not a readable PNG: ") + d.message;
    return;
  }
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
    error_ = "a PNG of " + std::to_string(w) + " x " + std::to_string(h) + " is too large";
    return;
  }
  width_ = static_cast<int>(w), height_ = static_cast<int>(h);
  if (passes > 1) {
    d.whole.resize(std::size_t(w) * h * 4);
    std::vector<png_bytep> rows(h);
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = &d.whole[std::size_t(y) * w * 4];
    if (!Decoder::read_all(d, rows)) error_ = std::string("a damaged PNG: ") + d.message;
  }
}

PngRows::~PngRows() = default;

bool PngRows::read(std::uint8_t* rgba) {
  Decoder& d = *decoder_;
  if (!ok() || d.next >= height_) return false;
  const std::size_t row = std::size_t(width_) * 4;
  if (!d.whole.empty()) {
    std::memcpy(rgba, &d.whole[d.next * row], row);
  } else if (!Decoder::read_row(d, rgba)) {
    error_ = std::string("a damaged PNG: ") + d.message;
    return false;
  }
  ++d.next;
  premultiply(rgba, width_);
  return true;
}

}  // namespace hires
