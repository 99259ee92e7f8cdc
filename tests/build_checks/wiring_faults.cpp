// Layouts whose handlers disagree with their bindings; each FAULT_ must stop the compilation.
#include "screens/arena_form.h"
#include "ui/binding.h"
#include "ui/layout.h"

namespace {

struct Form {
  void Button1Click() {}
  void Button2Click() {}
};

constexpr ui::ScreenDesign kScreen{.name = "WiringForm"};

#if defined(FAULT_ROW_WITHOUT_BINDING)
constexpr ui::Row kLayout[] = {ui::button("Button1", 0, 0, 9, 9, "").on("Button1Click"),
                               ui::button("Button2", 0, 9, 9, 9, "").on("Button2Click")};
constexpr ui::Binding<Form> kHandlers[] = {{"Button1Click", &Form::Button1Click}};
#elif defined(FAULT_BINDING_WITHOUT_ROW)
constexpr ui::Row kLayout[] = {ui::button("Button1", 0, 0, 9, 9, "").on("Button1Click")};
constexpr ui::Binding<Form> kHandlers[] = {{"Button1Click", &Form::Button1Click},
                                           {"Button2Click", &Form::Button2Click}};
#elif defined(FAULT_BOUND_TWICE)
constexpr ui::Row kLayout[] = {ui::button("Button1", 0, 0, 9, 9, "").on("Button1Click")};
constexpr ui::Binding<Form> kHandlers[] = {{"Button1Click", &Form::Button1Click},
                                           {"Button1Click", &Form::Button2Click}};
#else
constexpr ui::Row kLayout[] = {ui::button("Button1", 0, 0, 9, 9, "").on("Button1Click")};
constexpr ui::Binding<Form> kHandlers[] = {{"Button1Click", &Form::Button1Click}};
#endif
[[maybe_unused]] constexpr auto kWiring = ui::wire<kScreen, kLayout, kHandlers>();

// An arena that spells reach: every enemy must take clicks.
constexpr ui::ScreenDesign kArenaScreen{.name = "ArenaForm"};
constexpr rules::EnemyDesign kEnemies[] = {
#if defined(FAULT_ENEMY_WITHOUT_STEP)
    rules::EnemyDesign{}.named("Image3", "EnemyHp1").timed("Timer1", "Timer2").beaten_as("Image4"),
#else
    rules::EnemyDesign{}.named("Image3", "EnemyHp1").timed("Timer1", "Timer2").steps(1).beaten_as("Image4"),
#endif
};
constexpr rules::ArenaDesign kArena{.enemies = kEnemies, .damage = "EnemyDamage", .damage_value = 1,
                                    .standing_picture = {}, .full_hp = 1, .sheep = "Image5", .gates = {}};
constexpr ui::Row kArenaLayout[] = {
    ui::picture("Image1", 0, 0, 9, 9),
#if defined(FAULT_ENEMY_WITHOUT_CLICK)
    ui::picture("Image3", 0, 0, 9, 9),
#else
    ui::picture("Image3", 0, 0, 9, 9).on("Image3Click"),
#endif
#if !defined(FAULT_BEATEN_LOOK_MISSING)
    ui::picture("Image4", 0, 0, 9, 9).hidden(),
#endif
    ui::picture("Image5", 0, 0, 9, 9).hidden(),
    ui::picture("Image42", 0, 0, 9, 9).on("Image42Click"),
    ui::picture("Image43", 0, 0, 9, 9).on("Image43Click"),
#if defined(FAULT_BOSS_ROW_WITH_CLICK)
    ui::picture("Image6", 0, 0, 9, 9).on("Image6Click"),
#endif
    ui::timer("Timer1", 1, true, "Timer1Timer"),
#if !defined(FAULT_ARENA_TIMER_MISSING)
    ui::timer("Timer2", 100, false, "Timer2Timer"),
#endif
};
[[maybe_unused]] constexpr auto kArenaWiring = wire_arena<kArenaScreen, kArenaLayout, kArena>();

}  // namespace
