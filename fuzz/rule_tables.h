// The game's tables as the fuzzer's rules know them: written here once more, apart from the game's own, so a wrong value there shows.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace fuzz::tables {

// Shop items 1..18: what equipping one costs and adds. Row 0 is no item.
struct Item {
  std::int32_t price, attack, speed;
};
inline constexpr std::array<Item, 19> kItems = {{{0, 0, 0},
                                                 {1000, 10, 0},
                                                 {1500, 18, 0},
                                                 {750, 10, 4},
                                                 {15000, 90, 0},
                                                 {500, 7, 0},
                                                 {600, 0, 6},
                                                 {450, 2, 4},
                                                 {500, 0, 6},
                                                 {1000, 15, 0},
                                                 {3000, 30, 0},
                                                 {6000, 45, 0},
                                                 {10000, 60, 0},
                                                 {1600, 10, 0},
                                                 {2100, 21, 0},
                                                 {500, 3, 3},
                                                 {450, 6, 0},
                                                 {1000, 10, 0},
                                                 {2200, 24, 0}}};

// Hero classes 1..3 as chosen (and as the clear of the slots restores them). Row 0 is no class.
struct HeroClass {
  std::int32_t attack, speed, hp;
};
inline constexpr std::array<HeroClass, 4> kClasses = {{{0, 0, 0}, {20, 15, 500}, {27, 10, 420}, {34, 5, 600}}};
inline constexpr std::int32_t kStartGold = 1000;

inline constexpr std::int32_t kPotionPrice = 300;
inline constexpr std::int32_t kPotionHp = 300;
inline constexpr std::int32_t kSpellPrice = 200;
inline constexpr std::array<std::int32_t, 3> kSpellBlow = {0, 400, 500};  // by the spell armed
inline constexpr std::int32_t kDefeatPenalty = 1000;                     // gold, never below 0
inline constexpr std::int32_t kDefeatHp = 500;

// Each arena: what one contact tick costs the hero, the hit points an entry
// gives its enemies (kNoRevive for the two path bosses, whose hit points
// carry over), how far an enemy reaches past the hero's box to touch it
// (left and above, right, below), what beating one pays, and whether the
// player's spells reach its enemies.
inline constexpr std::int32_t kNoRevive = -1;
struct Arena {
  std::string_view screen;
  std::int32_t damage, revive;
  std::int32_t reach_left_top, reach_right, reach_below;
  std::int32_t reward_gold, reward_attack, reward_hp;
  bool spells;
};
inline constexpr Arena kArenas[] = {
    {"Form5", 3, 400, 20, 20, 20, 150, 0, 0, true},
    {"Form6", 9, 1000, 40, 70, 70, 300, 0, 0, true},
    {"Form7", 8, 650, 40, 70, 70, 300, 0, 0, true},
    {"Form8", 25, kNoRevive, 100, 280, 280, 5000, 20, 0, false},
    {"Form9", 6, 700, 20, 50, 50, 500, 0, 0, true},
    {"Form10", 29, kNoRevive, 100, 200, 350, 3000, 0, 10000, false},
    {"Form11", 35, 10000, 100, 320, 510, 0, 0, 0, false},  // beating this boss wins the game
};

// Every fight timer's interval.
inline constexpr std::int32_t kFightIntervalMs = 100;

// Every enemy and boss: its sprite, the arena variable of its hit points,
// its pursuit and fight timers, and whether its fight tick looks for its
// defeat on every tick or only on ticks with contact.
struct Enemy {
  std::string_view screen, sprite, hp, pursuit, fight;
  bool every_tick;
};
inline constexpr Enemy kEnemies[] = {
    {"Form5", "Image3", "EnemyHp1", "Timer1", "Timer4", true},
    {"Form5", "Image4", "EnemyHp2", "Timer2", "Timer5", true},
    {"Form5", "Image5", "EnemyHp3", "Timer3", "Timer6", true},
    {"Form6", "Image3", "EnemyHp1", "Timer2", "Timer4", true},
    {"Form6", "Image4", "EnemyHp2", "Timer1", "Timer3", true},
    {"Form7", "Image2", "EnemyHp1", "Timer1", "Timer2", true},
    {"Form7", "Image4", "EnemyHp2", "Timer3", "Timer5", true},
    {"Form7", "Image5", "EnemyHp3", "Timer4", "Timer6", true},
    {"Form8", "Image2", "BossHp", "Timer1", "Timer2", true},
    {"Form9", "Image2", "EnemyHp1", "Timer1", "Timer7", true},
    {"Form9", "Image4", "EnemyHp2", "Timer2", "Timer8", false},
    {"Form9", "Image5", "EnemyHp3", "Timer3", "Timer5", false},
    {"Form9", "Image7", "EnemyHp4", "Timer4", "Timer6", false},
    {"Form10", "Image3", "BossHp", "Timer1", "Timer2", false},
    {"Form11", "Image2", "BossHp", "Timer1", "Timer2", false},
};

// Walking: a step is taken only from inside these margins of the client
// area (left, top, right, bottom), so no hero stands more than one step
// beyond them.
inline constexpr std::int32_t kWalkLeft = 10, kWalkTop = 10, kWalkRight = 10, kWalkBottom = 15;
// The screens whose hero sprite (Image1) walks.
inline constexpr std::string_view kWalkers[] = {"Form3", "Form5",  "Form6", "Form7",
                                                "Form8", "Form9", "Form10", "Form11"};

// Every text the game's message box shows.
inline constexpr std::string_view kMessages[] = {"you are win"};

}  // namespace fuzz::tables
