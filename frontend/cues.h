// What happens in the game, as cues for the player's eyes and ears: derived from what the game's state does, with the game's time and the place on the screen.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "frontend/game_facts.h"
#include "frontend/geometry.h"
#include "ui/platform.h"

namespace frontend {

enum class CueKind : std::uint8_t {
  HeroHits,       // an enemy or a boss lost `amount` hit points in a fight: at it
  HeroHurt,       // the hero lost `amount` hit points: at the hero
  HeroHealed,     // the hero gained `amount` hit points (the potion, a boss's reward): at the hit-point panel
  EnemyFalls,     // an enemy was beaten: at it
  BossFalls,      // a boss was beaten: at it
  GoldChanged,    // the gold went up or down by `amount`: at the gold panel
  ItemChosen,     // a shop item was chosen: at it
  NotEnoughGold,  // an item, the potion or a spell refused for want of gold: at what was clicked
  ItemPlaced,     // the chosen item went into a slot: at the slot
  SlotsCleared,   // the slots were emptied: at them all
  PotionDrunk,    // at the potion
  SpellArmed,     // spell `spell` armed: at its icon
  SpellCast,      // spell `spell` cast on an enemy, which lost `amount` hit points: at the enemy
  GateTaken,      // a portal or a gate took the hero from `screen` to `to`: at the hero, on the screen left
  HeroBeaten,     // the hero came back beaten, at a cost of `amount` gold: at the hero on the hub
  Victory,        // the last boss was beaten: at it
  Click,          // a button, a radio button, a menu item or the message box's OK was clicked: at it
  Moved,          // a hero or an enemy on the showing screen moved by `step`: at its new place
};

struct Cue {
  CueKind kind = CueKind::Click;
  std::int64_t at_ms = 0;                 // the game's time
  const ui::Screen* screen = nullptr;     // the screen it shows on
  const ui::Component* source = nullptr;  // the sprite, icon, item, slot, panel or button it is about, if any
  Rect where{};                           // logical points of `screen`'s client area; empty for nowhere
  std::int32_t amount = 0;
  int spell = 0;
  const ui::Screen* to = nullptr;
  Point step{};
};

// Cues come often (a fight hits every 100 ms, enemies move every 10): each
// listener thins them as its own output needs, by kind, source and time.
class CueListener {
 public:
  virtual ~CueListener() = default;
  virtual void cue(const Cue& cue) = 0;
};

// Looks at the game's state before and after each input the platform
// delivers, and whenever it is asked to between them (before each frame, for
// what the timers did), and tells its listeners what changed.
class CueSource final : public ui::InputWatcher {
 public:
  // Watches `platform`'s input from now until it is destroyed.
  CueSource(ui::Platform& platform, const GameFacts& facts);
  ~CueSource() override;
  CueSource(const CueSource&) = delete;
  CueSource& operator=(const CueSource&) = delete;

  // A few listeners: the feedback, the sound.
  void add_listener(CueListener* listener);
  static constexpr std::size_t kMostListeners = 4;

  // What the timers changed since the last look.
  void observe();
  // The game was put in another state at once (a saved game read back): the
  // next look starts from it, and nothing is told of the jump.
  void settle();

  void before_input() override;
  void after_input(const ui::Component* target, int) override;

  // The place of a component on its screen, bounded so that no sum of its
  // numbers overflows.
  static Rect box_of(const ui::Component& c);

 private:
  // The state the cues are derived from, as it was at one look: a sprite's
  // place, each enemy of every arena in turn, each slot.
  struct Sprite {
    std::int32_t left = 0, top = 0;
  };
  struct EnemyState {
    std::int32_t hp = 0;
    bool fighting = false;
    bool beaten_look = false;
    Sprite at;
  };
  struct SlotState {
    bool free = false;
    const ui::ImageAsset* look = nullptr;
  };
  struct Seen {
    const ui::Screen* active = nullptr;
    bool message_open = false;
    std::int32_t gold = 0, hp = 0, chosen = 0;
    bool potion_enabled = false;
    std::vector<EnemyState> enemies;
    std::vector<std::int32_t> spell_armed;  // by arena
    std::vector<Sprite> heroes;             // by arena, then the hub's
    std::vector<SlotState> slots;
  };

  void look(Seen& seen) const;
  // Tells the listeners what changed from `was` to `now`: by the input on
  // `target` (a key press when null) when `input`, else by the timers.
  void compare(const Seen& was, const Seen& now, bool input, const ui::Component* target);
  void emit(const Cue& cue);
  // A cue about `c`, where it is.
  static Cue about(CueKind kind, const ui::Component* c);
  const ui::Component* hero_of(const ui::Screen* screen) const;
  const ui::Component* panel_of(const std::vector<const ui::Component*>& panels, const ui::Screen* screen) const;

  ui::Platform& platform_;
  const GameFacts& facts_;
  std::array<CueListener*, kMostListeners> listeners_{};
  std::size_t listener_count_ = 0;
  Seen last_, now_;
  std::int64_t at_ms_ = 0;
};

}  // namespace frontend
