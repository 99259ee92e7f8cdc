// The card's lines: walking, portals, fights, spells, buying and equipping, the potion, a defeat's price.
#include "screens/guide.h"

#include "i18n/catalog.h"
#include "rules/combat.h"
#include "rules/spells.h"

namespace guide {
namespace {

using i18n::N_;
using i18n::N_count;

constexpr ui::NoteLine counted(i18n::CountedText text, std::int32_t count) { return {text.one, text.many, count}; }

constexpr ui::NoteLine kLines[] = {
    {N_("Героем ходят стрелками на клавиатуре.")},
    {N_("В портал или ворота надо войти целиком: герой должен оказаться внутри них.")},
    {N_("Бой идёт сам, пока враг касается героя: оба теряют здоровье, пока касание длится.")},
    counted(N_count("Человек и дух колдуют: щёлкните значок заклинания, потом врага. Заклинание стоит %d золотой.",
                    "Человек и дух колдуют: щёлкните значок заклинания, потом врага. Заклинание стоит %d золотых."),
            rules::kSpellPrice),
    {N_("Покупка: щёлкните торговца, потом предмет; затем в меню «ХАРАКТЕРИСТИКИ» щёлкните ячейку — "
        "там предмет оплачивается и начинает действовать.")},
    {N_("Дерево с зельем лечит: щёлкните дерево, потом бутылёк.")},
    counted(N_count("Поражение стоит %d золотой (не больше, чем у вас есть),",
                    "Поражение стоит %d золотых (не больше, чем у вас есть),"),
            rules::kDefeatPenalty),
    counted(N_count("а герой возвращается в лагерь, получив %d очко здоровья.",
                    "а герой возвращается в лагерь, получив %d очков здоровья."),
            rules::kDefeatHeal),
};

}  // namespace

std::span<const ui::NoteLine> lines() { return kLines; }

}  // namespace guide
