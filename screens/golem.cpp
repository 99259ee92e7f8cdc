// Form10: left path, boss arena: the stone golem.
#include "screens/golem.h"

#include "rules/gate_setups.h"

namespace {

using namespace ui;
using rules::Chase;

constexpr Row kLayout[] = {
    picture("Image2", 7, 243, 105, 201).shows("portal_green").see_through(),
    picture("Image1", 264, 72, 50, 50).see_through(),
    picture("Image3", 568, 104, 201, 385).shows("golem").stretched().see_through(),
    label("Label1", 616, 16, 15, 13, "HP"),
    picture("Image4", 383, 248, 410, 337).hidden().disabled().shows("golem_rubble").stretched().see_through(),
    label("Label2", 464, 8, 20, 13, "gold"),
    panel("Panel1", 639, 8, 97, 25),
    panel("Panel2", 495, 8, 113, 25),
    timer("Timer1", 5, false, "Timer1Timer"),
    timer("Timer2", 100, false, "Timer2Timer"),
};

// The golem falls into a wide heap of rubble and leaves its mark for Form9.
constexpr rules::EnemyDesign kGolem[] = {
    rules::EnemyDesign{}
        .named("Image3", "BossHp")
        .timed("Timer1", "Timer2")
        .steps(3)
        .chases(Chase::Four)
        .keeping_damage()
        .reaches({100, 200, 350})
        .beaten_on_contact_only()
        .beaten_as("Image4")
        .rewards({.gold = 3000, .hp = 10000, .beaten_width = 410, .beaten_height = 337, .mark = "LeftBossMark"}),
};

constexpr rules::GateDesign kGates[] = {
    {"Image2", rules::setups::kForm10ToForm9},
};

constexpr rules::ArenaDesign kArena{
    .enemies = kGolem,
    .damage = "BossDamage",
    .damage_value = 29,
    .full_hp = 2500,
    .gates = kGates,
};
constexpr ScreenDesign kScreen{.name = "Form10", .color = colors::clOlive, .music = "golem"};
constexpr auto kWiring = wire_arena<kScreen, kLayout, kArena>();

}  // namespace

void TForm10::create() {
  build_arena(kWiring, kArena);
  FormCreate();
}

// The golem's hit points are set here only (no set-up revives a boss): damage carries over between visits.
void TForm10::FormCreate() { rules::revive(arena); }

