// Why the game cannot start: what is missing, and how to get it.
#pragma once

#include <string>

namespace rt {

struct Failure {
    std::string what;    // "no display to open", "cannot decode the picture face0.ico: ..."
    std::string remedy;  // what the user can do, e.g. the Debian package to install
};

}  // namespace rt
