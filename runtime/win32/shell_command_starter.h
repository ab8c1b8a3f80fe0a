// The command starter on Windows: "start ADDRESS" hands ADDRESS to the shell to open.
#pragma once

// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
// clang-format on

#include "runtime/command_starter.h"

namespace rt::win32 {

class ShellCommandStarter : public rt::CommandStarter {
public:
    ShellCommandStarter() = default;
    ShellCommandStarter(const ShellCommandStarter&) = delete;
    ShellCommandStarter& operator=(const ShellCommandStarter&) = delete;
    // Ends the COM apartment the first opening started; on the thread that opened.
    ~ShellCommandStarter() override;

    // Opens the address of "start ADDRESS" with ShellExecuteExW, the address being the
    // one thing opened: no command interpreter in between, and the call returns without
    // waiting for the opener. Any other line, or a failure, starts nothing and returns 0.
    double Shell(std::string_view commandLine, int windowStyle) override;

private:
    bool comAsked_ = false;
    bool comStarted_ = false;
    // ole32's CoUninitialize and shell32's ShellExecuteExW, once loaded.
    decltype(&CoUninitialize) comEnd_ = nullptr;
    decltype(&ShellExecuteExW) open_ = nullptr;
};

}  // namespace rt::win32
