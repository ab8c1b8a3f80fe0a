// window_points SHELL_FILE JSON_FILE: the window's points and timings, from its design,
// for the shell and the browser scenarios and the benchmarks.
#include <fstream>
#include <iostream>

#include "tools/window_points/window_points.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: window_points SHELL_FILE JSON_FILE\n";
        return 2;
    }
    const auto table = kelvoru::points::windowPoints(
        kelvoru::design::form(), kelvoru::design::controls(), kelvoru::design::timers());
    std::ofstream shell(argv[1]), json(argv[2]);
    shell << asShell(table);
    json << asJson(table);
    shell.close();
    json.close();
    return shell && json ? 0 : 1;
}
