// The random scripts, the three runs (whole, up to the cut, on from the save) and their comparison.
#include "split_resume.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>

#include "commands/interpreter.h"
#include "fuzz/event_codec.h"
#include "fuzz/event_lines.h"
#include "values/game_values.h"

namespace split_resume {
namespace {

// A simulator whose message boxes take their lines from `more`.
struct Sim {
  std::ostringstream out, err;
  std::function<bool(std::string&)> more;
  commands::Interpreter interpreter{out, err, [this](std::string& line) { return more && more(line); }};

  // Runs `lines` from `at`, those a box asks for among them.
  void run(const std::vector<std::string>& lines, std::size_t at, std::size_t end) {
    more = [&](std::string& line) {
      if (at >= end) return false;
      line = lines[at++];
      return true;
    };
    while (!interpreter.finished() && at < end) interpreter.execute(lines[at++]);
    more = {};
  }
};

// Everything the game holds, as text: the two ends must be equal in all of it.
std::string state_of(Game& game) {
  std::string all;
  values::for_each(game, [&all](const values::Value& v) { all += v.path() + "=" + v.text() + "\n"; });
  return all;
}

// The paths a query may ask for, and those a `set` may change.
struct Paths {
  std::vector<std::string> get, set;
};
const Paths& paths() {
  static const Paths made = [] {
    Paths p;
    std::ostringstream out, err;
    commands::Interpreter fresh(out, err, {});
    values::for_each(fresh.game(), [&p](const values::Value& v) {
      if (v.property().get) p.get.push_back(v.path());
      if (v.property().set && v.property().type == values::Type::Number) p.set.push_back(v.path());
    });
    return p;
  }();
  return made;
}

constexpr std::int32_t kLongestPrefixWaitMs = 15000;

class Generator {
 public:
  Generator(std::uint64_t seed, std::span<const Input> corpus) : rng_(seed) {
    if (!corpus.empty() && coin(0.8)) {
      // Part of an input that plays far into the game.
      const Input& input = corpus[pick(corpus.size())];
      fuzz::EventReader reader(input);
      std::vector<fuzz::Event> events;
      while (const std::optional<fuzz::Event> e = reader.next()) events.push_back(*e);
      events.resize(pick(events.size() + 1));
      // Its long waits kept to what a fight takes: past that the game only ticks on.
      for (fuzz::Event& e : events) {
        if (e.kind == fuzz::EventKind::WaitLong) e.a = std::min(e.a, kLongestPrefixWaitMs);
      }
      prefix_.assign(events.begin(), events.end());
    }
    tail_ = 20 + pick(120);
  }

  // The next line, or none when the script is over.
  std::optional<std::string> next(const ui::Platform& ui) {
    if (coin(0.25)) return query();
    for (int tries = 0; tries < 16; ++tries) {
      fuzz::Event e;
      if (!prefix_.empty()) {
        e = prefix_.front();
        prefix_.pop_front();
      } else if (tail_ > 0) {
        --tail_;
        e = random_event();
      } else {
        return std::nullopt;
      }
      std::string line = fuzz::simulator_line(e, ui);
      if (!line.empty()) return line;
    }
    return query();
  }

 private:
  bool coin(double p) { return std::bernoulli_distribution(p)(rng_); }
  std::size_t pick(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

  fuzz::Event random_event() {
    std::vector<std::uint8_t> bytes(8);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(pick(256));
    fuzz::EventReader reader(bytes);
    fuzz::Event e = *reader.next();
    // Short games: a wait of seconds plays thousands of ticks already.
    if (e.kind == fuzz::EventKind::WaitLong) e.a %= 4000;
    // The window closed now and then, not every few scripts.
    if (e.kind == fuzz::EventKind::CloseWindow && !coin(0.1)) e.kind = fuzz::EventKind::WaitShort, e.a = 100;
    return e;
  }

  std::string query() {
    const Paths& p = paths();
    switch (pick(6)) {
      case 0: return "screen";
      case 1: return "message";
      case 2: return "order Form" + std::to_string(1 + pick(13));
      case 3: return "set " + p.set[pick(p.set.size())] + " " + std::to_string(static_cast<int>(pick(1200)) - 100);
      default: return "get " + p.get[pick(p.get.size())];
    }
  }

  std::mt19937_64 rng_;
  std::deque<fuzz::Event> prefix_;
  std::size_t tail_ = 0;
};

std::string show_script(const std::vector<std::string>& lines, std::size_t cut) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i == cut ? "--- cut ---\n" : "") + lines[i] + "\n";
  return text;
}

}  // namespace

std::vector<Input> corpus() {
  std::vector<Input> inputs;
  for (const auto& file : std::filesystem::directory_iterator(ORBOVARN_SOURCE_DIR "/fuzz/corpus")) {
    std::ifstream in(file.path(), std::ios::binary);
    inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return inputs;
}

Outcome play_split(std::uint64_t seed, std::span<const Input> corpus, const std::string& folder) {
  Outcome outcome;
  Generator generator(seed, corpus);
  std::vector<std::string> lines;
  // After each line of the top level: the answers so far; a save may be taken there.
  struct Cut {
    std::size_t line, out, err;
  };
  std::vector<Cut> cuts;
  Sim whole;
  whole.more = [&](std::string& line) {
    const std::optional<std::string> next = generator.next(whole.interpreter.game().ui);
    if (!next) return false;
    lines.push_back(line = *next);
    return true;
  };
  while (!whole.interpreter.finished()) {
    const std::optional<std::string> next = generator.next(whole.interpreter.game().ui);
    if (!next) break;
    lines.push_back(*next);
    whole.interpreter.execute(*next);
    if (!whole.interpreter.finished()) cuts.push_back({lines.size(), whole.out.str().size(), whole.err.str().size()});
  }
  outcome.lines = lines.size();
  if (cuts.empty()) return outcome;  // over before it began
  std::mt19937_64 cut_at(seed ^ 0x5a5a5a5a);
  const Cut cut = cuts[std::uniform_int_distribution<std::size_t>(0, cuts.size() - 1)(cut_at)];
  outcome.cut = cut.line;
  const std::string file = folder + "/split-" + std::to_string(seed) + ".save";
  const auto fail = [&](const std::string& what) {
    outcome.difference = what + " (seed " + std::to_string(seed) + ")\n" + show_script(lines, cut.line);
    return outcome;
  };

  Sim first;
  first.run(lines, 0, cut.line);
  first.interpreter.execute("save " + file);
  if (first.err.str() != whole.err.str().substr(0, cut.err)) return fail("the save failed: " + first.err.str());

  outcome.cut_screen = first.interpreter.game().ui.active() ? first.interpreter.game().ui.active()->name() : "none";
  Sim second;
  second.interpreter.execute("load " + file);
  if (!second.err.str().empty()) return fail("the load failed: " + second.err.str());
  second.run(lines, cut.line, lines.size());
  std::filesystem::remove(file);
  if (second.out.str() != whole.out.str().substr(cut.out)) {
    return fail("answered otherwise:\n" + second.out.str() + "\nwhere the whole run answered:\n" +
                whole.out.str().substr(cut.out));
  }
  if (second.err.str() != whole.err.str().substr(cut.err)) return fail("its errors differ: " + second.err.str());
  if (second.interpreter.finished() != whole.interpreter.finished()) return fail("one ended and the other did not");
  if (state_of(second.interpreter.game()) != state_of(whole.interpreter.game())) return fail("the ends differ");
  return outcome;
}

}  // namespace split_resume
