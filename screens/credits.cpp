// Form12: the credits.
#include "screens/credits.h"

#include "screens/hub.h"
#include "screens/places.h"

namespace {

using namespace ui;

constexpr Font kAuthorFont{.family = "Comic Sans MS", .height = 27, .bold = true};

constexpr Row kLayout[] = {
    picture("Image1", 0, 0, 545, 721).shows("credits_warrior"),
    label("Label2", 104, 40, 421, 38, "Создано командой orbovarn").in(kAuthorFont).see_through(),
    picture("Image2", -152, -312, 1577, 1121).shows("hall_background"),
    button("Button1", 680, 392, 225, 241, "НАЗАД").in(Font{.family = "Verdana", .height = 32}).on("Button1Click"),
};

constexpr Binding<TForm12> kHandlers[] = {{"Button1Click", &TForm12::Button1Click}};
constexpr ScreenDesign kScreen{.name = "Form12", .color = colors::clGray, .music = "hub"};
constexpr auto kWiring = wire<kScreen, kLayout, kHandlers>();

}  // namespace

void TForm12::create() {
  build(kWiring);
  background_ = &screen->at("Image2");
}

void TForm12::put_background_behind() { screen->send_to_back(*background_); }

void TForm12::Button1Click() { world.ui.switch_screen(*screen, *places.hub->screen); }
