// Decoding with libFLAC's stream decoder, reading from memory.
#include "frontend/sdl/flac_effect.h"

#include <FLAC/stream_decoder.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace desktop {
namespace {

// An hour of sound is no effect.
constexpr std::size_t kMostSamples = std::size_t{48000} * 3600;

struct Reading {
  std::span<const unsigned char> bytes;
  std::size_t at = 0;
  int rate = 0;
  std::vector<float> samples;
  std::string error;
};

FLAC__StreamDecoderReadStatus read(const FLAC__StreamDecoder*, FLAC__byte buffer[], std::size_t* bytes, void* data) {
  Reading& r = *static_cast<Reading*>(data);
  const std::size_t n = std::min(*bytes, r.bytes.size() - r.at);
  std::memcpy(buffer, r.bytes.data() + r.at, n);
  r.at += n;
  *bytes = n;
  return n == 0 ? FLAC__STREAM_DECODER_READ_STATUS_END_OF_STREAM : FLAC__STREAM_DECODER_READ_STATUS_CONTINUE;
}

FLAC__StreamDecoderWriteStatus write(const FLAC__StreamDecoder*, const FLAC__Frame* frame,
                                     const FLAC__int32* const channels[], void* data) {
  Reading& r = *static_cast<Reading*>(data);
  const unsigned count = frame->header.channels;
  const unsigned bits = frame->header.bits_per_sample;
  if (static_cast<int>(frame->header.sample_rate) != r.rate || count == 0 || bits == 0 || bits > 32) {
    r.error = "not at " + std::to_string(r.rate) + " Hz";
    return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
  }
  if (r.samples.size() + frame->header.blocksize > kMostSamples) {
    r.error = "too long for an effect";
    return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
  }
  const double scale = 1.0 / (static_cast<double>(std::int64_t{1} << (bits - 1)) * count);
  for (unsigned i = 0; i < frame->header.blocksize; ++i) {
    std::int64_t sum = 0;
    for (unsigned c = 0; c < count; ++c) sum += channels[c][i];
    r.samples.push_back(static_cast<float>(static_cast<double>(sum) * scale));
  }
  return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
}

void failed(const FLAC__StreamDecoder*, FLAC__StreamDecoderErrorStatus status, void* data) {
  Reading& r = *static_cast<Reading*>(data);
  if (r.error.empty()) r.error = FLAC__StreamDecoderErrorStatusString[status];
}

}  // namespace

std::optional<std::vector<float>> decode_flac(std::span<const unsigned char> bytes, int rate, std::string& error) {
  const std::unique_ptr<FLAC__StreamDecoder, void (*)(FLAC__StreamDecoder*)> decoder(FLAC__stream_decoder_new(),
                                                                                     FLAC__stream_decoder_delete);
  if (!decoder) {
    error = "no memory for a FLAC decoder";
    return std::nullopt;
  }
  Reading r;
  r.bytes = bytes, r.rate = rate;
  if (FLAC__stream_decoder_init_stream(decoder.get(), read, nullptr, nullptr, nullptr, nullptr, write, nullptr, failed,
                                       &r) != FLAC__STREAM_DECODER_INIT_STATUS_OK) {
    error = "the FLAC decoder cannot start";
    return std::nullopt;
  }
  const bool whole = FLAC__stream_decoder_process_until_end_of_stream(decoder.get()) != 0;
  FLAC__stream_decoder_finish(decoder.get());
  if (!whole || !r.error.empty() || r.samples.empty()) {
    error = r.error.empty() ? "no FLAC stream" : r.error;
    return std::nullopt;
  }
  return std::move(r.samples);
}

}  // namespace desktop
