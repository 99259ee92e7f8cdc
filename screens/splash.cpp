// Form1: the splash with the title and the continue button.
#include "screens/splash.h"

#include "screens/places.h"
#include "screens/selection.h"

namespace {

using namespace ui;

constexpr Font kVarnFont{.family = "Vrinda", .height = 75, .color = colors::clNavy};

constexpr Row kLayout[] = {
    picture("Image1", 8, 8, 1017, 705).shows("splash").stretched(),
    panel("Panel1", 88, 112, 145, 57, "ORBO").coloured(colors::clYellow).in(Font{.height = 24}),
    panel("Panel2", 240, 32, 473, 217, "VARN").coloured(colors::clPurple).in(kVarnFont),
    panel("Panel3", 720, 40, 41, 33, "TM"),
    button("Button1", 448, 384, 75, 25, "продолжить").on("Button1Click"),
};

constexpr Binding<TForm1> kHandlers[] = {{"Button1Click", &TForm1::Button1Click}};
constexpr ScreenDesign kScreen{.name = "Form1", .color = colors::clBlack, .default_button = "Button1", .music = "title"};
constexpr auto kWiring = wire<kScreen, kLayout, kHandlers>();

}  // namespace

void TForm1::create() { build(kWiring); }

void TForm1::Button1Click() {
  world.ui.switch_screen(*screen, *places.selection->screen);
  // The class pictures were created under the selection's background.
  places.selection->show_class_pictures();
}
