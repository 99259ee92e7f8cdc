// The options' table, the usage it gives, and reading argv by it.
#include "frontend/session/command_line.h"

#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

namespace session {
namespace {

struct Option {
  std::string_view name;   // "--record"
  std::string_view value;  // what follows it, as the usage names it; empty for a switch
  std::string_view noun;   // the same in a sentence: "--record needs a file"
  std::string_view help;
  // Two options of one group other than 0 cannot be given together.
  int group;
  void (*apply)(Options& options, std::string_view value);
};

constexpr Option kOptions[] = {
    {"--record", "FILE", "a file", "write the game as it is played to FILE, as simulator commands that replay it", 1,
     [](Options& o, std::string_view file) { o.record = file; }},
    {"--replay", "FILE", "a file", "play a record in the window, then leave the game to the player", 1,
     [](Options& o, std::string_view file) { o.replay = file; }},
    {"--lang", "CODE", "a language's code", "show the texts in that language (ru, en), whatever the locale says", 0,
     [](Options& o, std::string_view code) { o.preferences.language = code; }},
    {"--mute", "", "", "start with the sound off (M turns it on and off)", 0,
     [](Options& o, std::string_view) { o.preferences.muted = true; }},
    {"--reduced-motion", "", "", "show what happens without motion: no walking, rising numbers or flashing", 0,
     [](Options& o, std::string_view) { o.preferences.reduced_motion = true; }},
    {"--continue", "", "", "go on with the saved game without asking", 2,
     [](Options& o, std::string_view) { o.preferences.start = Preferences::Start::Continue; }},
    {"--new", "", "", "start a new game; the saved one is kept until this one is first saved", 2,
     [](Options& o, std::string_view) { o.preferences.start = Preferences::Start::New; }},
};

// Where each option's line of the usage says what it does.
constexpr std::size_t kHelpColumn = 20;

// "usage: orbovarn [--record FILE | --replay FILE] [--continue | --new]", then a line for each option.
std::string usage() {
  std::string head = "usage: orbovarn", lines;
  const Option* last = nullptr;
  for (const Option& o : kOptions) {
    const std::string form = std::string(o.name) + (o.value.empty() ? "" : " ") + std::string(o.value);
    if (last && o.group != 0 && o.group == last->group) {
      head += " | " + form;
    } else {
      head += (last ? "] [" : " [") + form;
    }
    last = &o;
    std::string line = "  " + form;
    line.resize(kHelpColumn, ' ');
    lines += line + std::string(o.help) + '\n';
  }
  return head + (last ? "]\n" : "\n") + lines;
}

int print(std::FILE* to, const std::string& text) {
  std::fputs(text.c_str(), to);
  return 0;
}

}  // namespace

std::optional<int> read_command_line(int argc, const char* const* argv, Options& options) {
  const Option* given[std::size(kOptions)] = {};
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") return print(stdout, usage());
    const Option* option = nullptr;
    for (const Option& o : kOptions) {
      if (o.name == arg) option = &o;
    }
    if (!option) {
      std::fprintf(stderr, "orbovarn: unknown option \"%.80s\" (see orbovarn --help)\n", argv[i]);
      return 2;
    }
    std::string_view value;
    if (!option->value.empty()) {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        std::fprintf(stderr, "orbovarn: %s needs %.*s (see orbovarn --help)\n", argv[i],
                     static_cast<int>(option->noun.size()), option->noun.data());
        return 2;
      }
      value = argv[++i];
    }
    option->apply(options, value);
    given[option - kOptions] = option;
  }
  for (const Option* a : given) {
    for (const Option* b : given) {
      if (a && b && a < b && a->group != 0 && a->group == b->group) {
        std::fprintf(stderr, "orbovarn: %.*s and %.*s cannot be used together\n", static_cast<int>(a->name.size()),
                     a->name.data(), static_cast<int>(b->name.size()), b->name.data());
        return 2;
      }
    }
  }
  return std::nullopt;
}

}  // namespace session
