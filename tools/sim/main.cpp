// orbovarn-sim: plays the game headless from commands on standard input, or checks a script's answers with --check.
#include <cstring>
#include <exception>
#include <iostream>

#include "commands/check.h"
#include "commands/interpreter.h"
#include "i18n/builtin.h"

int main(int argc, char** argv) {
  const bool checking = argc == 2 && std::strcmp(argv[1], "--check") == 0;
  if (argc > 1 && !checking) {
    // A mistyped --check must not run unchecked and pass.
    std::cerr << "usage: orbovarn-sim [--check] < SCRIPT\n";
    return 2;
  }
  // Whatever escapes the run (running out of memory on a hostile input)
  // ends it with one line and status 1, not an abort.
  try {
    std::ios::sync_with_stdio(false);
    if (checking) return commands::check(*std::cin.rdbuf(), std::cout, std::cerr, i18n::builtin_catalogues());
    return commands::run(std::cin, std::cout, std::cerr, i18n::builtin_catalogues());
  } catch (const std::exception& e) {
    std::cout.flush();
    std::cerr << "orbovarn-sim: " << e.what() << '\n';
  } catch (...) {
    std::cout.flush();
    std::cerr << "orbovarn-sim: unknown failure\n";
  }
  return 1;
}
