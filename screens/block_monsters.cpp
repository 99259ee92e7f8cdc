// Form7: right path, second arena: three block monsters.
#include "screens/block_monsters.h"

#include "rules/gate_setups.h"

namespace {

using namespace ui;

constexpr Row kLayout[] = {
    picture("Image6", 7, 0, 201, 201).shows("cave").see_through(),
    picture("Image1", 136, 256, 50, 50).stretched().see_through(),
    picture("Image2", 616, 424, 105, 97).shows("block_monster").see_through().on("Image2Click"),
    picture("Image4", 352, 440, 105, 97).shows("block_monster").see_through().on("Image4Click"),
    picture("Image5", 408, 232, 97, 97).shows("block_monster").see_through().on("Image5Click"),
    picture("Image3", 823, 8, 201, 201).shows("cave").see_through(),
    picture("Image7", 904, 608, 105, 105).hidden().disabled().shows("block_monster_puddle").see_through(),
    picture("Image8", 904, 512, 105, 97).hidden().disabled().shows("block_monster").see_through(),
    label("Label1", 616, 16, 15, 13, "HP"),
    picture("Image42", 248, 8, 65, 65).hidden().disabled().shows("spell_skull").on("Image42Click"),
    picture("Image43", 344, 8, 65, 65).hidden().disabled().shows("spell_orb").on("Image43Click"),
    picture("Image9", 904, 400, 105, 105).hidden().disabled().shows("sheep").see_through(),
    label("Label2", 440, 8, 20, 13, "gold"),
    panel("Panel1", 641, 8, 97, 25),
    panel("Panel2", 488, 8, 113, 25),
    timer("Timer1", 10, true, "Timer1Timer"),
    timer("Timer3", 20, true, "Timer3Timer"),
    timer("Timer4", 30, true, "Timer4Timer"),
    timer("Timer2", 100, false, "Timer2Timer"),
    timer("Timer5", 100, false, "Timer5Timer"),
    timer("Timer6", 100, false, "Timer6Timer"),
};

// What the three block monsters share.
constexpr auto kMonster = rules::EnemyDesign{}.reaches({40, 70, 70}).beaten_as("Image7").rewards({.gold = 300});

constexpr rules::EnemyDesign kMonsters[] = {
    kMonster.named("Image2", "EnemyHp1").timed("Timer1", "Timer2").steps(2).keeping_damage(),
    kMonster.named("Image4", "EnemyHp2").timed("Timer3", "Timer5").steps(6),
    kMonster.named("Image5", "EnemyHp3").timed("Timer4", "Timer6").steps(2),
};

constexpr rules::GateDesign kGates[] = {
    {"Image6", rules::setups::kForm7ToForm5},
    {"Image3", rules::setups::kForm7ToForm8},
};

constexpr rules::ArenaDesign kArena{
    .enemies = kMonsters,
    .damage = "EnemyDamage",
    .damage_value = 8,
    .standing_picture = "Image8",
    .full_hp = 650,
    .sheep = "Image9",
    .gates = kGates,
};
constexpr ScreenDesign kScreen{.name = "Form7", .color = colors::clGray, .music = "arena"};
constexpr auto kWiring = wire_arena<kScreen, kLayout, kArena>();

}  // namespace

void TForm7::create() {
  build_arena(kWiring, kArena);
  FormCreate();
}

void TForm7::FormCreate() { rules::revive(arena); }

