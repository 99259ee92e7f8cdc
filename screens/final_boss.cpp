// Form11: the final boss arena: the winged demon on its throne.
#include "screens/final_boss.h"

#include "rules/gate_setups.h"
#include "rules/gates.h"

namespace {

using namespace ui;
using rules::Chase;

constexpr Row kLayout[] = {
    picture("Image1", 560, 288, 50, 50).see_through(),
    picture("Image2", 168, 64, 337, 529).shows("demon").stretched().see_through(),
    label("Label1", 751, 8, 15, 13, "HP"),
    picture("Image3", 8, 64, 105, 105).hidden().disabled().shows("rift").see_through(),
    picture("Image4", 544, 8, 281, 489).shows("throne").see_through(),
    panel("Panel1", 782, 8, 97, 25),
    timer("Timer1", 1, false, "Timer1Timer"),
    timer("Timer2", 100, false, "Timer2Timer"),
};

// Beating the demon wins the game; it pays nothing.
constexpr rules::EnemyDesign kDemon[] = {
    rules::EnemyDesign{}
        .named("Image2", "BossHp")
        .timed("Timer1", "Timer2")
        .steps(2)
        .chases(Chase::Four)
        .keeping_damage()
        .reaches({100, 320, 510})
        .beaten_on_contact_only()
        .beaten_as("Image3")
        .rewards({.wins_game = true}),
};

constexpr rules::ArenaDesign kArena{
    .enemies = kDemon,
    .damage = "BossDamage",
    .damage_value = 35,
    .full_hp = 10000,
};
constexpr ScreenDesign kScreen{.name = "Form11", .color = colors::clMaroon, .music = "demon"};
constexpr auto kWiring = wire_arena<kScreen, kLayout, kArena>();

}  // namespace

void TForm11::create() {
  build_arena(kWiring, kArena);
  FormCreate();
}

void TForm11::FormCreate() {
  rules::revive(arena);
  // The throne stands behind the hero and the demon.
  screen->send_to_back(screen->at("Image4"));
}

void TForm11::enter_from_hub() { rules::run_setup(arena, rules::setups::kHubToForm11); }
