// Running commands on the game and printing the answers.
#include "tools/sim/commands.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace sim {
namespace {

std::vector<std::string_view> split_words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    if (j > i) words.push_back(line.substr(i, j - i));
    i = j;
  }
  return words;
}

template <class Int>
std::optional<Int> parse_int(std::string_view text) {
  Int value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> parse_flag(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

constexpr std::int64_t kLongestWaitMs = 60 * 60 * 1000;

const char* flag(bool b) { return b ? "true" : "false"; }

// Bad input as an error line quotes it: the first 80 bytes, anything outside
// printable ASCII (and the backslash) escaped, "..." where it was cut.
std::string quoted(std::string_view text) {
  constexpr std::size_t kLongest = 80;
  std::string out;
  for (unsigned char ch : text.substr(0, kLongest)) {
    if (ch >= 0x20 && ch < 0x7f && ch != '\\') {
      out += static_cast<char>(ch);
    } else {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[ch >> 4];
      out += kHex[ch & 15];
    }
  }
  if (text.size() > kLongest) out += "...";
  return out;
}

std::int32_t* geometry(ui::Component& c, std::string_view prop) {
  if (prop == "Left") return &c.left;
  if (prop == "Top") return &c.top;
  if (prop == "Width") return &c.width;
  if (prop == "Height") return &c.height;
  return nullptr;
}

}  // namespace

Commands::Commands(Game& game, std::ostream& out, std::ostream& err, Wait wait)
    : game_(game), ui_(game.ui), out_(out), err_(err), wait_(std::move(wait)) {}

void Commands::fail(const std::string& reason) {
  err_ << "error: " << reason << '\n';
  failed_ = true;
  last_error_ = reason;
}

void Commands::execute(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  struct Flush {
    std::ostream& out;
    ~Flush() { out.flush(); }
  } flush_answers{out_};
  const auto words = split_words(line);
  if (words.empty() || words[0].front() == '#') return;
  const std::string_view cmd = words[0];
  auto want = [&](std::size_t n) {
    if (words.size() == n + 1) return true;
    fail(quoted(cmd) + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s"));
    return false;
  };

  if (cmd == "key") {
    if (words.size() != 2 && words.size() != 3) return fail("key takes a key code and a count of presses");
    key(words[1], words.size() == 3 ? words[2] : "1");
  } else if (cmd == "click") {
    if (words.size() == 3) {
      auto x = parse_int<std::int32_t>(words[1]);
      auto y = parse_int<std::int32_t>(words[2]);
      if (!x || !y) return fail("not a point: " + quoted(line.substr(6)));
      ui_.click_at(*x, *y);
    } else if (words.size() == 2) {
      click(words[1]);
    } else {
      fail("click takes X Y or a component name");
    }
  } else if (cmd == "menu") {
    if (!want(1)) return;
    if (!ui_.menu(words[1])) fail("no menu item " + quoted(words[1]) + " on the showing screen");
  } else if (cmd == "hover") {
    if (!want(2)) return;
    auto x = parse_int<std::int32_t>(words[1]);
    auto y = parse_int<std::int32_t>(words[2]);
    if (!x || !y) return fail("not a point");
    out_ << ui_.hint_at(*x, *y) << '\n';
  } else if (cmd == "wait") {
    if (!want(1)) return;
    auto ms = parse_int<std::int64_t>(words[1]);
    if (!ms || *ms < 0 || *ms > (std::int64_t{1} << 40)) return fail("not a time in milliseconds: " + quoted(words[1]));
    // Every tick is played, so one command's time is bounded to keep the run
    // answering; a longer stretch is several waits, with the same ticks.
    if (*ms > kLongestWaitMs) {
      return fail("wait takes at most " + std::to_string(kLongestWaitMs) + " ms (an hour) at once: " + quoted(words[1]));
    }
    wait_(*ms);
  } else if (cmd == "get") {
    if (want(1)) get(words[1]);
  } else if (cmd == "set") {
    if (want(2)) set(words[1], words[2]);
  } else if (cmd == "screen") {
    if (!want(0)) return;
    out_ << (ui_.active() ? ui_.active()->name() : "none") << '\n';
  } else if (cmd == "order") {
    if (!want(1)) return;
    ui::Screen* s = ui_.find_screen(words[1]);
    if (!s) return fail("no screen " + quoted(words[1]));
    std::string names;
    for (const ui::Component* c : s->drawing_order()) names += (names.empty() ? "" : " ") + c->name;
    out_ << names << '\n';
  } else if (cmd == "message") {
    if (!want(0)) return;
    out_ << ui_.message_text() << '\n';
  } else if (cmd == "ok") {
    if (!want(0)) return;
    if (!ui_.message_open()) return fail("no message box is open");
    ui_.dismiss_message();
  } else if (cmd == "close") {
    if (want(0)) ui_.close_window();
  } else {
    fail("unknown command " + quoted(cmd));
  }
}

void Commands::key(std::string_view code_text, std::string_view count_text) {
  auto code = parse_int<int>(code_text);
  if (!code) return fail("not a key code: " + quoted(code_text));
  auto count = parse_int<std::int64_t>(count_text);
  // A million presses cross any screen many times over; more is a typing slip.
  constexpr std::int64_t kMostPresses = 1'000'000;
  if (!count || *count < 1 || *count > kMostPresses) return fail("not a count of presses: " + quoted(count_text));
  // As many key lines in a row: the presses stop where the game ends.
  for (std::int64_t i = 0; i < *count && !ui_.quit_requested(); ++i) ui_.key_down(*code);
}

void Commands::click(std::string_view name) {
  ui::Screen* s = ui_.active();
  if (!s) return fail("no screen is showing");
  ui::Component* c = s->find(name);
  if (!c) return fail("no component " + quoted(name) + " on " + s->name());
  const std::int64_t x = std::int64_t{c->left} + c->width / 2;
  const std::int64_t y = std::int64_t{c->top} + c->height / 2;
  if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX) return;  // off every screen
  // The click rule at its middle, as the window's pointer would hit it.
  if (ui::Component* hit = s->clickable_at(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y))) {
    ui_.click(*hit);
  }
}

void Commands::get(std::string_view path) {
  if (std::int32_t* v = game_.variable(path)) {
    out_ << *v << '\n';
    return;
  }
  const auto dot = path.find('.');
  ui::Screen* s = dot == std::string_view::npos ? nullptr : ui_.find_screen(path.substr(0, dot));
  if (!s) return fail("unknown path " + quoted(path));
  const std::string_view rest = path.substr(dot + 1);
  if (rest == "Visible") return void(out_ << flag(s->visible) << '\n');
  if (rest == "Enabled") return void(out_ << flag(s->enabled) << '\n');
  if (rest == "ClientWidth") return void(out_ << s->client_width() << '\n');
  if (rest == "ClientHeight") return void(out_ << s->client_height() << '\n');
  if (rest == "Caption") return void(out_ << s->caption() << '\n');

  const auto dot2 = rest.find('.');
  ui::Component* c = dot2 == std::string_view::npos ? nullptr : s->find(rest.substr(0, dot2));
  if (!c) return fail("unknown path " + quoted(path));
  const std::string_view prop = rest.substr(dot2 + 1);
  const bool is_timer = c->kind == ui::Kind::Timer;
  if (prop == "Enabled") return void(out_ << flag(c->enabled()) << '\n');
  if (is_timer) {
    if (prop == "Interval") return void(out_ << c->interval << '\n');
    return fail("unknown path " + quoted(path));
  }
  if (std::int32_t* g = geometry(*c, prop)) return void(out_ << *g << '\n');
  if (prop == "Visible") return void(out_ << flag(c->visible) << '\n');
  if (prop == "Picture" && c->kind == ui::Kind::Picture) return void(out_ << c->picture.name() << '\n');
  if (prop == "Caption" || prop == "Text") return void(out_ << c->caption << '\n');
  if (prop == "Checked" && c->kind == ui::Kind::RadioButton) return void(out_ << flag(c->checked) << '\n');
  if (prop == "Hint" && c->kind == ui::Kind::Picture) return void(out_ << c->hint << '\n');
  fail("unknown path " + quoted(path));
}

void Commands::set(std::string_view path, std::string_view value) {
  if (std::int32_t* v = game_.variable(path)) {
    auto n = parse_int<std::int32_t>(value);
    if (!n) return fail("not a 32-bit number: " + quoted(value));
    *v = *n;
    return;
  }
  const auto dot = path.find('.');
  ui::Screen* s = dot == std::string_view::npos ? nullptr : ui_.find_screen(path.substr(0, dot));
  const std::string_view rest = s ? path.substr(dot + 1) : std::string_view{};
  const auto dot2 = rest.find('.');
  ui::Component* c = (s && dot2 != std::string_view::npos) ? s->find(rest.substr(0, dot2)) : nullptr;
  if (!c) return fail("cannot set " + quoted(path));
  const std::string_view prop = rest.substr(dot2 + 1);
  if (std::int32_t* g = c->kind == ui::Kind::Timer ? nullptr : geometry(*c, prop)) {
    auto n = parse_int<std::int32_t>(value);
    if (!n) return fail("not a 32-bit number: " + quoted(value));
    *g = *n;
    return;
  }
  if (prop == "Visible" || prop == "Enabled") {
    auto b = parse_flag(value);
    if (!b) return fail("not true or false: " + quoted(value));
    if (prop == "Enabled") {
      c->set_enabled(*b);
    } else if (c->kind != ui::Kind::Timer) {
      c->visible = *b;
    } else {
      return fail("cannot set " + quoted(path));
    }
    return;
  }
  fail("cannot set " + quoted(path));
}

void Commands::write_checks(std::ostream& out) {
  std::vector<std::string> lines{"screen"};
  for (const char* name : {"HeroClass", "HeroSpeed", "HeroAttack", "HeroHp", "Gold", "ChosenItem", "EnemyStep",
                           "ChaseDir"}) {
    lines.push_back(std::string("get ") + name);
  }
  if (const ui::Screen* s = ui_.active()) {
    for (const auto& [name, value] : s->variables()) lines.push_back("get " + s->name() + "." + name);
    for (const auto& c : s->components()) {
      if (c->kind != ui::Kind::Picture) continue;
      for (const char* prop : {"Left", "Top", "Visible", "Picture"}) {
        lines.push_back("get " + s->name() + "." + c->name + "." + prop);
      }
    }
  }
  if (ui_.message_open()) lines.emplace_back("message");
  for (const std::string& line : lines) {
    std::ostringstream answer;
    Commands query(game_, answer, err_, wait_);
    query.execute(line);
    out << line << '\n';
    std::istringstream answers(answer.str());
    for (std::string a; std::getline(answers, a);) out << "#> " << a << '\n';
  }
}

}  // namespace sim
