// Form9: left path, second arena: four slimes among bare trees.
#include "screens/slimes.h"

#include "rules/gate_setups.h"

namespace {

using namespace ui;

constexpr Row kLayout[] = {
    picture("Image6", 9, 220, 97, 193).shows("portal_magenta").see_through(),
    picture("Image3", 895, 227, 105, 201).shows("portal_green").see_through(),
    picture("Image1", 264, 72, 50, 50).see_through(),
    picture("Image2", 512, 280, 73, 73).shows("slime").see_through().on("Image2Click"),
    picture("Image4", 376, 320, 73, 73).shows("slime").see_through().on("Image4Click"),
    picture("Image5", 224, 216, 73, 73).shows("slime").see_through().on("Image5Click"),
    picture("Image7", 360, 88, 73, 73).shows("slime").see_through().on("Image7Click"),
    label("Label1", 616, 16, 15, 13, "HP"),
    picture("Image8", 944, 640, 73, 73).hidden().disabled().shows("slime_flattened").see_through(),
    picture("Image9", 944, 568, 73, 73).hidden().disabled().shows("slime").see_through(),
    picture("Image42", 8, 0, 65, 65).hidden().disabled().shows("spell_skull").on("Image42Click"),
    picture("Image43", 104, 0, 65, 65).hidden().disabled().shows("spell_orb").on("Image43Click"),
    picture("Image10", 871, 640, 73, 73).hidden().disabled().shows("sheep").see_through(),
    label("Label2", 776, 16, 20, 13, "gold"),
    picture("Image11", 640, 392, 185, 305).shows("dead_tree").see_through(),
    picture("Image12", 104, 384, 209, 305).shows("dead_tree").see_through(),
    picture("Image13", 416, -80, 209, 305).shows("dead_tree").see_through(),
    panel("Panel1", 639, 8, 97, 25),
    panel("Panel2", 816, 8, 113, 25),
    timer("Timer1", 1, true, "Timer1Timer"),
    timer("Timer2", 2, true, "Timer2Timer"),
    timer("Timer3", 2, true, "Timer3Timer"),
    timer("Timer4", 3, true, "Timer4Timer"),
    timer("Timer5", 100, false, "Timer5Timer"),
    timer("Timer6", 100, false, "Timer6Timer"),
    timer("Timer7", 100, false, "Timer7Timer"),
    timer("Timer8", 100, false, "Timer8Timer"),
};

// What the four slimes share. The first is beaten wherever it is once its hit
// points run out; the others only while they touch the hero.
constexpr auto kSlime = rules::EnemyDesign{}.reaches({20, 50, 50}).beaten_as("Image8").rewards({.gold = 500});

constexpr rules::EnemyDesign kSlimes[] = {
    kSlime.named("Image2", "EnemyHp1").timed("Timer1", "Timer7").steps(2).keeping_damage(),
    kSlime.named("Image4", "EnemyHp2").timed("Timer2", "Timer8").steps(3).beaten_on_contact_only(),
    kSlime.named("Image5", "EnemyHp3").timed("Timer3", "Timer5").steps(5).beaten_on_contact_only(),
    kSlime.named("Image7", "EnemyHp4").timed("Timer4", "Timer6").steps(4).beaten_on_contact_only(),
};

constexpr rules::GateDesign kGates[] = {
    {"Image6", rules::setups::kForm9ToForm6},
    {"Image3", rules::setups::kForm9ToForm10},
};

constexpr rules::ArenaDesign kArena{
    .enemies = kSlimes,
    .damage = "EnemyDamage",
    .damage_value = 6,
    .standing_picture = "Image9",
    .full_hp = 700,
    .sheep = "Image10",
    .gates = kGates,
};
constexpr ScreenDesign kScreen{.name = "Form9", .color = colors::clNavy, .music = "arena"};
constexpr auto kWiring = wire_arena<kScreen, kLayout, kArena>();

}  // namespace

void TForm9::create() {
  build_arena(kWiring, kArena);
}

void TForm9::FormKeyDown(int key) {
  TArenaForm::FormKeyDown(key);
  // A beaten golem stays still: its arena stops again as soon as it is entered.
  rules::Arena& golem = world.arena(rules::Place::Form10);
  if (*golem.enemies.front().mark == rules::kBossMark) rules::switch_timers(golem, false);
}
