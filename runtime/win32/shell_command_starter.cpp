// Opening the address of "start ADDRESS" through the shell.
#include "runtime/win32/shell_command_starter.h"

// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
// clang-format on

#include "runtime/start_command.h"
#include "runtime/win32/system_library.h"
#include "runtime/win32/wide_text.h"

namespace rt::win32 {

ShellCommandStarter::~ShellCommandStarter() {
    if (comStarted_ && comEnd_) comEnd_();
}

double ShellCommandStarter::Shell(std::string_view commandLine, int /*windowStyle*/) {
    const std::optional<std::string> address = startAddress(commandLine);
    if (!address) return 0;
    const std::wstring file = widen(*address);

    // The shell may hand the address to an extension that COM starts, in a
    // single-threaded apartment. Nothing else of the program needs COM or the shell, so
    // they are loaded and started here, at the first opening, and stay for the ones
    // after it.
    if (!comAsked_) {
        comAsked_ = true;
        const auto comStart =
            systemFunction<decltype(&CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
        comEnd_ = systemFunction<decltype(&CoUninitialize)>(L"ole32.dll", "CoUninitialize");
        comStarted_ =
            comStart && comEnd_ &&
            SUCCEEDED(comStart(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
        open_ = systemFunction<decltype(&ShellExecuteExW)>(L"shell32.dll", "ShellExecuteExW");
    }
    if (!open_) return 0;

    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // The shell may finish on a thread of its own; no error box if nothing opens it.
    info.fMask = SEE_MASK_ASYNCOK | SEE_MASK_FLAG_NO_UI;
    info.lpFile = file.c_str();
    // The hidden window style hides the command's own window, which there is none of
    // here; the page itself opens the way the user's opener shows pages.
    info.nShow = SW_SHOWNORMAL;
    return open_(&info) ? 1 : 0;
}

}  // namespace rt::win32
