// Decoding the shipped picture files for the tests.
#include "picture_decode.h"

#include <turbojpeg.h>


namespace picture_test {
namespace {

static_assert(sizeof(Rgb) == 3, "JPEG rows are decoded straight into Rgb pixels");

std::uint32_t u32(std::span<const unsigned char> f, std::size_t at) {
  return f[at] | f[at + 1] << 8 | f[at + 2] << 16 | static_cast<std::uint32_t>(f[at + 3]) << 24;
}
std::uint16_t u16(std::span<const unsigned char> f, std::size_t at) {
  return static_cast<std::uint16_t>(f[at] | f[at + 1] << 8);
}
void put32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put16(std::vector<unsigned char>& out, std::uint16_t v) {
  out.push_back(static_cast<unsigned char>(v));
  out.push_back(static_cast<unsigned char>(v >> 8));
}

}  // namespace

DecodeResult decode_bmp(std::span<const unsigned char> f) {
  constexpr std::size_t kHeaders = 14 + 40;
  if (f.size() < kHeaders || f[0] != 'B' || f[1] != 'M') return {{}, "not a BMP file"};
  if (u32(f, 2) != f.size()) return {{}, "file size field does not match the file"};
  if (u32(f, 14) != 40) return {{}, "info header is not BITMAPINFOHEADER"};
  const auto width = static_cast<std::int32_t>(u32(f, 18));
  const auto height = static_cast<std::int32_t>(u32(f, 22));
  const int bits = u16(f, 28);
  if (width <= 0 || height <= 0) return {{}, "not a bottom-up bitmap with a positive size"};
  if (u16(f, 26) != 1) return {{}, "planes is not 1"};
  if (bits != 4 && bits != 8) return {{}, "not 4 or 8 bits per pixel"};
  if (u32(f, 30) != 0) return {{}, "compressed (not BI_RGB)"};
  const std::uint32_t colours = u32(f, 46) == 0 ? 1u << bits : u32(f, 46);
  if (colours > (1u << bits)) return {{}, "palette larger than the bit depth allows"};
  const std::size_t offset = u32(f, 10);
  const std::size_t row_bytes = (static_cast<std::size_t>(width) * bits + 31) / 32 * 4;
  if (offset < kHeaders + 4 * colours || offset + row_bytes * height > f.size()) {
    return {{}, "palette or pixel data out of the file"};
  }
  Decoded d{width, height, bits, {}};
  d.pixels.resize(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const std::size_t row = offset + row_bytes * (height - 1 - y);  // bottom-up
    for (int x = 0; x < width; ++x) {
      const unsigned char byte = f[row + (bits == 8 ? x : x / 2)];
      const unsigned index = bits == 8 ? byte : (x % 2 == 0 ? byte >> 4 : byte & 15);
      if (index >= colours) return {{}, "pixel index beyond the palette"};
      const std::size_t entry = kHeaders + 4 * index;
      d.pixels[static_cast<std::size_t>(y) * width + x] = Rgb{f[entry + 2], f[entry + 1], f[entry]};
    }
  }
  return {std::move(d), {}};
}

DecodeResult decode_jpeg(std::span<const unsigned char> f) {
  // The first start-of-frame marker tells baseline (SOF0) from the rest.
  bool baseline = false;
  for (std::size_t i = 2; i + 3 < f.size();) {
    if (f[i] != 0xFF) return {{}, "marker expected"};
    const unsigned char marker = f[i + 1];
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      baseline = marker == 0xC0;
      break;
    }
    i += 2 + (f[i + 2] << 8 | f[i + 3]);
  }
  if (!baseline) return {{}, "not a baseline JPEG"};

  tjhandle tj = tjInitDecompress();
  int width = 0, height = 0, subsampling = 0, colourspace = 0;
  auto* data = const_cast<unsigned char*>(f.data());  // TurboJPEG's API is not const-correct
  DecodeResult result;
  if (tjDecompressHeader3(tj, data, static_cast<unsigned long>(f.size()), &width, &height, &subsampling,
                          &colourspace) != 0) {
    result.error = tjGetErrorStr2(tj);
  } else {
    Decoded d{width, height, 0, {}};
    d.pixels.resize(static_cast<std::size_t>(width) * height);
    if (tjDecompress2(tj, data, static_cast<unsigned long>(f.size()), reinterpret_cast<unsigned char*>(d.pixels.data()),
                      width, width * 3, height, TJPF_RGB, 0) != 0) {
      result.error = tjGetErrorStr2(tj);
    } else {
      result.picture = std::move(d);
    }
  }
  tjDestroy(tj);
  return result;
}

int enclosed_key_pixels(const Decoded& p, Rgb key) {
  std::vector<char> reached(p.pixels.size(), 0);
  std::vector<std::pair<int, int>> stack;
  auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return;
    const std::size_t i = static_cast<std::size_t>(y) * p.width + x;
    if (reached[i] || !(p.pixels[i] == key)) return;
    reached[i] = 1;
    stack.emplace_back(x, y);
  };
  for (int x = 0; x < p.width; ++x) visit(x, 0), visit(x, p.height - 1);
  for (int y = 0; y < p.height; ++y) visit(0, y), visit(p.width - 1, y);
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    visit(x + 1, y), visit(x - 1, y), visit(x, y + 1), visit(x, y - 1);
  }
  int enclosed = 0;
  for (std::size_t i = 0; i < p.pixels.size(); ++i) enclosed += p.pixels[i] == key && !reached[i];
  return enclosed;
}

std::vector<unsigned char> encode_bmp8(int width, int height, const std::vector<Rgb>& palette,
                                       const std::vector<std::uint8_t>& indices) {
  const std::size_t row_bytes = (static_cast<std::size_t>(width) + 3) / 4 * 4;
  const std::size_t offset = 14 + 40 + 4 * palette.size();
  const std::size_t size = offset + row_bytes * height;
  std::vector<unsigned char> out;
  out.push_back('B'), out.push_back('M');
  put32(out, static_cast<std::uint32_t>(size)), put32(out, 0), put32(out, static_cast<std::uint32_t>(offset));
  put32(out, 40), put32(out, static_cast<std::uint32_t>(width)), put32(out, static_cast<std::uint32_t>(height));
  put16(out, 1), put16(out, 8), put32(out, 0), put32(out, static_cast<std::uint32_t>(row_bytes * height));
  put32(out, 2835), put32(out, 2835), put32(out, static_cast<std::uint32_t>(palette.size())), put32(out, 0);
  for (const Rgb& c : palette) out.insert(out.end(), {c.b, c.g, c.r, 0});
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x) out.push_back(indices[static_cast<std::size_t>(y) * width + x]);
    out.resize(out.size() + row_bytes - width, 0);
  }
  return out;
}

}  // namespace picture_test
