// Creating the screens in order and wiring the status panels.
#include "screens/game.h"

#include <algorithm>
#include <iterator>

#include "screens/guide.h"

namespace {

ui::Component* panel(TFormBase& form, std::string_view name) { return &form.screen->at(name); }

}  // namespace

Game::Game(ui::Platform& platform) : ui(platform) {
  TFormBase* forms[] = {&Form1, &Form2, &Form3,  &Form4,  &Form5,  &Form6, &Form7,
                        &Form8, &Form9, &Form10, &Form11, &Form12, &Form13};
  rules::Arena* arenas[] = {nullptr, &Form5.arena, &Form6.arena, &Form7.arena, &Form8.arena, &Form9.arena,
                            &Form10.arena, &Form11.arena};
  static_assert(std::size(arenas) == rules::kPlaceCount);
  std::copy(std::begin(arenas), std::end(arenas), world.arenas.begin());
  places = {.selection = &Form2, .hub = &Form3, .characteristics = &Form4, .warriors = &Form5,
            .scorpions = &Form6, .final_boss = &Form11, .credits = &Form12, .help = &Form13};
  for (TFormBase* form : forms) form->create();
  ui.set_guide(guide::lines());
  world.hub = Form3.screen;
  world.hub_hero = &Form3.hero();

  hero.gold_panels = {panel(Form3, "Panel2"), panel(Form5, "Panel2"), panel(Form6, "Panel2"),
                      panel(Form7, "Panel2"), panel(Form8, "Panel2"), panel(Form9, "Panel2"),
                      panel(Form10, "Panel2"), panel(Form4, "Panel2")};
  hero.hp_panels = {panel(Form3, "Panel1"), panel(Form5, "Panel1"), panel(Form6, "Panel1"),
                    panel(Form7, "Panel1"), panel(Form8, "Panel1"), panel(Form9, "Panel1"),
                    panel(Form10, "Panel1"), panel(Form11, "Panel1")};

  ui.show(*Form1.screen);
}
