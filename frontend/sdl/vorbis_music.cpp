// Decoding with libvorbisfile from memory: read in runs up to the loop's end, then a sample-exact seek back to its start.
#include "frontend/sdl/vorbis_music.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace desktop {

struct VorbisMusic::Decoder {
  std::span<const unsigned char> bytes;
  std::size_t at = 0;
  OggVorbis_File file{};
  bool opened = false;
  std::int64_t position = 0, loop_start = 0, loop_end = 0;

  ~Decoder() {
    if (opened) ov_clear(&file);
  }

  static std::size_t read(void* to, std::size_t size, std::size_t count, void* self) {
    Decoder& d = *static_cast<Decoder*>(self);
    if (size == 0) return 0;
    const std::size_t n = std::min(count, (d.bytes.size() - d.at) / size);
    std::memcpy(to, d.bytes.data() + d.at, n * size);
    d.at += n * size;
    return n;
  }
  static int seek(void* self, ogg_int64_t offset, int whence) {
    Decoder& d = *static_cast<Decoder*>(self);
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(d.at)
                                                                         : static_cast<ogg_int64_t>(d.bytes.size());
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(d.bytes.size())) return -1;
    d.at = static_cast<std::size_t>(to);
    return 0;
  }
  static long tell(void* self) { return static_cast<long>(static_cast<Decoder*>(self)->at); }
};

VorbisMusic::VorbisMusic(std::unique_ptr<Decoder> decoder) : decoder_(std::move(decoder)) {}
VorbisMusic::~VorbisMusic() = default;

std::unique_ptr<VorbisMusic> VorbisMusic::open(std::span<const unsigned char> bytes, int rate, std::int64_t loop_start,
                                               std::int64_t loop_end, std::string& error) {
  auto d = std::make_unique<Decoder>();
  d->bytes = bytes;
  const ov_callbacks calls{&Decoder::read, &Decoder::seek, nullptr, &Decoder::tell};
  if (ov_open_callbacks(d.get(), &d->file, nullptr, 0, calls) != 0) {
    error = "no Ogg Vorbis stream";
    return nullptr;
  }
  d->opened = true;
  const vorbis_info* info = ov_info(&d->file, -1);
  if (!info || info->channels != 2 || info->rate != rate) {
    error = "not a stereo stream at " + std::to_string(rate) + " Hz";
    return nullptr;
  }
  const ogg_int64_t frames = ov_pcm_total(&d->file, -1);
  if (loop_start < 0 || loop_start >= loop_end || frames < loop_end) {
    error = "its loop lies outside its " + std::to_string(frames) + " frames";
    return nullptr;
  }
  d->loop_start = loop_start, d->loop_end = loop_end;
  return std::unique_ptr<VorbisMusic>(new VorbisMusic(std::move(d)));
}

int VorbisMusic::read(float* out, int frames) {
  Decoder& d = *decoder_;
  int done = 0;
  // A stream that gives nothing twice running is broken: it ends.
  int stuck = 0, holes = 0;
  while (done < frames && stuck < 2 && holes < 16) {
    if (d.position >= d.loop_end) {
      if (ov_pcm_seek(&d.file, d.loop_start) != 0) break;
      d.position = d.loop_start;
    }
    const int wanted = static_cast<int>(std::min<std::int64_t>(frames - done, d.loop_end - d.position));
    float** channels = nullptr;
    int section = 0;
    const long got = ov_read_float(&d.file, &channels, wanted, &section);
    if (got == OV_HOLE) {  // a gap in the data: decoding goes on after it
      ++holes;
      continue;
    }
    if (got <= 0) {
      // Ended before the loop's end: the loop goes on from its start.
      d.position = d.loop_end;
      ++stuck;
      continue;
    }
    stuck = 0;
    for (long i = 0; i < got; ++i) {
      out[2 * (done + i)] = channels[0][i];
      out[2 * (done + i) + 1] = channels[1][i];
    }
    done += static_cast<int>(got);
    d.position += got;
  }
  return done;
}

}  // namespace desktop
