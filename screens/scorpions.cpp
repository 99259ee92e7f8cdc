// Form6: left path, first arena: two scorpions.
#include "screens/scorpions.h"

#include "rules/gate_setups.h"
#include "rules/gates.h"

namespace {

using namespace ui;

constexpr Row kLayout[] = {
    picture("Image1", 128, 312, 50, 50).see_through(),
    picture("Image2", 9, 260, 97, 193).shows("portal_magenta").see_through(),
    label("Label1", 761, 8, 15, 13, "HP"),
    picture("Image3", 344, 240, 105, 105).shows("scorpion").stretched().see_through().on("Image3Click"),
    picture("Image4", 248, 112, 105, 105).shows("scorpion").stretched().see_through().on("Image4Click"),
    picture("Image5", 793, 609, 104, 104).hidden().disabled().shows("scorpion_fallen").stretched().see_through(),
    picture("Image6", 912, 608, 105, 105).hidden().disabled().shows("scorpion").stretched().see_through(),
    picture("Image7", 913, 228, 97, 193).shows("portal_magenta").see_through(),
    picture("Image42", 8, 8, 65, 65).hidden().disabled().shows("spell_skull").on("Image42Click"),
    picture("Image43", 104, 8, 65, 65).hidden().disabled().shows("spell_orb").on("Image43Click"),
    picture("Image8", 905, 492, 104, 104).hidden().disabled().shows("sheep").stretched().see_through(),
    label("Label2", 584, 0, 20, 13, "gold"),
    panel("Panel1", 793, 0, 97, 25),
    panel("Panel2", 632, 0, 113, 25),
    timer("Timer1", 1, false, "Timer1Timer"),
    timer("Timer2", 2, false, "Timer2Timer"),
    timer("Timer3", 100, false, "Timer3Timer"),
    timer("Timer4", 100, false, "Timer4Timer"),
};

// What the two scorpions share.
constexpr auto kScorpion = rules::EnemyDesign{}.reaches({40, 70, 70}).beaten_as("Image5").rewards({.gold = 300});

constexpr rules::EnemyDesign kScorpions[] = {
    kScorpion.named("Image3", "EnemyHp1").timed("Timer2", "Timer4").steps(3),
    kScorpion.named("Image4", "EnemyHp2").timed("Timer1", "Timer3").steps(1).keeping_damage(),
};

constexpr rules::GateDesign kGates[] = {
    {"Image2", rules::setups::kForm6ToHub},
    {"Image7", rules::setups::kForm6ToForm9},
};

constexpr rules::ArenaDesign kArena{
    .enemies = kScorpions,
    .damage = "EnemyDamage",
    .damage_value = 9,
    .standing_picture = "Image6",
    .full_hp = 1000,
    .sheep = "Image8",
    .gates = kGates,
};
constexpr ScreenDesign kScreen{.name = "Form6", .color = colors::clInfoBk, .music = "arena"};
constexpr auto kWiring = wire_arena<kScreen, kLayout, kArena>();

}  // namespace

void TForm6::create() {
  build_arena(kWiring, kArena);
}

void TForm6::enter_from_hub() { rules::run_setup(arena, rules::setups::kHubToForm6); }
