// Form13: the help screen.
#include "screens/help.h"

#include "screens/hub.h"
#include "screens/places.h"

namespace {

using namespace ui;

// Shows a fixed page of instructions with one button that leads back to the hub. Layout, handler
// and screen settings are constants tied together at compile time; create() turns them into a live
// screen and remembers the background picture. The hub switches to this page first and then asks
// for the background to be put behind, so creation must have happened before.
constexpr Font kTitleFont{.family = "Comic Sans MS", .height = 29, .bold = true, .italic = true, .color = colors::clTeal};
constexpr Font kHeadingFont{.family = "Sylfaen", .height = 32, .color = colors::clGreen};
constexpr Font kTextFont{.family = "Monotype Corsiva", .height = 21, .bold = true, .italic = true, .color = colors::clWhite};

// The texts keep their spelling and spacing as the help was written.
constexpr Row kLayout[] = {
    // TRANSLATORS: "для ORBO VARN'ы" bends the game's name like a Russian noun; the doubled and trailing
    // spaces are the title's own, and a translation keeps them.
    label("Label1", 72, 16, 490, 40, "ORBO HELP  для  ORBO VARN'ы  ").in(kTitleFont).see_through(),
    label("Label2", 32, 64, 138, 42, "ЗАДАЧА:").in(kHeadingFont).see_through(),
    label("Label3", 32, 112, 917, 25,
          "Убейте двух слабых главарей в правом и левом портале а потом убейте главаря из портала по центру")
        .in(kTextFont)
        .see_through(),
    label("Label4", 32, 176, 135, 42, "Решение:").in(kHeadingFont).see_through(),
    // TRANSLATORS: this line and the next two keep the help's own slips (a space before a comma, "так-же",
    // "пркдмет", "преобрести"); a translation says what they mean, in good language.
    label("Label5", 40, 224, 955, 25,
          "Покупайте предметы для увеличения силы атаки и скорости ,а так-же бутыльки для пополнения здоровья")
        .in(kTextFont)
        .see_through(),
    picture("Image1", 0, -56, 1337, 985).shows("hall_background"),
    label("Label6", 40, 256, 931, 25,
          "Чтобы купить предмет надо кликнуть на торговца потом на пркдмет который вы хотите преобрести ")
        .in(kTextFont)
        .see_through(),
    label("Label7", 40, 288, 809, 25,
          "затем нажмите \"характеристики\" и на панель в которой вы хотите разместить предмет")
        .in(kTextFont)
        .see_through(),
    // TRANSLATORS: one sentence with the two spell icons in it: this, an icon, "или", an icon, the next text.
    label("Label8", 32, 328, 429, 25, "Чтобы использовать магию щёлкните назначке").in(kTextFont).see_through(),
    label("Label9", 552, 328, 32, 25, "или").in(kTextFont).see_through(),
    label("Label10", 664, 328, 244, 25, "а потом кликните на врага").in(kTextFont).see_through(),
    picture("Image2", 480, 320, 57, 57).shows("spell_skull").stretched(),
    picture("Image3", 592, 320, 57, 57).shows("spell_orb").stretched(),
    button("Button1", 424, 488, 185, 97, "Back").on("Button1Click"),
};

constexpr Binding<TForm13> kHandlers[] = {{"Button1Click", &TForm13::Button1Click}};
constexpr ScreenDesign kScreen{.name = "Form13",
                               .color = colors::clBtnFace,
                               .lists_frontend_keys = true,
                               .offers_guide = true,
                               .music = "hub"};
constexpr auto kWiring = wire<kScreen, kLayout, kHandlers>();

}  // namespace

// build() sets screen, so the background can be looked up only after it.
void TForm13::create() {
  build(kWiring);
  background_ = &screen->at("Image1");
}

// The 1337 by 985 picture comes after Label1 to Label5 in the layout and so is created over them,
// while Label6 and the later rows already lie above it. It dereferences background_, which is null
// until create() has run.
void TForm13::put_background_behind() { screen->send_to_back(*background_); }

void TForm13::Button1Click() { world.ui.switch_screen(*screen, *places.hub->screen); }
