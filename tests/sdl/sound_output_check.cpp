// Reads what the game played into SDL's disk driver (48 kHz stereo floats): how loud a stretch is, and where a sound of the game lies in it.
//   sound-output-check level OUTPUT FROM TO          prints the peak and the RMS of frames FROM..TO, in dBFS
//   sound-output-check find OUTPUT NAME FROM TO [SKIP LENGTH]
//       prints the frame of OUTPUT, between FROM and TO, where frames SKIP.. of the catalogue's
//       sound NAME (LENGTH of them, all by default) match best, and how well (normalised correlation)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frontend/sdl/flac_effect.h"
#include "frontend/sdl/sound_files.h"
#include "frontend/sdl/vorbis_music.h"
#include "frontend/sound_catalog.h"

namespace {

constexpr int kRate = 48000;

[[noreturn]] void stop(const std::string& why) {
  std::fprintf(stderr, "sound-output-check: %s\n", why.c_str());
  std::exit(2);
}

// The output as mono: the two channels' mean.
std::vector<float> output(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) stop(std::string(path) + " cannot be read");
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> stereo(bytes.size() / sizeof(float));
  std::copy_n(bytes.data(), stereo.size() * sizeof(float), reinterpret_cast<char*>(stereo.data()));
  std::vector<float> mono(stereo.size() / 2);
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
  return mono;
}

// A sound of the catalogue as mono, as the game plays it from its start.
std::vector<float> sound(const std::string& name, std::int64_t skip, std::int64_t length) {
  std::string error;
  const auto catalog = frontend::SoundCatalog::parse(desktop::sound_catalog_text(), error);
  if (!catalog) stop(error);
  for (const frontend::Sound& s : catalog->sounds()) {
    if (s.name != name) continue;
    if (length <= 0) length = s.frames - skip;
    if (skip < 0 || length <= 0 || skip + length > s.frames) stop(name + " has no frames " + std::to_string(skip) + "..");
    const auto bytes = desktop::sound_file(s.desktop_file);
    if (s.kind == frontend::Sound::Kind::Effect) {
      const auto samples = desktop::decode_flac(bytes, kRate, error);
      if (!samples) stop(name + ": " + error);
      return {samples->begin() + skip, samples->begin() + skip + length};
    }
    auto music = desktop::VorbisMusic::open(bytes, kRate, s.loop_start, s.loop_end, error);
    if (!music) stop(name + ": " + error);
    std::vector<float> stereo(2 * static_cast<std::size_t>(skip + length));
    for (std::int64_t at = 0; at < skip + length;) {
      const int n = static_cast<int>(std::min<std::int64_t>(4096, skip + length - at));
      if (music->read(stereo.data() + 2 * at, n) != n) stop(name + " ended early");
      at += n;
    }
    std::vector<float> mono(static_cast<std::size_t>(length));
    for (std::size_t i = 0; i < mono.size(); ++i) {
      mono[i] = (stereo[2 * (static_cast<std::size_t>(skip) + i)] + stereo[2 * (static_cast<std::size_t>(skip) + i) + 1]) / 2;
    }
    return mono;
  }
  stop("the catalogue has no sound " + name);
}

double db(double v) { return v > 0 ? 20 * std::log10(v) : -200; }

std::int64_t number(const char* text) {
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  if (!end || *end) stop(std::string("not a number: ") + text);
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "level" && argc == 5) {
    const std::vector<float> out = output(argv[2]);
    const auto from = static_cast<std::size_t>(std::clamp<std::int64_t>(number(argv[3]), 0, std::ssize(out)));
    const auto to = static_cast<std::size_t>(std::clamp<std::int64_t>(number(argv[4]), 0, std::ssize(out)));
    if (to <= from) stop("no frames between " + std::string(argv[3]) + " and " + argv[4]);
    double peak = 0, sum = 0;
    for (std::size_t i = from; i < to; ++i) {
      peak = std::max(peak, static_cast<double>(std::abs(out[i])));
      sum += static_cast<double>(out[i]) * out[i];
    }
    std::printf("%.1f %.1f\n", db(peak), db(std::sqrt(sum / static_cast<double>(to - from))));
    return 0;
  }
  if (what == "find" && (argc == 6 || argc == 8)) {
    const std::vector<float> out = output(argv[2]);
    const std::vector<float> t = sound(argv[3], argc == 8 ? number(argv[6]) : 0, argc == 8 ? number(argv[7]) : 0);
    const std::int64_t from = std::max<std::int64_t>(0, number(argv[4]));
    const std::int64_t to = std::min<std::int64_t>(number(argv[5]), std::ssize(out) - std::ssize(t));
    if (to < from) stop("the output is too short to hold it there");
    double energy = 0;
    for (float v : t) energy += static_cast<double>(v) * v;
    // The window's energy moves with it, one frame in and one out.
    double window = 0;
    for (std::size_t i = 0; i < t.size(); ++i) window += static_cast<double>(out[static_cast<std::size_t>(from) + i]) * out[static_cast<std::size_t>(from) + i];
    std::int64_t best_at = from;
    double best = -2;
    for (std::int64_t lag = from; lag <= to; ++lag) {
      const float* o = out.data() + lag;
      double dot = 0;
      for (std::size_t i = 0; i < t.size(); ++i) dot += static_cast<double>(o[i]) * t[i];
      const double score = window > 0 && energy > 0 ? dot / std::sqrt(window * energy) : 0;
      if (score > best) best = score, best_at = lag;
      if (lag + std::ssize(t) < std::ssize(out)) {
        window += static_cast<double>(o[t.size()]) * o[t.size()] - static_cast<double>(o[0]) * o[0];
        window = std::max(window, 0.0);
      }
    }
    std::printf("%lld %.3f\n", static_cast<long long>(best_at), best);
    return 0;
  }
  stop("usage: sound-output-check level OUTPUT FROM TO | find OUTPUT NAME FROM TO [SKIP LENGTH]");
}
