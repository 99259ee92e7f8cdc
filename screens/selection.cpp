// Form2: the hero selection, three classes and the start button.
#include "screens/selection.h"

#include <array>
#include <iterator>
#include <string>

#include "i18n/catalog.h"
#include "rules/spells.h"
#include "screens/hero_classes.h"
#include "screens/hub.h"
#include "screens/places.h"

namespace {

using namespace ui;

constexpr Row kLayout[] = {
    picture("Image1", 216, 104, 100, 100).shows("class_human").stretched().see_through(),
    picture("Image2", 208, 288, 113, 100).shows("class_spirit").see_through(),
    picture("Image3", 216, 448, 100, 100).shows("class_troll").stretched().see_through(),
    picture("Image4", -506, -384, 1611, 1129).shows("selection_background"),
    panel("Panel1", 136, 16, 425, 41, "выбери свою судьбу"),
    panel("Panel2", 320, 134, 185, 41, "Agility"),
    panel("Panel3", 320, 310, 185, 41, "Intelligence"),
    panel("Panel4", 320, 478, 185, 41, "Strengh"),
    panel("Panel5", 24, 136, 185, 41, "человек"),
    panel("Panel6", 16, 312, 185, 41, "дух"),
    // TRANSLATORS: "троль" is the game's own spelling of "тролль".
    panel("Panel7", 24, 480, 185, 41, "троль"),
    button("Button1", 648, 176, 289, 321, "начать").disabled().in(Font{.family = "Tahoma", .height = 40}).on("Button1Click"),
    radio("RadioButton1", 520, 144, 17, 17).on("RadioButton1Click"),
    radio("RadioButton2", 512, 320, 17, 17).on("RadioButton2Click"),
    radio("RadioButton3", 512, 488, 17, 17).on("RadioButton3Click"),
};

// Beside each class's picture the frontend shows what the class is worth, from
// the class table and the spells' own figures.
constexpr std::array<NoteLine, 5> class_values(const classes::HeroClassStart& c) {
  using i18n::N_count;
  const NoteLine spell =
      c.spell == 1
          ? NoteLine{N_count("Заклинание: %d очко урона врагу издали", "Заклинание: %d очка урона врагу издали",
                             "Заклинание: %d очков урона врагу издали"),
                     rules::kSkullHarm}
      : c.spell == 2
          ? NoteLine{N_count("Заклинание: %d очко урона, и враг становится овцой",
                             "Заклинание: %d очка урона, и враг становится овцой",
                             "Заклинание: %d очков урона, и враг становится овцой"),
                     rules::kOrbHarm}
          : NoteLine{{i18n::N_("Без заклинаний"), {}, {}}};
  return {NoteLine{N_count("Скорость: %d пиксель за шаг", "Скорость: %d пикселя за шаг", "Скорость: %d пикселей за шаг"),
                   c.speed},
          NoteLine{N_count("Атака: %d очко урона за удар", "Атака: %d очка урона за удар", "Атака: %d очков урона за удар"),
                   c.attack},
          NoteLine{N_count("Здоровье: %d очко", "Здоровье: %d очка", "Здоровье: %d очков"), c.hp}, spell,
          c.spell == 0
              ? NoteLine{}
              : NoteLine{N_count("Каждое стоит %d золотой", "Каждое стоит %d золотых", "Каждое стоит %d золотых"),
                         rules::kSpellPrice}};
}

constexpr auto kHumanValues = class_values(classes::kClasses[0]);
constexpr auto kSpiritValues = class_values(classes::kClasses[1]);
constexpr auto kTrollValues = class_values(classes::kClasses[2]);

// Under each class's attribute panel, clear of the pictures and the start button.
constexpr Note kNotes[] = {
    {320, 180, 320, 100, kHumanValues},
    {320, 356, 320, 100, kSpiritValues},
    {320, 524, 320, 100, kTrollValues},
};

constexpr Binding<TForm2> kHandlers[] = {
    {"Button1Click", &TForm2::Button1Click},
    {"RadioButton1Click", &TForm2::RadioButton1Click},
    {"RadioButton2Click", &TForm2::RadioButton2Click},
    {"RadioButton3Click", &TForm2::RadioButton3Click},
};
constexpr ScreenDesign kScreen{
    .name = "Form2", .color = colors::clBtnFace, .default_button = "Button1", .notes = kNotes, .music = "title"};
constexpr auto kWiring = wire<kScreen, kLayout, kHandlers>();

}  // namespace

void TForm2::create() {
  build(kWiring);
  start_button_ = &screen->at("Button1");
  for (const classes::HeroClassStart& c : classes::kClasses) radios_.push_back(&screen->at(c.radio));
  for (const char* name : {"Image1", "Image2", "Image3"}) class_pictures_.push_back(&screen->at(name));
}

void TForm2::show_class_pictures() {
  for (ui::Component* picture : class_pictures_) screen->bring_to_front(*picture);
}

void TForm2::RadioButton1Click() { start_button_->set_enabled(true); }
void TForm2::RadioButton2Click() { start_button_->set_enabled(true); }
void TForm2::RadioButton3Click() { start_button_->set_enabled(true); }

bool TForm2::chosen(const classes::HeroClassStart& c) const {
  return radios_[static_cast<std::size_t>(&c - std::begin(classes::kClasses))]->checked;
}

void TForm2::Button1Click() {
  ui::Component& hero = places.hub->hero();
  for (const classes::HeroClassStart& c : classes::kClasses) {
    if (chosen(c)) ui::Platform::copy_picture(hero, places.hub->screen->at(c.look));
  }
  for (const classes::HeroClassStart& c : classes::kClasses) {
    if (chosen(c)) start_as(c);
  }
  world.ui.switch_screen(*screen, *places.hub->screen);
}

void TForm2::start_as(const classes::HeroClassStart& c) {
  state::Hero& h = world.hero;
  h.HeroClass = c.hero_class;
  h.HeroSpeed = c.speed;
  h.HeroAttack = c.attack;
  h.HeroHp = c.hp;
  h.ShowHp();
  rules::learn(world, c.spell);
  state::Hero::write_all(h.gold_panels, std::to_string(classes::kStartGold));
  h.Gold = classes::kStartGold;
}
