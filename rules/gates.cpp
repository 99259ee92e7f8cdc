// Running set-up steps against the arenas and the hub, and the arenas' key handling.
#include "rules/gates.h"

#include <cstdio>
#include <cstdlib>

#include "rules/world.h"
#include "rules/walking.h"

namespace rules {
namespace {

// Interprets set-up steps, the data rows that describe moving between the hub and the arenas, and
// handles a key pressed in an arena. A key moves the hero, a gate the hero then stands inside runs
// its steps, and each step finds its screen or hero sprite through its Place. The hub is not an
// arena, so these two lookups treat it apart.
ui::Screen& screen_at(const World& w, Place place) { return place == Place::Hub ? *w.hub : *w.arena(place).screen; }

ui::Component& hero_at(const World& w, Place place) {
  return place == Place::Hub ? *w.hub_hero : *w.arena(place).hero;
}

// The context supplies only the world; the step itself names the places, so one gate can change
// both the arena left and the one entered.
void run_step(Arena& context, const Step& s) {
  const World& g = *context.world;
  switch (s.op) {
    case Op::SwitchScreen:
      g.ui.switch_screen(screen_at(g, s.from), screen_at(g, s.at));
      break;
    case Op::CopyHeroPicture:
      // The destination comes first: the hero at `at` takes the look of the one at `from`.
      ui::Platform::copy_picture(hero_at(g, s.at), hero_at(g, s.from));
      break;
    case Op::EnableHero:
      hero_at(g, s.at).set_enabled(true);
      break;
    case Op::PlaceHero: {
      ui::Component& hero = hero_at(g, s.at);
      hero.left = s.left;
      hero.top = s.top;
      break;
    }
    case Op::StandEnemies:
      // Steps on enemies or timers go straight to arena(), so they must name an arena and not the
      // hub.
      stand_enemies(g.arena(s.at));
      break;
    case Op::Revive:
      revive(g.arena(s.at));
      break;
    case Op::TimersOn:
      switch_timers(g.arena(s.at), true);
      break;
    case Op::PursuitTimersOn:
      for (const Enemy& e : g.arena(s.at).enemies) e.pursuit_timer->set_enabled(true);
      break;
    case Op::FightTimersOn:
      for (const Enemy& e : g.arena(s.at).enemies) e.fight_timer->set_enabled(true);
      break;
    case Op::TimersOff:
      switch_timers(g.arena(s.at), false);
      break;
  }
}

}  // namespace

Arena& World::arena(Place place) const {
  // The Place value is the index, so the table must follow the order of the enum.
  Arena* a = arenas[static_cast<std::size_t>(place)];
  if (!a) {
    std::fprintf(stderr, "orbovarn: a set-up names a place that is no arena\n");
    std::abort();
  }
  return *a;
}

void run_setup(Arena& context, std::span<const Step> steps) {
  for (const Step& s : steps) run_step(context, s);
}

void arena_key(Arena& arena, int key) {
  // Walking comes first, so the gates are tested against the hero's new position.
  walk(*arena.hero, key, arena.world->hero.HeroSpeed);
  // Every gate is tested even after one has passed; none overlap.
  for (const Gate& gate : arena.gates) {
    if (HeroInside(*arena.hero, *gate.sprite)) run_setup(arena, gate.setup);
  }
}

}  // namespace rules
