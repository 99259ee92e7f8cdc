// Plays fuzzer inputs without libFuzzer: checks the committed corpus in every build.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "fuzz/event_play.h"

// orbovarn-event-replay [--reach-all] FILE|DIR...
// Plays each file as one game and fails on the first broken rule. With
// --reach-all it also fails unless the inputs together showed every screen
// and won the game once.
int main(int argc, char** argv) {
  bool reach_all = false;
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--reach-all") {
      reach_all = true;
    } else if (std::filesystem::is_directory(arg)) {
      for (const auto& f : std::filesystem::directory_iterator(arg)) files.push_back(f.path());
    } else {
      files.emplace_back(arg);
    }
  }
  std::set<std::string> screens;
  bool victory = false;
  std::uint64_t events = 0;
  for (const auto& path : files) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::cerr << "orbovarn-event-replay: cannot read " << path.string() << '\n';
      return 1;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    fuzz::EventPlay play(bytes);
    const std::string broken = play.play();
    if (!broken.empty()) {
      std::cerr << path.string() << ": broken rule after event " << play.reached().events << ": " << broken << '\n';
      return 1;
    }
    screens.insert(play.history().shown.begin(), play.history().shown.end());
    victory = victory || play.reached().victory;
    events += play.reached().events;
  }
  std::cout << files.size() << " inputs, " << events << " events, " << screens.size() << " screens"
            << (victory ? ", won" : "") << '\n';
  if (reach_all) {
    for (int n = 1; n <= 13; ++n) {
      if (!screens.count("Form" + std::to_string(n))) {
        std::cerr << "no input shows Form" << n << '\n';
        return 1;
      }
    }
    if (!victory) {
      std::cerr << "no input wins the game\n";
      return 1;
    }
  }
  return 0;
}
