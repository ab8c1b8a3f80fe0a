// Why the game cannot start on Windows: what is missing, and what the user can do.
#pragma once

#include <string>

namespace rt::win32 {

struct Failure {
    std::string what;
    std::string remedy;
};

}  // namespace rt::win32
