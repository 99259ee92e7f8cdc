// An arena as its unit describes it (enemies, picture holders, gates) and as the rules use it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "rules/setup_steps.h"
#include "ui/layout.h"
#include "ui/screen.h"

namespace rules {

struct World;

// How an enemy picks its way towards the hero: eight directions, the same
// with a plain step right where it would step right and down, or a boss's
// four diagonals.
enum class Chase : std::uint8_t { Eight, EightRightFirst, Four };

// Whether a fight tick looks at the enemy's hit points on every tick or only
// when the enemy touches the hero.
enum class FightEnd : std::uint8_t { EveryTick, ContactOnly };

// How far an enemy may reach past the hero's box and still touch it: to the
// left and above, to the right, and below.
struct Margins {
  std::int32_t left_top, right, bottom;
};

// What beating an enemy brings.
struct Reward {
  std::int32_t gold = 0;
  std::int32_t attack = 0;
  std::int32_t hp = 0;
  // New size of the beaten sprite (height is set first); 0 keeps its size.
  std::int32_t beaten_width = 0, beaten_height = 0;
  // A variable of the arena set to kBossMark, if any.
  std::string_view mark{};
  // The last boss: a message and the arena closes, no reward.
  bool wins_game = false;
};

// The value a beaten left-path boss leaves in its mark.
inline constexpr std::int32_t kBossMark = 3;

// The hero's sprite, the same name in every arena.
inline constexpr std::string_view kHeroSprite = "Image1";

// The arena variable that holds the spell armed, in arenas spells reach.
inline constexpr std::string_view kSpellArmed = "SpellArmed";

// An arena's variables are the ones its design names: they are declared on
// its screen from here, and the simulator reaches them there.
//
// The modifiers return a changed copy, as a layout's rows do, so the values
// an arena's enemies share are written once and each enemy adds its own:
//   constexpr auto kWarrior = EnemyDesign{}.reaches({20, 20, 20}).beaten_as("Image7").rewards({.gold = 150});
//   kWarrior.named("Image4", "EnemyHp2").timed("Timer2", "Timer5").steps(3)
// wire_arena (screens/arena_form.h) refuses an enemy that leaves a name or
// its step unset.
struct EnemyDesign {
  std::string_view sprite;
  std::string_view hp;  // the arena variable holding its hit points
  std::string_view pursuit_timer;
  std::string_view fight_timer;
  std::int32_t step = 0;
  Chase chase = Chase::Eight;
  bool keeps_damage = false;  // its pursuit ticks write the arena's damage value
  Margins margins{};
  FightEnd fight_end = FightEnd::EveryTick;
  std::string_view beaten_picture;  // hidden holder of its beaten look
  Reward reward{};

  // Defined before its callers, as ui::Row::with is, for Clang.
  template <class F>
  constexpr EnemyDesign with(F&& change) const {
    EnemyDesign e = *this;
    change(e);
    return e;
  }

  constexpr EnemyDesign named(std::string_view sprite_name, std::string_view hp_variable) const {
    return with([&](EnemyDesign& e) { e.sprite = sprite_name, e.hp = hp_variable; });
  }
  constexpr EnemyDesign timed(std::string_view pursuit, std::string_view fight) const {
    return with([&](EnemyDesign& e) { e.pursuit_timer = pursuit, e.fight_timer = fight; });
  }
  constexpr EnemyDesign steps(std::int32_t pixels) const { return with([&](EnemyDesign& e) { e.step = pixels; }); }
  constexpr EnemyDesign chases(Chase how) const { return with([&](EnemyDesign& e) { e.chase = how; }); }
  constexpr EnemyDesign keeping_damage() const { return with([](EnemyDesign& e) { e.keeps_damage = true; }); }
  constexpr EnemyDesign reaches(Margins m) const { return with([&](EnemyDesign& e) { e.margins = m; }); }
  constexpr EnemyDesign beaten_on_contact_only() const {
    return with([](EnemyDesign& e) { e.fight_end = FightEnd::ContactOnly; });
  }
  constexpr EnemyDesign beaten_as(std::string_view picture) const {
    return with([&](EnemyDesign& e) { e.beaten_picture = picture; });
  }
  constexpr EnemyDesign rewards(Reward r) const { return with([&](EnemyDesign& e) { e.reward = r; }); }

  // Every name given and a step to take.
  constexpr bool complete() const {
    return !sprite.empty() && !hp.empty() && !pursuit_timer.empty() && !fight_timer.empty() &&
           !beaten_picture.empty() && step > 0;
  }
};

struct GateDesign {
  std::string_view sprite;
  std::span<const Step> setup;
};

struct ArenaDesign {
  std::span<const EnemyDesign> enemies;
  std::string_view damage;  // "EnemyDamage" or "BossDamage"
  std::int32_t damage_value;
  std::string_view standing_picture{};  // holder of the living look; none in boss arenas
  // Each enemy's hit points in full: what a revive step gives back, and what
  // a create handler starts them with. No set-up revives a boss.
  std::int32_t full_hp = 0;
  std::string_view sheep{};             // holder of the sheep; none where no spell reaches
  std::span<const GateDesign> gates{};  // tested in this order after every key

  // Spells reach exactly the arenas with a sheep to turn their enemies into.
  constexpr bool spells_reach() const { return !sheep.empty(); }
};

// The same, with every name looked up once when the screen is created.
struct Enemy {
  const EnemyDesign* design = nullptr;
  ui::Component* sprite = nullptr;
  std::int32_t* hp = nullptr;
  ui::Component* pursuit_timer = nullptr;
  ui::Component* fight_timer = nullptr;
  ui::Component* beaten_picture = nullptr;
  std::int32_t* mark = nullptr;
};

struct Gate {
  ui::Component* sprite = nullptr;
  std::span<const Step> setup;
};

struct Arena {
  World* world = nullptr;
  const ArenaDesign* design = nullptr;
  ui::Screen* screen = nullptr;
  ui::Component* hero = nullptr;
  std::int32_t* damage = nullptr;
  std::vector<Enemy> enemies;
  std::vector<ui::Component*> timers;  // ascending by number
  ui::Component* standing_picture = nullptr;
  ui::Component* sheep = nullptr;
  std::int32_t* spell_armed = nullptr;
  std::vector<Gate> gates;

  // Looks every component `plan` names up on `screen` and declares there
  // every variable it names, at 0. A component that is missing stops the game.
  void resolve(World& w, ui::Screen& screen, const ArenaDesign& plan);
};

void switch_timers(Arena& arena, bool on);
void stand_enemies(Arena& arena);
// Every enemy back to the design's full hit points.
void revive(Arena& arena);

}  // namespace rules
