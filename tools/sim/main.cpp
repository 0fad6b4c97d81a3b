// saltmere-sim: plays a script against the real board without a display (see README.md).
#include <fstream>
#include <iostream>

#include "tools/sim/SimScript.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: saltmere-sim [script]   (no script: read standard input)\n";
    return 2;
  }
  Saltmere::SimScript script(std::cout, std::cerr);
  if (argc == 1) return script.Run(std::cin);
  std::ifstream file(argv[1]);
  if (!file) {
    std::cerr << "saltmere-sim: cannot open " << argv[1] << "\n";
    return 2;
  }
  return script.Run(file);
}
