// The command starter on Windows: "start ADDRESS" hands ADDRESS to the shell to open.
#pragma once

#include "runtime/command_starter.h"

namespace rt::win32 {

class ShellCommandStarter : public rt::CommandStarter {
public:
    // Opens the address of "start ADDRESS" with ShellExecuteExW, the address being the
    // one thing opened: no command interpreter in between, and the call returns without
    // waiting for the opener. Any other line, or a failure, starts nothing and returns 0.
    double Shell(std::string_view commandLine, int windowStyle) override;
};

}  // namespace rt::win32
