// Building a rule test's arenas and the stand-in hub they return to.
#include "arena_stage.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "assets/catalog.h"
#include "screens/beast.h"
#include "screens/block_monsters.h"
#include "screens/final_boss.h"
#include "screens/golem.h"
#include "screens/scorpions.h"
#include "screens/slimes.h"
#include "screens/warriors.h"

namespace {

using rules::Place;

constexpr ui::Row kHubRows[] = {
    ui::picture("Image1", 424, 312, 50, 50),
    ui::panel("Panel1", 784, 0, 97, 25),
    ui::panel("Panel2", 592, 0, 113, 25),
};

constexpr std::pair<std::string_view, Place> kPlaces[] = {
    {"Form3", Place::Hub},     {"Form5", Place::Form5},   {"Form6", Place::Form6}, {"Form7", Place::Form7},
    {"Form8", Place::Form8},   {"Form9", Place::Form9},   {"Form10", Place::Form10}, {"Form11", Place::Form11},
};

Place place_of(std::string_view screen) {
  for (const auto& [name, place] : kPlaces) {
    if (name == screen) return place;
  }
  throw std::logic_error("no arena is called " + std::string(screen));
}

std::unique_ptr<TArenaForm> make_arena(Place place, rules::World& world, const Places& places) {
  switch (place) {
    case Place::Form5: return std::make_unique<TForm5>(world, places);
    case Place::Form6: return std::make_unique<TForm6>(world, places);
    case Place::Form7: return std::make_unique<TForm7>(world, places);
    case Place::Form8: return std::make_unique<TForm8>(world, places);
    case Place::Form9: return std::make_unique<TForm9>(world, places);
    case Place::Form10: return std::make_unique<TForm10>(world, places);
    case Place::Form11: return std::make_unique<TForm11>(world, places);
    case Place::Hub: break;
  }
  return nullptr;
}

}  // namespace

ArenaParts::ArenaParts(std::initializer_list<std::string_view> screens) {
  hub = &ui.create_screen({.name = "Form3"}, kHubRows);
  world.hub = hub;
  world.hub_hero = &hub->at("Image1");
  hero.gold_panels = {&hub->at("Panel2")};
  hero.hp_panels = {&hub->at("Panel1")};

  auto add = [&](Place place) {
    auto& form = forms[static_cast<std::size_t>(place)];
    if (form || place == Place::Hub) return;
    form = make_arena(place, world, places);
    world.arenas[static_cast<std::size_t>(place)] = &form->arena;
  };
  for (std::string_view screen : screens) {
    add(place_of(screen));
    if (screen == "Form9") add(Place::Form10);
  }
  // Every arena is known to the world before any is created, in the game's order.
  for (const auto& form : forms) {
    if (!form) continue;
    form->create();
    if (ui::Component* gold = form->screen->find("Panel2")) hero.gold_panels.push_back(gold);
    if (ui::Component* hp = form->screen->find("Panel1")) hero.hp_panels.push_back(hp);
  }

  ui.show(*hub);
  hero.HeroSpeed = 15;
  hero.HeroAttack = 50;
  hero.HeroHp = 1000;
  hero.Gold = 1000;
  world.hub_hero->picture = ui::Picture(assets::find("hero_human"));
}

std::int32_t& ArenaStage::var(std::string_view path) {
  const auto dot = path.find('.');
  return *ui.find_screen(path.substr(0, dot))->variable(path.substr(dot + 1));
}
