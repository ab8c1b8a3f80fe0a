// Reading "start ADDRESS" command lines.
#include "runtime/start_command.h"

#include <cctype>

namespace rt {

// "  START  a b " is trimmed to "START  a b" and gives "a b": blanks inside the address and its
// case are kept.
std::optional<std::string> startAddress(std::string_view line) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
    constexpr std::string_view verb = "start";
    // Refuses a bare "start" and longer words such as "starting"; the length test also keeps the
    // index in range.
    if (line.size() <= verb.size() || !isBlank(line[verb.size()])) return std::nullopt;
    for (std::size_t i = 0; i < verb.size(); ++i) {
        // The cast matters because tolower is undefined for negative char values.
        if (std::tolower(static_cast<unsigned char>(line[i])) != verb[i]) return std::nullopt;
    }
    line.remove_prefix(verb.size());
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    if (line.empty()) return std::nullopt;
    return std::string(line);
}

}  // namespace rt
