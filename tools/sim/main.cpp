// orbovarn-sim: plays the game headless from commands on standard input.
#include <iostream>

#include "tools/sim/simulator.h"

int main() {
  std::ios::sync_with_stdio(false);
  sim::Simulator simulator(std::cin, std::cout, std::cerr);
  return simulator.run();
}
