// orbovarn-sim: plays the game headless from commands on standard input.
#include <iostream>

#include "tools/sim/interpreter.h"

int main() {
  std::ios::sync_with_stdio(false);
  return sim::run(std::cin, std::cout, std::cerr);
}
