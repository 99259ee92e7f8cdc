// One fuzzer input played as a whole game: events in, rules checked after each.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "fuzz/accounts.h"
#include "fuzz/event_codec.h"
#include "fuzz/game_invariants.h"
#include "headless/peer.h"

namespace fuzz {

// What a played input reached, for the corpus check (with the screens shown, in its history).
struct Reached {
  bool victory = false;
  std::uint64_t events = 0;
};

class EventPlay final : public ui::ModalHost {
 public:
  // Where the events come from: the next one, or nothing at the end.
  using Source = std::function<std::optional<Event>()>;

  explicit EventPlay(std::span<const std::uint8_t> bytes);
  explicit EventPlay(Source source);

  // Plays every event until the input or the game ends. Returns the first
  // broken rule, or an empty text.
  std::string play();
  const Reached& reached() const { return reached_; }
  const History& history() const { return history_; }
  ui::Platform& platform() { return peer_.ui; }
  Game& game() { return game_; }

  // The message box's loop: the events that follow are played inside it.
  void run_message_loop() override;

 private:
  // Plays the next event; false at the end of the input.
  bool step();
  void apply(const Event& e);
  // Runs what `cause` sets off, the accounts kept around it between two
  // events of the top level.
  template <class Act>
  void run(const Cause& cause, Act&& act);
  void click_at(std::int32_t x, std::int32_t y);
  // Moves the game's time on tick by tick, each fight tick a cause of its own.
  void wait(std::int64_t ms);
  void check();

  EventReader reader_{{}};
  Source source_;
  headless::Peer peer_;
  ui::Platform& ui_ = peer_.ui;
  Game& game_ = peer_.game;
  Reached reached_;
  History history_;
  Accounts accounts_{game_, history_};
  std::string broken_;
  bool closed_ = false;
  int depth_ = 0;  // message boxes open inside one another
};

}  // namespace fuzz
