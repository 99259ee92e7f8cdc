// Reading commands, running them on the game and printing the answers.
#include "tools/sim/simulator.h"

#include <charconv>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <vector>

#include "assets/catalog.h"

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

std::int32_t* geometry(ui::Component& c, std::string_view prop) {
  if (prop == "Left") return &c.left;
  if (prop == "Top") return &c.top;
  if (prop == "Width") return &c.width;
  if (prop == "Height") return &c.height;
  return nullptr;
}

}  // namespace

Simulator::Simulator(std::istream& in, std::ostream& out, std::ostream& err)
    : in_(in), out_(out), err_(err), platform_(clock_, assets::find), game_(platform_) {
  platform_.set_modal_host(this);
}

int Simulator::run() {
  while (!platform_.quit_requested() && step()) {
  }
  out_.flush();
  return failed_ ? 1 : 0;
}

void Simulator::run_message_loop() {
  while (platform_.message_open() && !platform_.quit_requested()) {
    if (!step()) platform_.close_window();  // the input ended inside the box: the run ends
  }
}

bool Simulator::step() {
  std::string line;
  if (!std::getline(in_, line)) {
    // A failed read (an input error, a line too long to hold) is not the end
    // of the input: what follows it would be lost without a word.
    if (in_.bad()) fail("cannot read the input");
    return false;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  execute(line);
  out_.flush();
  return true;
}

void Simulator::fail(const std::string& reason) {
  err_ << "error: " << reason << '\n';
  failed_ = true;
}

void Simulator::execute(std::string_view line) {
  const auto words = split_words(line);
  if (words.empty() || words[0].front() == '#') return;
  const std::string_view cmd = words[0];
  auto want = [&](std::size_t n) {
    if (words.size() == n + 1) return true;
    fail(std::string(cmd) + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s"));
    return false;
  };

  if (cmd == "key") {
    if (!want(1)) return;
    auto code = parse_int<int>(words[1]);
    if (!code) return fail("not a key code: " + std::string(words[1]));
    platform_.key_down(*code);
  } else if (cmd == "click") {
    if (words.size() == 3) {
      auto x = parse_int<std::int32_t>(words[1]);
      auto y = parse_int<std::int32_t>(words[2]);
      if (!x || !y) return fail("not a point: " + std::string(line.substr(6)));
      platform_.click_at(*x, *y);
    } else if (words.size() == 2) {
      click(words[1]);
    } else {
      fail("click takes X Y or a component name");
    }
  } else if (cmd == "menu") {
    if (!want(1)) return;
    if (!platform_.menu(words[1])) fail("no menu item " + std::string(words[1]) + " on the showing screen");
  } else if (cmd == "hover") {
    if (!want(2)) return;
    auto x = parse_int<std::int32_t>(words[1]);
    auto y = parse_int<std::int32_t>(words[2]);
    if (!x || !y) return fail("not a point");
    out_ << platform_.hint_at(*x, *y) << '\n';
  } else if (cmd == "wait") {
    if (!want(1)) return;
    auto ms = parse_int<std::int64_t>(words[1]);
    if (!ms || *ms < 0 || *ms > (std::int64_t{1} << 40)) return fail("not a time in milliseconds: " + std::string(words[1]));
    // Every tick is played, so one command's time is bounded to keep the run
    // answering; a longer stretch is several waits, with the same ticks.
    if (*ms > kLongestWaitMs) {
      return fail("wait takes at most " + std::to_string(kLongestWaitMs) + " ms (an hour) at once: " + std::string(words[1]));
    }
    platform_.timers().advance_to(clock_, clock_.now_ms() + *ms, [this] { return platform_.quit_requested(); });
  } else if (cmd == "get") {
    if (want(1)) get(words[1]);
  } else if (cmd == "set") {
    if (want(2)) set(words[1], words[2]);
  } else if (cmd == "screen") {
    if (!want(0)) return;
    out_ << (platform_.active() ? platform_.active()->name() : "none") << '\n';
  } else if (cmd == "order") {
    if (!want(1)) return;
    ui::Screen* s = platform_.find_screen(words[1]);
    if (!s) return fail("no screen " + std::string(words[1]));
    std::string names;
    for (const ui::Component* c : s->drawing_order()) names += (names.empty() ? "" : " ") + c->name;
    out_ << names << '\n';
  } else if (cmd == "message") {
    if (!want(0)) return;
    out_ << platform_.message_text() << '\n';
  } else if (cmd == "ok") {
    if (!want(0)) return;
    if (!platform_.message_open()) return fail("no message box is open");
    platform_.dismiss_message();
  } else if (cmd == "close") {
    if (want(0)) platform_.close_window();
  } else {
    fail("unknown command " + std::string(cmd));
  }
}

void Simulator::click(std::string_view name) {
  ui::Screen* s = platform_.active();
  if (!s) return fail("no screen is showing");
  ui::Component* c = s->find(name);
  if (!c) return fail("no component " + std::string(name) + " on " + s->name());
  const std::int64_t x = std::int64_t{c->left} + c->width / 2;
  const std::int64_t y = std::int64_t{c->top} + c->height / 2;
  if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX) return;  // off every screen
  platform_.click_at(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
}

void Simulator::get(std::string_view path) {
  if (std::int32_t* v = game_.variable(path)) {
    out_ << *v << '\n';
    return;
  }
  const auto dot = path.find('.');
  ui::Screen* s = dot == std::string_view::npos ? nullptr : platform_.find_screen(path.substr(0, dot));
  if (!s) return fail("unknown path " + std::string(path));
  const std::string_view rest = path.substr(dot + 1);
  if (rest == "Visible") return void(out_ << flag(s->visible) << '\n');
  if (rest == "Enabled") return void(out_ << flag(s->enabled) << '\n');
  if (rest == "ClientWidth") return void(out_ << s->client_width() << '\n');
  if (rest == "ClientHeight") return void(out_ << s->client_height() << '\n');
  if (rest == "Caption") return void(out_ << s->caption() << '\n');

  const auto dot2 = rest.find('.');
  ui::Component* c = dot2 == std::string_view::npos ? nullptr : s->find(rest.substr(0, dot2));
  if (!c) return fail("unknown path " + std::string(path));
  const std::string_view prop = rest.substr(dot2 + 1);
  const bool is_timer = c->kind == ui::Kind::Timer;
  if (prop == "Enabled") return void(out_ << flag(c->enabled()) << '\n');
  if (is_timer) {
    if (prop == "Interval") return void(out_ << c->interval << '\n');
    return fail("unknown path " + std::string(path));
  }
  if (std::int32_t* g = geometry(*c, prop)) return void(out_ << *g << '\n');
  if (prop == "Visible") return void(out_ << flag(c->visible) << '\n');
  if (prop == "Picture" && c->kind == ui::Kind::Picture) return void(out_ << c->picture.name() << '\n');
  if (prop == "Caption" || prop == "Text") return void(out_ << c->caption << '\n');
  if (prop == "Checked" && c->kind == ui::Kind::RadioButton) return void(out_ << flag(c->checked) << '\n');
  if (prop == "Hint" && c->kind == ui::Kind::Picture) return void(out_ << c->hint << '\n');
  fail("unknown path " + std::string(path));
}

void Simulator::set(std::string_view path, std::string_view value) {
  if (std::int32_t* v = game_.variable(path)) {
    auto n = parse_int<std::int32_t>(value);
    if (!n) return fail("not a 32-bit number: " + std::string(value));
    *v = *n;
    return;
  }
  const auto dot = path.find('.');
  ui::Screen* s = dot == std::string_view::npos ? nullptr : platform_.find_screen(path.substr(0, dot));
  const std::string_view rest = s ? path.substr(dot + 1) : std::string_view{};
  const auto dot2 = rest.find('.');
  ui::Component* c = (s && dot2 != std::string_view::npos) ? s->find(rest.substr(0, dot2)) : nullptr;
  if (!c) return fail("cannot set " + std::string(path));
  const std::string_view prop = rest.substr(dot2 + 1);
  if (std::int32_t* g = c->kind == ui::Kind::Timer ? nullptr : geometry(*c, prop)) {
    auto n = parse_int<std::int32_t>(value);
    if (!n) return fail("not a 32-bit number: " + std::string(value));
    *g = *n;
    return;
  }
  if (prop == "Visible" || prop == "Enabled") {
    auto b = parse_flag(value);
    if (!b) return fail("not true or false: " + std::string(value));
    if (prop == "Enabled") {
      c->set_enabled(*b);
    } else if (c->kind != ui::Kind::Timer) {
      c->visible = *b;
    } else {
      return fail("cannot set " + std::string(path));
    }
    return;
  }
  fail("cannot set " + std::string(path));
}

}  // namespace sim
