// Form5: right path, first arena: three warriors.
#include "screens/warriors.h"

#include "rules/gate_setups.h"
#include "rules/gates.h"

namespace {

using namespace ui;
using rules::Chase;

constexpr Row kLayout[] = {
    picture("Image1", 232, 64, 50, 50).disabled().see_through(),
    picture("Image2", 7, 243, 105, 201).shows("portal_green").see_through(),
    label("Label1", 761, 8, 15, 13, "HP"),
    picture("Image3", 360, 72, 50, 50).shows("warrior").see_through().on("Image3Click"),
    picture("Image4", 448, 400, 50, 50).shows("warrior").see_through().on("Image4Click"),
    picture("Image5", 776, 136, 50, 50).shows("warrior").see_through().on("Image5Click"),
    picture("Image6", 800, 232, 201, 201).shows("cave").see_through(),
    picture("Image7", 920, 656, 50, 50).hidden().disabled().shows("warrior_fallen").see_through(),
    picture("Image8", 968, 656, 50, 50).hidden().disabled().shows("warrior").see_through(),
    picture("Image42", 8, 8, 65, 65).hidden().disabled().shows("spell_skull").on("Image42Click"),
    picture("Image43", 104, 8, 65, 65).hidden().disabled().shows("spell_orb").on("Image43Click"),
    picture("Image9", 515, 8, 25, 25),
    picture("Image10", 669, 400, 105, 105).hidden().disabled().shows("sheep").see_through(),
    label("Label2", 576, 8, 20, 13, "gold"),
    picture("Image11", 447, 67, 105, 201).hidden().disabled().shows("portal_green").see_through(),
    panel("Panel1", 793, 0, 97, 25),
    panel("Panel2", 616, 0, 113, 25),
    timer("Timer1", 2, true, "Timer1Timer"),
    timer("Timer2", 7, true, "Timer2Timer"),
    timer("Timer3", 5, true, "Timer3Timer"),
    timer("Timer4", 100, false, "Timer4Timer"),
    timer("Timer5", 100, false, "Timer5Timer"),
    timer("Timer6", 100, false, "Timer6Timer"),
};

// What the three warriors share.
constexpr auto kWarrior = rules::EnemyDesign{}.reaches({20, 20, 20}).beaten_as("Image7").rewards({.gold = 150});

constexpr rules::EnemyDesign kWarriors[] = {
    kWarrior.named("Image3", "EnemyHp1").timed("Timer1", "Timer4").steps(4).chases(Chase::EightRightFirst).keeping_damage(),
    kWarrior.named("Image4", "EnemyHp2").timed("Timer2", "Timer5").steps(3),
    kWarrior.named("Image5", "EnemyHp3").timed("Timer3", "Timer6").steps(2),
};

constexpr rules::GateDesign kGates[] = {
    {"Image6", rules::setups::kForm5ToForm7},
    {"Image2", rules::setups::kForm5ToHub},
};

constexpr rules::ArenaDesign kArena{
    .enemies = kWarriors,
    .damage = "EnemyDamage",
    .damage_value = 3,
    .standing_picture = "Image8",
    .full_hp = 400,
    .sheep = "Image10",
    .gates = kGates,
};
constexpr ScreenDesign kScreen{.name = "Form5", .color = colors::clTeal, .music = "arena"};
constexpr auto kWiring = wire_arena<kScreen, kLayout, kArena>();

}  // namespace

void TForm5::create() {
  build_arena(kWiring, kArena);
  exit_portal_ = &screen->at("Image2");
  portal_picture_ = &screen->at("Image11");
  FormCreate();
}

void TForm5::FormCreate() { rules::revive(arena); }

void TForm5::enter_from_hub() {
  rules::run_setup(arena, rules::setups::kHubToForm5);
  ui::Platform::copy_picture(*exit_portal_, *portal_picture_);
}
