// Form8: right path, boss arena: the many-legged beast.
#include "screens/beast.h"

#include "rules/gate_setups.h"

namespace {

using namespace ui;
using rules::Chase;

constexpr Row kLayout[] = {
    picture("Image6", 7, 0, 201, 201).shows("cave").see_through(),
    picture("Image1", 248, 200, 50, 50).disabled().see_through(),
    picture("Image2", 544, 240, 281, 233).shows("beast").stretched().see_through(),
    label("Label1", 616, 16, 15, 13, "HP"),
    picture("Image3", 304, -8, 281, 233).hidden().disabled().shows("beast_beaten").see_through(),
    label("Label2", 760, 8, 20, 13, "gold"),
    panel("Panel1", 647, 8, 97, 25),
    panel("Panel2", 808, 8, 113, 25),
    timer("Timer1", 1, false, "Timer1Timer"),
    timer("Timer2", 100, false, "Timer2Timer"),
};

// Beating the beast pays again on every visit: nothing keeps its timers off.
constexpr rules::EnemyDesign kBeast[] = {
    rules::EnemyDesign{}
        .named("Image2", "BossHp")
        .timed("Timer1", "Timer2")
        .steps(1)
        .chases(Chase::Four)
        .keeping_damage()
        .reaches({100, 280, 280})
        .beaten_as("Image3")
        .rewards({.gold = 5000, .attack = 20}),
};

constexpr rules::GateDesign kGates[] = {
    {"Image6", rules::setups::kForm8ToForm7},
};

constexpr rules::ArenaDesign kArena{
    .enemies = kBeast,
    .damage = "BossDamage",
    .damage_value = 25,
    .full_hp = 3000,
    .gates = kGates,
};
constexpr ScreenDesign kScreen{.name = "Form8", .color = colors::clGreen, .music = "beast"};
constexpr auto kWiring = wire_arena<kScreen, kLayout, kArena>();

}  // namespace

void TForm8::create() {
  build_arena(kWiring, kArena);
  FormCreate();
}

// The beast's hit points are set here only (no set-up revives a boss): damage carries over between visits.
void TForm8::FormCreate() { rules::revive(arena); }

