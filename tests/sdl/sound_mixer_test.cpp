// The desktop's mixer and decoders: crossfades, level ramps, music not decoded while unheard, effects over it; the built-in files' loops and lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "frontend/sdl/flac_effect.h"
#include "frontend/sdl/sound_files.h"
#include "frontend/sdl/sound_mixer.h"
#include "frontend/sdl/vorbis_music.h"
#include "frontend/sound_catalog.h"
#include "frontend/sound_cues.h"
#include "headless/peer.h"

namespace {

using desktop::Mixer;

// A piece that is one value on both channels, counting the frames read from it.
struct Level final : desktop::MusicSource {
  float value;
  // The count lives in the test, so it can still be read once the mixer owns the piece.
  long* frames_read;
  Level(float v, long* read) : value(v), frames_read(read) {}
  int read(float* out, int frames) override {
    // Samples are interleaved, left then right, so a frame takes two floats.
    for (int i = 0; i < 2 * frames; ++i) out[i] = value;
    *frames_read += frames;
    // A full count every time: the piece never ends by itself, so silence in a test comes from the
    // mixer.
    return frames;
  }
};

// Each call moves the mixer on by that many frames, so the order of calls in a test matters. Frame
// i lies at 2 * i on the left and 2 * i + 1 on the right.
std::vector<float> mix(Mixer& m, int frames) {
  std::vector<float> out(2 * static_cast<std::size_t>(frames));
  m.mix(out.data(), frames);
  return out;
}

TEST(SoundMixer, APieceCrossfadesIntoTheNextAndTheOldOneIsHandedBack) {
  Mixer m;
  long a_read = 0, b_read = 0;
  // The music's level, the effects' level and the frames taken to reach them; 0 sets them at once.
  m.set_levels(1, 1, 0);
  m.play_music(std::make_unique<Level>(0.5f, &a_read), 0);
  EXPECT_FLOAT_EQ(mix(m, 10)[0], 0.5f);
  m.play_music(std::make_unique<Level>(0.25f, &b_read), 100);
  const std::vector<float> fade = mix(m, 100);
  // Halfway, half of each; every step small; the last frame all the new piece.
  EXPECT_NEAR(fade[2 * 49], 0.5f * 0.5f + 0.25f * 0.5f, 0.01f);
  // From 0.5 to 0.25 in 100 frames is 0.0025 a frame; the bound leaves a little room for rounding,
  // but none for a jump.
  for (std::size_t i = 2; i < fade.size(); i += 2) EXPECT_LE(std::abs(fade[i] - fade[i - 2]), 0.0026f) << i;
  EXPECT_FLOAT_EQ(fade[2 * 99], 0.25f);
  EXPECT_FLOAT_EQ(mix(m, 10)[1], 0.25f);
  // Taking the replaced pieces also empties the mixer's list, so the second call finds none.
  EXPECT_EQ(m.take_retired().size(), 1u);
  EXPECT_TRUE(m.take_retired().empty());
}

TEST(SoundMixer, MusicFadedToNothingIsNotDecodedAndGoesOnWhereItWas) {
  Mixer m;
  long read = 0;
  m.set_levels(1, 1, 0);
  m.play_music(std::make_unique<Level>(0.5f, &read), 0);
  mix(m, 100);
  // The ramp ends in the middle of the next 100 frames: frame 24 is step 25 of 50, half of 0.5,
  // and frame 60 is past the end.
  m.set_levels(0, 1, 50);
  const std::vector<float> out = mix(m, 100);
  EXPECT_NEAR(out[2 * 24], 0.25f, 0.01f);
  EXPECT_FLOAT_EQ(out[2 * 60], 0.0f);
  EXPECT_TRUE(m.settled_silent());
  // Compared with a count taken here, since the test leaves open how many frames the ramp itself
  // reads.
  const long before = read;
  mix(m, 1000);
  EXPECT_EQ(read, before);
  m.set_levels(1, 1, 0);
  EXPECT_FALSE(m.settled_silent());
  EXPECT_FLOAT_EQ(mix(m, 10)[0], 0.5f);
  // Ten more and not 1010: the silent frames were neither decoded nor skipped.
  EXPECT_EQ(read, before + 10);
}

TEST(SoundMixer, EffectsPlayOnBothChannelsOverTheMusicAtTheirOwnLevelAndTheLoudestSumIsClamped) {
  Mixer m;
  long read = 0;
  m.set_levels(1, 0.5f, 0);
  m.play_music(std::make_unique<Level>(0.5f, &read), 0);
  // An effect has one sample a frame, which goes to both channels.
  m.play_effect(std::make_shared<const std::vector<float>>(std::vector<float>{1, -1, 0.5f}));
  const std::vector<float> out = mix(m, 4);
  // At half level the effect adds 0.5, -0.5 and 0.25 to the music's 0.5, and the fourth frame is
  // music alone. These values are exact in binary, so the vectors can be compared for equality.
  EXPECT_EQ(out, (std::vector<float>{1, 1, 0, 0, 0.75f, 0.75f, 0.5f, 0.5f}));
  m.set_levels(1, 1, 0);
  // Three times 0.4 over the music's 0.5 makes 1.7, which must come out as 1.
  for (int i = 0; i < 3; ++i) m.play_effect(std::make_shared<const std::vector<float>>(std::vector<float>(10, 0.4f)));
  EXPECT_FLOAT_EQ(mix(m, 1)[0], 1.0f);
  // Nine samples of each effect are still to come, so without this the next frame would be clamped
  // at 1 again.
  m.drop_effects();
  EXPECT_FLOAT_EQ(mix(m, 1)[0], 0.5f);
}

TEST(SoundMixer, AFullMixerGivesTheNewEffectThePlaceOfTheOneNearestItsEnd) {
  Mixer m;
  m.set_levels(1, 1, 0);
  // The first lasts 1000 frames, the others 201, 202, ...: after 50 frames the second ends soonest.
  for (std::size_t i = 0; i < Mixer::kMostEffects; ++i) {
    m.play_effect(std::make_shared<const std::vector<float>>(std::vector<float>(i == 0 ? 1000 : 200 + i, 0.01f)));
  }
  mix(m, 50);
  m.play_effect(std::make_shared<const std::vector<float>>(std::vector<float>(1000, 0.5f)));
  // The sum shows only that one quiet effect made way, not which: they all sound at 0.01. The
  // check after the short ones end tells them apart, as 0.51 needs the first effect still there.
  EXPECT_NEAR(mix(m, 1)[0], 0.5f + 7 * 0.01f, 1e-5f);
  // Once the short ones are over, the long first one still sounds beside the new one.
  mix(m, 200);
  EXPECT_NEAR(mix(m, 1)[0], 0.51f, 1e-5f);
}

// Parsed once, at the first call, and shared by the tests below. A failed parse is reported and
// leaves an empty catalogue.
const frontend::SoundCatalog& catalog() {
  static const frontend::SoundCatalog c = [] {
    std::string error;
    auto parsed = frontend::SoundCatalog::parse(desktop::sound_catalog_text(), error);
    EXPECT_TRUE(parsed) << error;
    return parsed.value_or(frontend::SoundCatalog{});
  }();
  return c;
}

TEST(SoundFiles, EveryPlaceAScreenNamesAndEveryCueHasItsSoundBuiltIn) {
  headless::Peer peer;
  for (const auto& screen : peer.ui.screens()) {
    EXPECT_NE(catalog().music_for(screen->music), nullptr) << screen->name() << " names " << screen->music;
  }
  EXPECT_NE(catalog().music_for("victory"), nullptr);
  // The cast relies on the cues being numbered from 0 without gaps.
  for (int i = 0; i < frontend::kSoundCueCount; ++i) {
    const frontend::SoundCueRule& rule = frontend::rule_of(static_cast<frontend::SoundCue>(i));
    EXPECT_FALSE(catalog().effects_for(rule.name).empty()) << rule.name;
  }
  for (const frontend::Sound& s : catalog().sounds()) EXPECT_FALSE(desktop::sound_file(s.desktop_file).empty()) << s.name;
}

TEST(SoundFiles, EachEffectDecodesToItsFramesFromSilenceToSilence) {
  for (const frontend::Sound& s : catalog().sounds()) {
    if (s.kind != frontend::Sound::Kind::Effect) continue;
    std::string error;
    // Decoded to one float a frame, which is why the size can be compared with the catalogue's
    // frames.
    const auto samples = desktop::decode_flac(desktop::sound_file(s.desktop_file), 48000, error);
    ASSERT_TRUE(samples) << s.name << ": " << error;
    EXPECT_EQ(static_cast<std::int64_t>(samples->size()), s.frames) << s.name;
    // A first or last sample away from zero would be a step in the output, heard as a click.
    EXPECT_EQ(samples->front(), 0.0f) << s.name;
    EXPECT_EQ(samples->back(), 0.0f) << s.name;
  }
}

TEST(SoundFiles, BadBytesAreNoSound) {
  const std::vector<unsigned char> junk(4000, 0x5a);
  std::string error;
  EXPECT_FALSE(desktop::decode_flac(junk, 48000, error));
  EXPECT_FALSE(error.empty());
  // A real effect at another rate than the device's is refused too.
  const frontend::Sound& hit = *catalog().effects_for("hero_hits").front();
  EXPECT_FALSE(desktop::decode_flac(desktop::sound_file(hit.desktop_file), 44100, error));
  // The string still held the message about the junk, so this also shows that each failure writes
  // its own.
  EXPECT_EQ(error, "not at 44100 Hz");
  EXPECT_FALSE(desktop::VorbisMusic::open(junk, 48000, 1, 2, error));
  const frontend::Sound& piece = *catalog().music_for("victory");
  // A loop that ends one frame past the piece's length is refused, although the bytes are good.
  EXPECT_FALSE(desktop::VorbisMusic::open(desktop::sound_file(piece.desktop_file), 48000, 1, piece.frames + 1, error));
}

// The frames a piece plays from `from` on, read in runs of odd sizes as the device asks.
std::vector<float> play(const frontend::Sound& piece, std::int64_t skip, int frames) {
  std::string error;
  auto music = desktop::VorbisMusic::open(desktop::sound_file(piece.desktop_file), 48000, piece.loop_start,
                                          piece.loop_end, error);
  EXPECT_TRUE(music) << error;
  std::vector<float> out(2 * static_cast<std::size_t>(frames)), scratch(2 * 4096);
  // The skipped frames are read and thrown away, so a skip beyond the loop's end really goes
  // through the jump. Runs of 4093 fit the scratch buffer's 4096 frames.
  for (std::int64_t left = skip; left > 0;) {
    const int n = static_cast<int>(std::min<std::int64_t>(left, 4093));
    EXPECT_EQ(music->read(scratch.data(), n), n);
    left -= n;
  }
  EXPECT_EQ(music->read(out.data(), frames), frames);
  return out;
}

TEST(SoundFiles, APieceGoesOnFromItsLoopStartAtItsLoopEndSampleForSample) {
  const frontend::Sound& piece = *catalog().music_for("victory");
  // Across the loop's end, and twice round it.
  const std::vector<float> across = play(piece, piece.loop_end - 500, 1500);
  const std::vector<float> before = play(piece, piece.loop_end - 500, 500);
  const std::vector<float> from_start = play(piece, piece.loop_start, 1000);
  // 1000 floats are the 500 frames up to the loop's end; the 1000 frames after them must equal
  // those from the loop's start, with no blending at the join.
  EXPECT_EQ(std::vector<float>(across.begin(), across.begin() + 1000), before);
  EXPECT_EQ(std::vector<float>(across.begin() + 1000, across.end()), from_start);
  const std::int64_t loop = piece.loop_end - piece.loop_start;
  // With a loop from 100 to 1100, skipping 2100 frames jumps back at 1100 and again at 2100, so
  // the next frame heard is frame 100.
  EXPECT_EQ(play(piece, piece.loop_end + loop, 1000), from_start);
}

}  // namespace
