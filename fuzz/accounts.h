// The accounts of a played game: what each handler the player or a timer sets off may do to gold, hit points and attack.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "fuzz/game_invariants.h"
#include "fuzz/rule_tables.h"
#include "screens/game.h"

namespace fuzz {

// What set handlers off: a key press, a click on a component (nullptr where
// the click reached none), one timer's tick, ticks of timers that fight no
// one from `what` on, or anything else (a menu item).
struct Cause {
  enum class Kind { Key, Click, Tick, Ticks, Other };
  Kind kind = Kind::Other;
  const ui::Component* what = nullptr;
};

// Kept beside a game played one cause at a time. `before` notes the values;
// `after` works out from the game's tables what the rules let that cause do
// (a price, a refund, a reward, a penalty, a blow, a revive) and names the
// first value that differs from it: Gold, HeroHp, HeroAttack, or an enemy's
// or a boss's hit points. So the gold is always the start plus rewards and
// refunds minus prices and penalties, as the causes played imply, and hit
// points move only by the blows the rules allow. It also keeps in `history`
// what the standing rules need: the longest step walked and the attack that
// beaten bosses paid since the last clear of the slots.
class Accounts {
 public:
  Accounts(Game& game, History& history);

  void before(const Cause& cause);
  std::string after();

  // Whether `timer` is an enemy's or a boss's fight timer: ticks of any
  // other timer touch none of the accounts, and are kept in runs.
  bool fights(const ui::Component& timer) const;

 private:
  static constexpr std::size_t kFighters = std::size(tables::kEnemies);
  struct Fighter {
    const tables::Enemy* facts;
    const tables::Arena* arena;
    const ui::Screen* screen;
    const ui::Component* sprite;
    const ui::Component* hero;
    const ui::Component* fight;
    const std::int32_t* hp;
    const std::int32_t* armed;  // the arena's armed spell; nullptr where spells do not reach
  };
  struct Values {
    std::int32_t gold = 0, hp = 0, attack = 0, hero_class = 0;
    std::array<std::int32_t, kFighters> enemy_hp{};  // by tables::kEnemies
  };
  Values now() const;
  void on_key(Values& v) const;
  void on_click(Values& v);
  void on_tick(Values& v);
  void beaten(Values& v, const Fighter& f);
  std::string cause_text() const;

  Game& game_;
  History& history_;
  std::array<Fighter, kFighters> fighters_{};
  const ui::Component* potion_;
  const ui::Component* clear_;
  std::array<const ui::Component*, 6> slots_{};

  // Noted by `before`.
  Cause cause_;
  Values was_;
  const ui::Screen* showing_ = nullptr;
  std::int32_t chosen_ = 0;
  const Fighter* fighting_ = nullptr;  // whose fight timer ticks
  bool touching_ = false;              // that enemy touched the hero as the tick began
  std::array<std::int32_t, kFighters> armed_{};

  std::int64_t spent_ = 0;  // prices of the items placed since the last clear
};

}  // namespace fuzz
