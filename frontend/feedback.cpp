// The feedback's effects: kept from the cues, let go when done, drawn in window pixels over the showing screen.
#include "frontend/feedback.h"

#include <algorithm>
#include <string>

#include "frontend/feedback_texts.h"
#include "frontend/fonts.h"

namespace frontend {
namespace {

// Drawn in the frontend's own hand, bold so a number reads over any sprite:
// emboldened from the regular face the menu bar and the message box already
// use, at one size, so the game holds one more font, not several.
constexpr Face kBold{"DejaVuSans.ttf", true};
constexpr int kNumberSize = 18;
constexpr int kNoticeSize = kNumberSize;
constexpr int kRiseBy = 40;      // logical points a number rises over its life
constexpr int kPanelRise = 18;   // less from under a panel, at the top of the screen
constexpr int kHeroAside = 26, kFoeAside = 18;
constexpr int kColumn = 40, kColumns = 3;  // foes' numbers side by side
constexpr int kAboveBar = 14;

constexpr ui::Color kShadow{0, 0, 0};
constexpr ui::Color kFlash{255, 255, 255};
constexpr std::uint8_t kFlashAlpha = 180, kTintAlpha = 110;
constexpr ui::Color kOutline{255, 232, 64};
constexpr std::uint8_t kOutlineFill = 48;
constexpr ui::Color kChosen{255, 200, 0};
constexpr ui::Color kArmed{120, 230, 255};
constexpr ui::Color kSlotLine{150, 150, 160};
constexpr ui::Color kSlotCorner{70, 100, 160};
constexpr ui::Color kBarFrame{0, 0, 0};
constexpr ui::Color kBarEmpty{70, 16, 16};
constexpr ui::Color kBarHealthy{60, 200, 60}, kBarHurt{230, 200, 40}, kBarLow{220, 50, 40};
// The pause banner's look, for every notice of the frontend.
constexpr ui::Color kNoticeFace{32, 32, 32};
constexpr ui::Color kNoticeText{255, 255, 160};
constexpr ui::Color kRefusedText{255, 150, 110};

bool ran_out(std::int64_t start, std::int64_t lasts, std::int64_t now) { return start < 0 || now >= start + lasts; }

// A frame `width` logical points wide just inside `r`.
void frame(Painter& painter, const Rect& r, int width, ui::Color colour) {
  const Rect px = painter.client_px(r.x, r.y, r.w, r.h);
  const int w = std::min({painter.view.length_px(width), px.w / 2, px.h / 2});
  if (w <= 0) return;
  painter.fill({px.x, px.y, px.w, w}, colour);
  painter.fill({px.x, px.y + px.h - w, px.w, w}, colour);
  painter.fill({px.x, px.y + w, w, px.h - 2 * w}, colour);
  painter.fill({px.x + px.w - w, px.y + w, w, px.h - 2 * w}, colour);
}

Rect grown(const Rect& r, int by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

// Where a picture component's picture lies: its box when stretched, else
// the picture's own size from the box's corner, cut to the box.
Rect drawn_area(const ui::Component& c, const ui::ImageAsset& shown) {
  const Rect box = CueSource::box_of(c);
  if (c.stretch) return box;
  return intersect(box, {box.x, box.y, shown.width, shown.height});
}

Rect drawn_dst(const ui::Component& c, const ui::ImageAsset& shown) {
  const Rect box = CueSource::box_of(c);
  return c.stretch ? box : Rect{box.x, box.y, shown.width, shown.height};
}

bool keyed_look(const ui::Component& c, const ui::ImageAsset& shown) {
  return c.transparent && shown.format != ui::ImageFormat::Jpeg;
}

// A text with a dark shadow, centred on `x`, its foot at `foot` (logical).
void shadowed(Painter& painter, std::string_view text, const Face& face, int size, ui::Color colour, int x, int foot) {
  const Rect box = painter.client_px(x - 200, foot - 2 * size, 400, 2 * size);
  const int d = std::max(1, painter.line());
  painter.text(text, face, size, kShadow, box, Align::Centre, Align::End, d, d);
  painter.text(text, face, size, colour, box, Align::Centre, Align::End);
}

}  // namespace

Feedback::Feedback(const GameFacts& facts, Options options) : facts_(facts), options_(options) {}

void Feedback::strike(const ui::Component* sprite, std::int64_t at) {
  if (!sprite) return;
  for (Flash& f : flashes_) {
    if (f.sprite != sprite) continue;
    f.last_hit = at;
    if (at - f.start >= kFlashEveryMs) f.start = at;
    return;
  }
  flashes_.push_back({sprite, at, at});
}

void Feedback::rise(const Cue& cue, Tone tone, bool below) {
  if (!cue.screen || cue.where.empty()) return;
  const std::int32_t amount = static_cast<std::int32_t>(std::min<std::int64_t>(
      INT32_MAX, cue.amount < 0 ? -std::int64_t{cue.amount} : std::int64_t{cue.amount}));
  for (auto it = numbers_.rbegin(); it != numbers_.rend(); ++it) {
    if (it->source == cue.source && it->tone == tone && it->screen == cue.screen && cue.at_ms - it->start < kMergeMs) {
      it->amount = static_cast<std::int32_t>(std::min<std::int64_t>(INT32_MAX, std::int64_t{it->amount} + amount));
      return;
    }
  }
  // The hero's losses rise to the left of it, a foe's to the right, each in
  // the first column no other number rising from about there is in: foes
  // that stand on one another get one each.
  int aside = 0;
  if (tone == Tone::Hurt) aside = -kHeroAside;
  if (tone == Tone::Blow || tone == Tone::Spell) {
    const int x = cue.where.x + cue.where.w / 2, y = cue.where.y;
    const auto taken = [&](int column) {
      return std::any_of(numbers_.begin(), numbers_.end(), [&](const Number& n) {
        return n.screen == cue.screen && n.source != cue.source && !n.below &&
               std::abs(n.from.x + n.from.w / 2 + n.aside - (x + column)) < kColumn &&
               std::abs(n.from.y - y) < kNumberSize;
      });
    };
    aside = kFoeAside;
    for (int k = 0; k < kColumns && taken(aside); ++k) aside += kColumn;
  }
  numbers_.push_back({cue.screen, cue.source, tone, cue.where, below, aside, amount, cue.at_ms});
}

void Feedback::cue(const Cue& cue) {
  switch (cue.kind) {
    case CueKind::HeroHits:
      strike(cue.source, cue.at_ms);
      rise(cue, Tone::Blow, false);
      break;
    case CueKind::SpellCast:
      strike(cue.source, cue.at_ms);
      rise(cue, Tone::Spell, false);
      break;
    case CueKind::HeroHurt:
      strike(cue.source, cue.at_ms);
      rise(cue, Tone::Hurt, false);
      break;
    case CueKind::HeroHealed:
      rise(cue, Tone::Heal, true);
      break;
    case CueKind::GoldChanged:
      rise(cue, cue.amount > 0 ? Tone::GoldUp : Tone::GoldDown, true);
      break;
    case CueKind::ItemPlaced:
      strike(cue.source, cue.at_ms);
      break;
    case CueKind::NotEnoughGold:
      refused_ = {cue.screen, cue.where, cue.at_ms};
      break;
    case CueKind::HeroBeaten:
      beaten_ = {cue.screen, cue.where, cue.at_ms};
      beaten_cost_ = cue.amount;
      break;
    default:
      break;
  }
}

void Feedback::update(std::int64_t now_ms) {
  now_ = now_ms;
  std::erase_if(flashes_, [&](const Flash& f) {
    return ran_out(f.start, kFlashEveryMs, now_) && ran_out(f.last_hit, kTintMs, now_);
  });
  std::erase_if(numbers_, [&](const Number& n) { return ran_out(n.start, kNumberMs, now_); });
  if (ran_out(refused_.start, kRefusedMs, now_)) refused_ = {};
  if (ran_out(beaten_.start, kBeatenMs, now_)) beaten_ = {};
}

std::int64_t Feedback::next_change_ms() const {
  std::int64_t next = -1;
  const auto at = [&next](std::int64_t t) { next = next < 0 ? t : std::min(next, t); };
  // A flash over is only kept to space the next: it needs no wake to go.
  for (const Flash& f : flashes_) {
    if (options_.reduced_motion) {
      at(f.last_hit + kTintMs);
    } else if (now_ < f.start + kFlashMs) {
      at(f.start + kFlashMs);
    }
  }
  for (const Number& n : numbers_) at(options_.reduced_motion ? n.start + kNumberMs : std::max(n.start, now_ + kStepMs));
  if (refused_.start >= 0) at(refused_.start + kRefusedMs);
  if (beaten_.start >= 0) at(beaten_.start + kBeatenMs);
  return next;
}

SpriteLook Feedback::look(const ui::Component& sprite) const {
  SpriteLook shown = motion_ ? motion_->look(sprite) : SpriteLook{};
  if (!shown.picture) shown.picture = sprite.picture.asset();
  return shown;
}

const GameFacts::Arena* Feedback::arena_of(const ui::Screen& screen) const {
  for (const GameFacts::Arena& a : facts_.arenas) {
    if (a.screen == &screen) return &a;
  }
  return nullptr;
}

const ui::Component* Feedback::hero_of(const ui::Screen& screen) const {
  if (&screen == facts_.hub) return facts_.hub_hero;
  const GameFacts::Arena* a = arena_of(screen);
  return a ? a->hero : nullptr;
}

void Feedback::draw_over(Painter& painter, const ui::Component& c, const SpriteLook& shown, const Rect& dst,
                         bool keyed) const {
  for (const Flash& f : flashes_) {
    if (f.sprite != &c) continue;
    if (options_.reduced_motion) {
      if (now_ < f.last_hit + kTintMs) painter.shape(*shown.picture, dst, keyed, kFlash, kTintAlpha, false, shown.mirrored);
    } else if (now_ < f.start + kFlashMs) {
      painter.shape(*shown.picture, dst, keyed, kFlash, kFlashAlpha, false, shown.mirrored);
    }
  }
}

void Feedback::draw(Painter& painter, const ui::Screen& screen) const {
  draw_marks(painter, screen);
  draw_outline(painter, screen);
  draw_bars(painter, screen);
  draw_numbers(painter, screen);
  draw_notices(painter, screen);
  painter.unclip();
}

void Feedback::draw_marks(Painter& painter, const ui::Screen& screen) const {
  painter.unclip();
  const std::int32_t chosen = facts_.chosen_item ? *facts_.chosen_item : 0;
  // The item chosen, in its open shop, until it is placed or the choice is dropped.
  if (&screen == facts_.hub && chosen != 0) {
    for (const GameFacts::ShopItem& item : facts_.items) {
      if (item.id == chosen && item.picture->visible) frame(painter, grown(CueSource::box_of(*item.picture), 4), 3, kChosen);
    }
  }
  // The spell armed, on its icon.
  if (const GameFacts::Arena* arena = arena_of(screen); arena && arena->spell_armed) {
    const std::int32_t armed = *arena->spell_armed;
    if (armed == 1 || armed == 2) {
      const ui::Component* icon = arena->spell_icons[static_cast<std::size_t>(armed - 1)];
      if (icon && icon->visible) frame(painter, grown(CueSource::box_of(*icon), 3), 3, kArmed);
    }
  }
  // The free slots, where an item goes: in the item's colour while one waits to be placed.
  if (&screen == facts_.characteristics) {
    const ui::Color corner = chosen != 0 ? kChosen : kSlotCorner;
    for (const ui::Component* slot : facts_.slots) {
      if (!slot->visible || !slot->enabled() || !slot->picture.empty()) continue;
      const Rect r = grown(CueSource::box_of(*slot), -8);
      frame(painter, r, 1, kSlotLine);
      const Rect px = painter.client_px(r.x, r.y, r.w, r.h);
      const int w = painter.view.length_px(3), arm = std::min({painter.view.length_px(24), px.w / 2, px.h / 2});
      for (const bool right : {false, true}) {
        for (const bool bottom : {false, true}) {
          const int x = right ? px.x + px.w - arm : px.x, y = bottom ? px.y + px.h - w : px.y;
          painter.fill({x, y, arm, w}, corner);
          painter.fill({right ? px.x + px.w - w : px.x, bottom ? px.y + px.h - arm : px.y, w, arm}, corner);
        }
      }
    }
  }
}

void Feedback::draw_outline(Painter& painter, const ui::Screen& screen) const {
  const ui::Component* hero = hero_of(screen);
  if (!hero || !hero->visible) return;
  const SpriteLook hero_look = look(*hero);
  const ui::ImageAsset* shown = hero_look.picture;
  if (!shown) return;
  const Rect body = drawn_area(*hero, *shown);
  if (body.empty()) return;
  const Rect at = drawn_dst(*hero, *shown);
  const Rect dst = painter.client_px(at.x, at.y, at.w, at.h);
  const bool keyed = keyed_look(*hero, *shown);
  // Whatever is drawn after the hero where it stands: the pictures above it,
  // and panels and buttons, which are above every picture.
  const auto& order = screen.drawing_order();
  const auto after = std::find(order.begin(), order.end(), hero);
  const auto cover = [&](const Rect& area) {
    const Rect over = intersect(body, area);
    if (over.empty() || !painter.clip(painter.client_px(over.x, over.y, over.w, over.h))) return;
    painter.shape(*shown, dst, keyed, kOutline, kOutlineFill, false, hero_look.mirrored);
    painter.shape(*shown, dst, keyed, kOutline, 255, true, hero_look.mirrored);
  };
  if (after != order.end()) {
    for (auto it = after + 1; it != order.end(); ++it) {
      const ui::Component& c = **it;
      if (!c.visible || c.kind != ui::Kind::Picture) continue;
      const ui::ImageAsset* its = look(c).picture;
      if (its) cover(drawn_area(c, *its));
    }
  }
  for (const auto& c : screen.components()) {
    if (c->visible && ui::is_windowed(c->kind)) cover(CueSource::box_of(*c));
  }
  painter.unclip();
}

void Feedback::draw_bars(Painter& painter, const ui::Screen& screen) const {
  const GameFacts::Arena* arena = arena_of(screen);
  if (!arena) return;
  painter.unclip();
  for (const GameFacts::Enemy& e : arena->enemies) {
    const std::int32_t hp = *e.hp;
    if (!e.fight_timer || !e.fight_timer->enabled() || e.full_hp <= 0 || hp >= e.full_hp || !e.sprite->visible) continue;
    const Rect box = CueSource::box_of(*e.sprite);
    const int w = std::clamp(box.w, 40, e.boss ? 200 : 80), h = e.boss ? 10 : 7;
    int y = box.y - h - 4;
    if (y < 0) y = box.y + 2;
    const Rect bar{box.x + (box.w - w) / 2, y, w, h};
    const Rect px = painter.client_px(bar.x, bar.y, bar.w, bar.h);
    const int line = std::max(1, painter.line());
    painter.fill(px, kBarFrame);
    const Rect inside{px.x + line, px.y + line, px.w - 2 * line, px.h - 2 * line};
    painter.fill(inside, kBarEmpty);
    const double share = std::clamp(static_cast<double>(hp) / e.full_hp, 0.0, 1.0);
    const int filled = static_cast<int>(inside.w * share + 0.5);
    const ui::Color colour = share > 0.5 ? kBarHealthy : share > 0.25 ? kBarHurt : kBarLow;
    painter.fill({inside.x, inside.y, filled, inside.h}, colour);
  }
}

void Feedback::draw_numbers(Painter& painter, const ui::Screen& screen) const {
  painter.unclip();
  for (const Number& n : numbers_) {
    if (n.screen != &screen || now_ < n.start) continue;
    const double t = std::clamp(static_cast<double>(now_ - n.start) / kNumberMs, 0.0, 1.0);
    const double eased = options_.reduced_motion ? 0.0 : 1.0 - (1.0 - t) * (1.0 - t);
    const int x = n.from.x + n.from.w / 2 + n.aside;
    int foot = 0;
    if (n.below) {
      foot = n.from.y + n.from.h + kNumberSize + kPanelRise - static_cast<int>(kPanelRise * eased + 0.5);
    } else {
      // Above where a health bar would be.
      foot = std::max(n.from.y, kNumberSize + kRiseBy) - kAboveBar - static_cast<int>(kRiseBy * eased + 0.5);
    }
    ui::Color colour{};
    bool gain = false;
    switch (n.tone) {
      case Tone::Blow: colour = {255, 240, 140}; break;
      case Tone::Hurt: colour = {255, 80, 64}; break;
      case Tone::Spell: colour = {210, 150, 255}; break;
      case Tone::GoldUp: colour = {255, 215, 0}, gain = true; break;
      case Tone::GoldDown: colour = {255, 120, 80}; break;
      case Tone::Heal: colour = {120, 255, 120}, gain = true; break;
    }
    std::string text(gain ? texts::kPlus : texts::kMinus);
    text += std::to_string(n.amount);
    shadowed(painter, text, kBold, kNumberSize, colour, x, foot);
  }
}

void Feedback::draw_notices(Painter& painter, const ui::Screen& screen) const {
  painter.unclip();
  const int line = std::max(1, painter.line());
  if (refused_.start >= 0 && refused_.screen == &screen) {
    const std::string_view refused = painter.texts.tr(texts::kNotEnoughGold);
    const Point size = painter.measure(refused, kBold, kNoticeSize);
    const int w = size.x + 20, h = size.y + 12;
    const Rect& near = refused_.near;
    const int x = std::clamp(near.x + near.w / 2 - w / 2, 4, screen.client_width() - w - 4);
    int y = near.y - h - 6;
    if (y < 4) y = near.y + near.h + 6;
    y = std::clamp(y, 4, screen.client_height() - h - 4);
    const Rect box = painter.client_px(x, y, w, h);
    painter.fill(box, kNoticeFace);
    painter.bevel(box, kRefusedText, kRefusedText, line);
    painter.text(refused, kBold, kNoticeSize, kRefusedText, box, Align::Centre, Align::Centre);
  }
  if (beaten_.start >= 0 && beaten_.screen == &screen) {
    const std::string cost = texts::with_number(painter.texts.tr(texts::kGoldLost), beaten_cost_);
    const std::string_view title = painter.texts.tr(texts::kHeroBeaten);
    const int w = std::max(painter.measure(cost, kBold, kNoticeSize).x, painter.measure(title, kBold, kNoticeSize).x) + 40;
    // Below the numbers that rise by the gold and hit-point panels.
    const int h = 70, x = (screen.client_width() - w) / 2, y = 80;
    const Rect box = painter.client_px(x, y, w, h);
    painter.fill(box, kNoticeFace);
    painter.bevel(box, kNoticeText, kNoticeText, line);
    painter.text(title, kBold, kNoticeSize, kNoticeText, painter.client_px(x, y + 10, w, 26), Align::Centre,
                 Align::Centre);
    painter.text(cost, kBold, kNoticeSize, kRefusedText, painter.client_px(x, y + 36, w, 26), Align::Centre, Align::Centre);
  }
}

}  // namespace frontend
