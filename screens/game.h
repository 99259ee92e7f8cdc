// The whole game: the hero's state and the thirteen screens, created in order.
#pragma once

#include "screens/splash.h"
#include "screens/golem.h"
#include "screens/final_boss.h"
#include "screens/credits.h"
#include "screens/help.h"
#include "screens/selection.h"
#include "screens/hub.h"
#include "screens/characteristics.h"
#include "screens/warriors.h"
#include "screens/scorpions.h"
#include "screens/block_monsters.h"
#include "screens/beast.h"
#include "screens/slimes.h"
#include "rules/world.h"
#include "state/hero.h"
#include "ui/platform.h"

struct Game {
  ui::Platform& ui;
  state::Hero hero;
  rules::World world{ui, hero};

  TForm1 Form1{*this};
  TForm2 Form2{*this};
  TForm3 Form3{*this};
  TForm4 Form4{*this};
  TForm5 Form5{*this};
  TForm6 Form6{*this};
  TForm7 Form7{*this};
  TForm8 Form8{*this};
  TForm9 Form9{*this};
  TForm10 Form10{*this};
  TForm11 Form11{*this};
  TForm12 Form12{*this};
  TForm13 Form13{*this};

  // Creates Form1 to Form13 in order, each running its create handler, then
  // shows the splash.
  explicit Game(ui::Platform& platform);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // A program-wide or screen variable by the name the simulator uses:
  // "Gold", "Form5.EnemyHp1"; nullptr when there is none.
  std::int32_t* variable(std::string_view path);
};
