// Running set-up steps against the arenas and the hub, and the arenas' key handling.
#include "rules/gates.h"

#include <cstdio>
#include <cstdlib>

#include "screens/game.h"
#include "rules/walking.h"

namespace rules {
namespace {

Arena& arena_at(Game& g, Place place) {
  switch (place) {
    case Place::Form5: return g.Form5.arena;
    case Place::Form6: return g.Form6.arena;
    case Place::Form7: return g.Form7.arena;
    case Place::Form8: return g.Form8.arena;
    case Place::Form9: return g.Form9.arena;
    case Place::Form10: return g.Form10.arena;
    case Place::Form11: return g.Form11.arena;
    case Place::Hub: break;
  }
  std::fprintf(stderr, "orbovarn: a set-up treats the hub as an arena\n");
  std::abort();
}

ui::Screen& screen_at(Arena& context, Place place) {
  return place == Place::Hub ? *context.hub : *arena_at(*context.game, place).screen;
}

ui::Component& hero_at(Arena& context, Place place) {
  return place == Place::Hub ? *context.hub_hero : *arena_at(*context.game, place).hero;
}

void run_step(Arena& context, const Step& s) {
  Game& g = *context.game;
  switch (s.op) {
    case Op::SwitchScreen:
      g.ui.switch_screen(screen_at(context, s.from), screen_at(context, s.at));
      break;
    case Op::CopyHeroPicture:
      ui::Platform::copy_picture(hero_at(context, s.at), hero_at(context, s.from));
      break;
    case Op::EnableHero:
      hero_at(context, s.at).set_enabled(true);
      break;
    case Op::PlaceHero: {
      ui::Component& hero = hero_at(context, s.at);
      hero.left = s.left;
      hero.top = s.top;
      break;
    }
    case Op::StandEnemies:
      stand_enemies(arena_at(g, s.at));
      break;
    case Op::Revive:
      revive(arena_at(g, s.at));
      break;
    case Op::TimersOn:
      switch_timers(arena_at(g, s.at), true);
      break;
    case Op::PursuitTimersOn:
      for (const Enemy& e : arena_at(g, s.at).enemies) e.pursuit_timer->set_enabled(true);
      break;
    case Op::FightTimersOn:
      for (const Enemy& e : arena_at(g, s.at).enemies) e.fight_timer->set_enabled(true);
      break;
    case Op::TimersOff:
      switch_timers(arena_at(g, s.at), false);
      break;
  }
}

}  // namespace

void run_setup(Arena& context, std::span<const Step> steps) {
  for (const Step& s : steps) run_step(context, s);
}

void arena_key(Arena& arena, int key) {
  walk(*arena.hero, key, arena.game->hero.HeroSpeed);
  // Every gate is tested even after one has passed; none overlap.
  for (const Gate& gate : arena.gates) {
    if (HeroInside(*arena.hero, *gate.sprite)) run_setup(arena, gate.setup);
  }
}

}  // namespace rules
