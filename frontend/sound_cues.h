// What the player hears of what happens: the effects' cues, each with the catalogue's name and how closely it may repeat.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "frontend/cues.h"

namespace frontend {

enum class SoundCue : std::uint8_t {
  HeroHits,
  HeroHurt,
  EnemyFalls,
  BossFalls,
  GoldGained,
  ItemChosen,
  PurchaseRefused,
  ItemPlaced,
  SlotsCleared,
  PotionDrunk,
  SpellArmed,
  SkullCast,
  OrbCast,
  GateTaken,
  HeroBeaten,
  Victory,
  Click,
};
inline constexpr int kSoundCueCount = static_cast<int>(SoundCue::Click) + 1;

struct SoundCueRule {
  SoundCue cue;
  std::string_view name;  // what its effects answer to in the catalogue
  // The same cue again sooner than this, in game time, is not heard: a
  // fight strikes every 100 ms, and every blow heard would be a buzz.
  int gap_ms;
  // Cues that this one drowns when they come together: a blow is not heard
  // under the fall it causes.
  std::uint32_t drowns;
};

// One rule for each cue, in the order of SoundCue.
const SoundCueRule& rule_of(SoundCue cue);

// What the player hears of a cue of what happened; none for what has no
// sound of its own (a step, gold spent, hit points healed: the purchase, the
// potion or the reward that caused it sounds instead).
std::optional<SoundCue> sound_of(const Cue& cue);

constexpr std::uint32_t bit(SoundCue cue) { return std::uint32_t{1} << static_cast<int>(cue); }

}  // namespace frontend
