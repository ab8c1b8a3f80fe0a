// A long fuzz run over the headless window, printing its figures and any fault:
//
//   kelvoru_fuzz [--seed N] [--events N] [--through midend]
//
// --through midend drives the window through the midend and a recording host, and
// checks the host's side. Exits 1 when an invariant broke.
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "fuzz_run.h"

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    long long events = 1000000;
    bool throughMidend = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seed") == 0) {
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        } else if (std::strcmp(argv[i], "--events") == 0) {
            events = std::strtoll(argv[i + 1], nullptr, 10);
        } else if (std::strcmp(argv[i], "--through") == 0 &&
                   std::strcmp(argv[i + 1], "midend") == 0) {
            throughMidend = true;
        } else {
            std::cerr << "usage: " << argv[0] << " [--seed N] [--events N] [--through midend]\n";
            return 2;
        }
    }
    const fuzz::Figures f = throughMidend ? fuzz::runThroughMidend(seed, events, std::cout)
                                          : fuzz::run(seed, events, std::cout);
    std::cout << "seed " << seed << ": ";
    fuzz::printFigures(std::cout, f);
    return f.faults == 0 ? 0 : 1;
}
