// The command starter on a Linux desktop: "start ADDRESS" opens ADDRESS with the desktop's opener.
#pragma once

#include <string>

#include "runtime/command_starter.h"

namespace rt::x11 {

class HostCommandStarter : public rt::CommandStarter {
public:
    // `opener` is looked up on PATH unless it names a path.
    explicit HostCommandStarter(std::string opener = "xdg-open") : opener_(std::move(opener)) {}

    // "start ADDRESS": runs the opener with ADDRESS as its one argument, no shell in
    // between, detached from the game, with its input and output on /dev/null; returns
    // a nonzero task number once the opener has started. Any other command line, or an
    // opener that cannot start, does nothing and returns 0. The window style plays no part:
    // the opener has no window of its own.
    double Shell(std::string_view commandLine, int windowStyle) override;

private:
    std::string opener_;
};

}  // namespace rt::x11
