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
#include "screens/places.h"
#include "rules/world.h"
#include "state/hero.h"
#include "ui/platform.h"

struct Game {
  ui::Platform& ui;
  state::Hero hero;
  rules::World world{ui, hero};
  // Filled in before the screens are created: each reaches the others through it.
  Places places;

  TForm1 Form1{world, places};
  TForm2 Form2{world, places};
  TForm3 Form3{world, places};
  TForm4 Form4{world, places};
  TForm5 Form5{world, places};
  TForm6 Form6{world, places};
  TForm7 Form7{world, places};
  TForm8 Form8{world, places};
  TForm9 Form9{world, places};
  TForm10 Form10{world, places};
  TForm11 Form11{world, places};
  TForm12 Form12{world, places};
  TForm13 Form13{world, places};

  // Creates Form1 to Form13 in order, each running its create handler, then
  // shows the splash.
  explicit Game(ui::Platform& platform);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
};
