// The command starter on a Linux desktop: "start ADDRESS" opens ADDRESS with the desktop's opener.
#pragma once

#include <functional>
#include <string>

#include "runtime/command_starter.h"

namespace rt::x11 {

class HostCommandStarter : public rt::CommandStarter {
public:
    // One line saying why an address was not opened.
    using Say = std::function<void(const std::string& line)>;

    // `opener` is looked up on PATH unless it names a path. Why an opener could not
    // start goes to `say`: by default a line of standard error, as the window shows
    // nothing of it.
    explicit HostCommandStarter(std::string opener = "xdg-open", Say say = onStandardError);

    // "start ADDRESS": runs the opener with ADDRESS as its one argument, no shell in
    // between, detached from the game, with its input and output on /dev/null; returns
    // a nonzero task number once the opener has started. Any other command line does
    // nothing and returns 0; an opener that cannot start returns 0 and says why. The
    // window style plays no part: the opener has no window of its own.
    double Shell(std::string_view commandLine, int windowStyle) override;

private:
    static void onStandardError(const std::string& line);

    std::string opener_;
    Say say_;
};

}  // namespace rt::x11
