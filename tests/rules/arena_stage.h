// A rule test's stage: the arenas it names, built alone on the virtual platform beside a stand-in hub.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "by_hand.h"
#include "headless/virtual_platform.h"
#include "rules/setup_steps.h"
#include "rules/world.h"
#include "screens/arena_form.h"
#include "screens/places.h"
#include "state/hero.h"

struct ArenaParts : headless::VirtualPlatform {
  // Creates the hub stand-in, then each arena named by its screen, "Form5"
  // (the slimes bring the golem's arena along: their keys look at its mark),
  // and shows the hub with a hero of 1000 hit points and gold, attack 50 and
  // speed 15. "Form3" names the stand-in, which is always there.
  ArenaParts(std::initializer_list<std::string_view> screens);

  state::Hero hero;
  rules::World world{ui, hero};
  Places places;  // no arena opens another screen by itself
  // Named Form3 like the hub, with what the rules touch there: the hero
  // sprite and the two status panels.
  ui::Screen* hub = nullptr;
  std::array<std::unique_ptr<TArenaForm>, rules::kPlaceCount> forms;

  // The arena unit of type Form; the stage must hold it.
  template <class Form>
  Form& form() {
    for (const auto& f : forms) {
      if (auto* found = dynamic_cast<Form*>(f.get())) return *found;
    }
    throw std::logic_error("the stage has no such arena");
  }
};

struct ArenaStage : ByHand<ArenaParts> {
  using ByHand::ByHand;

  // A screen variable by its simulator path, "Form5.EnemyHp1".
  std::int32_t& var(std::string_view path);
  ui::Component& hub_hero() { return hub->at("Image1"); }
};
