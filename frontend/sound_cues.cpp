// The effects' cues: their names in the sounds' catalogue, their spacing, and which drowns which.
#include "frontend/sound_cues.h"

#include <array>

namespace frontend {
namespace {

using enum SoundCue;

constexpr std::uint32_t kBlows = bit(HeroHits) | bit(HeroHurt);

constexpr std::array<SoundCueRule, kSoundCueCount> kRules{{
    // Every other blow of a fight's ticks, the hero's and the enemies' out of step (every third). A cue
    // has the time it was seen, which may be a frame after its tick: each gap lies half a tick from both
    // spacings it parts.
    {HeroHits, "hero_hits", 150, 0},
    {HeroHurt, "hero_hurt", 250, 0},
    {EnemyFalls, "enemy_falls", 90, kBlows},
    {BossFalls, "boss_falls", 90, kBlows | bit(EnemyFalls)},
    // Rewards of foes that fall together are one sound.
    {GoldGained, "gold_gained", 150, 0},
    {ItemChosen, "item_chosen", 0, 0},
    {PurchaseRefused, "purchase_refused", 90, bit(Click)},
    {ItemPlaced, "item_placed", 0, 0},
    {SlotsCleared, "slots_cleared", 0, bit(Click)},
    {PotionDrunk, "potion_drunk", 0, 0},
    {SpellArmed, "spell_armed", 0, 0},
    {SkullCast, "skull_cast", 0, kBlows},
    {OrbCast, "orb_cast", 0, kBlows},
    {GateTaken, "gate_taken", 90, 0},
    {HeroBeaten, "hero_beaten", 90, kBlows | bit(GoldGained) | bit(GateTaken)},
    {Victory, "victory", 90, kBlows | bit(BossFalls) | bit(EnemyFalls)},
    {Click, "click", 0, 0},
}};

constexpr bool in_order() {
  for (int i = 0; i < kSoundCueCount; ++i) {
    if (static_cast<int>(kRules[static_cast<std::size_t>(i)].cue) != i) return false;
  }
  return true;
}
static_assert(in_order(), "the cues' rules are listed in the order of SoundCue");

}  // namespace

const SoundCueRule& rule_of(SoundCue cue) { return kRules[static_cast<std::size_t>(cue)]; }

std::optional<SoundCue> sound_of(const Cue& cue) {
  switch (cue.kind) {
    case CueKind::HeroHits: return HeroHits;
    case CueKind::HeroHurt: return HeroHurt;
    case CueKind::EnemyFalls: return EnemyFalls;
    case CueKind::BossFalls: return BossFalls;
    case CueKind::GoldChanged:
      if (cue.amount > 0) return GoldGained;
      return std::nullopt;
    case CueKind::ItemChosen: return ItemChosen;
    case CueKind::NotEnoughGold: return PurchaseRefused;
    case CueKind::ItemPlaced: return ItemPlaced;
    case CueKind::SlotsCleared: return SlotsCleared;
    case CueKind::PotionDrunk: return PotionDrunk;
    case CueKind::SpellArmed: return SpellArmed;
    // The first spell is the skull, the second the orb.
    case CueKind::SpellCast: return cue.spell == 1 ? SkullCast : OrbCast;
    case CueKind::GateTaken: return GateTaken;
    case CueKind::HeroBeaten: return HeroBeaten;
    case CueKind::Victory: return Victory;
    case CueKind::Click: return Click;
    case CueKind::HeroHealed:
    case CueKind::Moved: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace frontend
