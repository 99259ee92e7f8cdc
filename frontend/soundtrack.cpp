// Deciding what sounds at each pass: the piece for the place, the cues' effects, the levels, and whether the mixer runs.
#include "frontend/soundtrack.h"

#include <algorithm>

namespace frontend {
namespace {

// Cues waiting for the next update beyond this are not heard: one pass
// never brings so many that matter.
constexpr std::size_t kMostPending = 32;

}  // namespace

Soundtrack::Soundtrack(SoundOutput& output, const SoundCatalog& catalog, SoundVolumes volumes)
    : output_(output), catalog_(catalog), volumes_(volumes.bounded()) {
  for (int i = 0; i < kSoundCueCount; ++i) {
    const SoundCue cue = static_cast<SoundCue>(i);
    takes_[static_cast<std::size_t>(i)] = catalog.effects_for(rule_of(cue).name);
    last_heard_[static_cast<std::size_t>(i)] = INT64_MIN / 2;
  }
}

void Soundtrack::cue(const Cue& cue) {
  if (const std::optional<SoundCue> sound = sound_of(cue)) hear(*sound, cue.at_ms);
}

void Soundtrack::hear(SoundCue cue, std::int64_t game_ms) {
  if (cue == SoundCue::Victory) victory_ = true;
  if (pending_.size() < kMostPending) pending_.push_back({cue, game_ms});
}

const Sound* Soundtrack::piece_for(const Moment& now) {
  if (victory_) {
    // The victory's piece plays while it is told and after, when no screen
    // is left; a hero beaten on the same blow is back on the hub after it.
    if (now.message_open || !now.showing) return catalog_.music_for(kVictoryPlace);
    victory_ = false;
  }
  return now.showing ? catalog_.music_for(now.showing->music) : nullptr;
}

void Soundtrack::play_cues(const Moment& now, bool audible_effects) {
  std::uint32_t drowned = 0;
  for (const Heard& h : pending_) drowned |= rule_of(h.cue).drowns;
  std::uint32_t played = 0;
  for (const Heard& h : pending_) {
    const std::size_t i = static_cast<std::size_t>(h.cue);
    const SoundCueRule& rule = rule_of(h.cue);
    if ((drowned | played) & bit(h.cue)) continue;
    if (h.game_ms - last_heard_[i] < rule.gap_ms) continue;
    last_heard_[i] = h.game_ms;
    // Unheard cues still count for the spacing: a blow does not sound the
    // moment the player comes back.
    if (!audible_effects || takes_[i].empty()) continue;
    const Sound& take = *takes_[i][next_take_[i]++ % takes_[i].size()];
    // A cue heard twice in one pass (two buttons) is one sound.
    if (rule.gap_ms > 0) played |= bit(h.cue);
    output_.play_effect(take);
    effects_until_ = std::max(effects_until_, now.real_ms + take.length_ms());
  }
  pending_.clear();
}

void Soundtrack::update(const Moment& now) {
  if (closed_) return;
  if (!opened_) {
    if (!now.frame_shown) {
      pending_.clear();
      return;
    }
    opened_ = true;
    available_ = output_.open();
  }
  if (!available_) {
    pending_.clear();
    return;
  }
  const bool hushed = now.hushed || volumes_.muted;
  const float music = hushed ? 0.0f : gain_of(volumes_.music);
  const float effects = hushed ? 0.0f : gain_of(volumes_.effects);
  const Sound* piece = piece_for(now);
  const bool music_heard = piece && music > 0;
  const bool effects_heard = effects > 0;
  const bool new_effects = effects_heard && !pending_.empty();

  if (!running_ && (music_heard || new_effects)) {
    output_.set_running(true);
    running_ = true;
  }
  if (piece != piece_) {
    // A piece that starts unheard switches at once; one the player hears
    // crossfades from the one before.
    output_.play_music(piece, running_ && music_level_ > 0 && music_heard ? kCrossfadeMs : 0);
    piece_ = piece;
  }
  if (music != music_level_ || effects != effects_level_) {
    // The first levels are where the output starts: nothing fades in from nowhere.
    const int ramp = music_level_ < 0 ? 0 : kHushMs;
    output_.set_levels(music, effects, ramp);
    music_level_ = music, effects_level_ = effects;
    levels_settle_ = now.real_ms + ramp;
  }
  play_cues(now, effects_heard && running_);

  // Nothing heard any more, or only effects that end: once the last fade and
  // effect are over, and the output has played them out, the mixer stops.
  if (running_ && !music_heard) {
    const std::int64_t faded = std::max(levels_settle_, effects_heard ? effects_until_ : 0);
    quiet_at_ = faded + kOutputLagMs;
    if (now.real_ms >= quiet_at_) {
      output_.set_running(false);
      running_ = false;
      quiet_at_ = -1;
    }
  } else {
    quiet_at_ = -1;
  }
}

std::int64_t Soundtrack::next_change_ms() const { return quiet_at_; }

void Soundtrack::close() {
  if (closed_) return;
  closed_ = true;
  if (available_) output_.close(running_ ? kCloseMs : 0);
}

}  // namespace frontend
