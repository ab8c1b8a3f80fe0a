// Reading the command lines the game starts: "start ADDRESS" names one thing to open.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt {

// The ADDRESS of "start ADDRESS" (the verb in any case, blanks around it ignored),
// or nothing when the line says anything else or names no address.
std::optional<std::string> startAddress(std::string_view commandLine);

}  // namespace rt
