// What the player is shown of what happens, over the unchanged screens: flashes, rising numbers, health bars, the covered hero's outline, marks and notices.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/cues.h"
#include "frontend/game_facts.h"
#include "frontend/motion.h"
#include "frontend/painter.h"
#include "ui/platform.h"

namespace frontend {

// Takes the cues of what happened and draws them on the game's time, which
// stands while the game is paused. Marks that follow the state (the chosen
// item, the armed spell, the free slots, the health bars, the outline of a
// covered hero) are read from the game at each frame; what runs its course
// (a flash, a number rising, a notice) lives only as long as it has
// something to show, so a screen at rest draws the same frame and asks for
// no wake.
class Feedback final : public CueListener {
 public:
  struct Options {
    // Every cue still shows, without motion: numbers stand where they
    // appear, a sprite being struck is tinted instead of flashing.
    bool reduced_motion = false;
  };

  Feedback(const GameFacts& facts, Options options);

  void cue(const Cue& cue) override;
  // The motion that gives sprites their frames, which flashes and outlines follow.
  void set_motion(const Motion* motion) { motion_ = motion; }
  // The player's setting, followed from the next frame on, as the motion follows it.
  bool reduced_motion() const { return options_.reduced_motion; }
  void set_reduced_motion(bool on) { options_.reduced_motion = on; }

  // Moves to game time `now_ms`: what has run its course is let go.
  void update(std::int64_t now_ms);
  // The game time at which what is drawn next changes by itself, or -1.
  std::int64_t next_change_ms() const;

  // What `sprite` shows now: its own picture, or a frame of its motion,
  // mirrored or not; `picture` is none only for a sprite without one.
  SpriteLook look(const ui::Component& sprite) const;
  // Drawn right over picture `c` where the screen draws it at `dst` as
  // `shown` (a sprite being struck); the painter is clipped to its box.
  void draw_over(Painter& painter, const ui::Component& c, const SpriteLook& shown, const Rect& dst,
                 bool keyed) const;
  // Drawn over the whole of `screen` once the painter has drawn it.
  void draw(Painter& painter, const ui::Screen& screen) const;

  // How long each thing shows, in the game's milliseconds.
  static constexpr std::int64_t kFlashMs = 100;
  // A sprite struck again and again flashes at most three times a second.
  static constexpr std::int64_t kFlashEveryMs = 400;
  // Reduced motion: a sprite stays tinted this long after each blow.
  static constexpr std::int64_t kTintMs = 300;
  static constexpr std::int64_t kNumberMs = 800;
  // Blows on one sprite this close after its number appeared add to it, so
  // at most two of its numbers are in the air at once.
  static constexpr std::int64_t kMergeMs = 500;
  static constexpr std::int64_t kRefusedMs = 1500;
  static constexpr std::int64_t kBeatenMs = 4000;
  // A number rising is drawn again this often.
  static constexpr std::int64_t kStepMs = 16;

 private:
  struct Flash {
    const ui::Component* sprite = nullptr;
    std::int64_t start = 0, last_hit = 0;
  };
  enum class Tone : std::uint8_t { Blow, Hurt, Spell, GoldUp, GoldDown, Heal };
  struct Number {
    const ui::Screen* screen = nullptr;
    const ui::Component* source = nullptr;
    Tone tone = Tone::Blow;
    Rect from{};  // logical: it rises from the top edge, or below a panel
    bool below = false;
    int aside = 0;  // logical, from the middle of the top edge: the hero's numbers and its foes' keep apart
    std::int32_t amount = 0;
    std::int64_t start = 0;
  };
  struct Notice {
    const ui::Screen* screen = nullptr;
    Rect near{};
    std::int64_t start = -1;
  };

  void strike(const ui::Component* sprite, std::int64_t at);
  void rise(const Cue& cue, Tone tone, bool below);
  void draw_marks(Painter& painter, const ui::Screen& screen) const;
  void draw_bars(Painter& painter, const ui::Screen& screen) const;
  void draw_outline(Painter& painter, const ui::Screen& screen) const;
  void draw_numbers(Painter& painter, const ui::Screen& screen) const;
  void draw_notices(Painter& painter, const ui::Screen& screen) const;
  const GameFacts::Arena* arena_of(const ui::Screen& screen) const;
  const ui::Component* hero_of(const ui::Screen& screen) const;

  const GameFacts& facts_;
  Options options_;
  const Motion* motion_ = nullptr;
  std::int64_t now_ = 0;
  std::vector<Flash> flashes_;
  std::vector<Number> numbers_;
  Notice refused_;
  Notice beaten_;
  std::int32_t beaten_cost_ = 0;
};

}  // namespace frontend
