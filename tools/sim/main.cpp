// orbovarn-sim: plays the game headless from commands on standard input.
#include <exception>
#include <iostream>

#include "commands/interpreter.h"
#include "i18n/builtin.h"

int main() {
  // Whatever escapes the run (running out of memory on a hostile input)
  // ends it with one line and status 1, not an abort.
  try {
    std::ios::sync_with_stdio(false);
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
