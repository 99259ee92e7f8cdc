// Form3: the hub: walking, merchants, the potion tree and three portals.
#include "screens/Unit3.h"

#include "screens/game.h"

namespace {

using namespace ui;

constexpr Font kHubFont{.family = "Arial", .height = 24};

constexpr Row kLayout[] = {
    picture("Image1", 424, 312, 50, 50).see_through().tagged(1),
    picture("Image2", 480, 176, 50, 50).hidden().disabled().shows("hero_spirit").see_through().tagged(2),
    picture("Image3", 488, 232, 50, 50).hidden().disabled().shows("hero_troll").see_through().tagged(3),
    picture("Image4", 312, 250, 50, 50).hidden().disabled().shows("hero_human").see_through().tagged(4),
    label("Label1", 744, 0, 33, 27, "HP"),
    label("Label2", 544, 0, 47, 27, "gold"),
    panel("Panel1", 784, 0, 97, 25),
    panel("Panel2", 592, 0, 113, 25),
};

}  // namespace

void TForm3::create() {
  build({.name = "Form3", .color = colors::clGreen, .has_menu = true, .font = kHubFont}, kLayout, {});
}
