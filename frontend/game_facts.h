// What the frontend must know of this game to tell the player what happens: which sprites are heroes and enemies, where the gold is shown, the shops, the slots; handed down as data.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/component.h"
#include "ui/screen.h"

namespace frontend {

// The frontend sees only the screen model; whoever puts the game together
// fills this from the game's own tables (see facts/), so no fact is written
// twice. Every pointer stays valid for the whole game, and nothing here is
// ever written through.
struct GameFacts {
  struct Enemy {
    const ui::Component* sprite = nullptr;
    const std::int32_t* hp = nullptr;
    std::int32_t full_hp = 0;  // its health bar is full at this
    // Runs while the enemy fights: it stops when the enemy is beaten (and
    // when the hero is, or leaves).
    const ui::Component* fight_timer = nullptr;
    // The hidden holder of its beaten look.
    const ui::Component* beaten_look = nullptr;
    std::int32_t reward_gold = 0;
    bool boss = false;
    bool wins_game = false;
  };
  struct Arena {
    const ui::Screen* screen = nullptr;
    const ui::Component* hero = nullptr;
    std::vector<Enemy> enemies;
    // Where spells reach: the icons of spell 1 and 2 and the variable that
    // holds the spell armed (0 for none); null elsewhere.
    std::array<const ui::Component*, 2> spell_icons{};
    const std::int32_t* spell_armed = nullptr;
  };
  struct ShopItem {
    const ui::Component* picture = nullptr;
    std::int32_t id = 0;  // what a choice of it leaves in the chosen item
  };

  // The hero's values.
  const std::int32_t* gold = nullptr;
  const std::int32_t* hp = nullptr;
  const std::int32_t* chosen_item = nullptr;

  const ui::Screen* hub = nullptr;
  const ui::Component* hub_hero = nullptr;
  std::vector<ShopItem> items;
  const ui::Component* potion = nullptr;

  // The equipment slots: an enabled slot with no picture takes an item.
  const ui::Screen* characteristics = nullptr;
  std::vector<const ui::Component*> slots;

  std::vector<Arena> arenas;

  // The panels that show the gold and the hit points, at most one a screen.
  std::vector<const ui::Component*> gold_panels;
  std::vector<const ui::Component*> hp_panels;
};

}  // namespace frontend
