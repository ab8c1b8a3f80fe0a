// Starting a command line on the host. The backend provides the real one; tests record.
#pragma once

#include <string_view>

namespace rt {

namespace WindowStyle {
inline constexpr int Hidden = 0;
}

class CommandStarter {
public:
    virtual ~CommandStarter() = default;
    // Starts `commandLine` and returns at once with a task number (0 when
    // nothing was started). Never throws, never blocks on the command.
    virtual double Shell(std::string_view commandLine, int windowStyle) = 0;
};

}  // namespace rt
