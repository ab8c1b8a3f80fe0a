// Kelvoru on Windows: the game's window on the desktop.
#include <windows.h>

#include <string>

#include "app/time_of_day.h"
#include "runtime/win32/backend.h"
#include "runtime/win32/shell_command_starter.h"
#include "runtime/win32/wide_text.h"
#include "runtime/win32/win32_clock.h"
#include "window/frmKelvoru.h"

// Wires the clock, the command starter and the time of day into the window, then hands its form to
// the backend, which is declared last and so destroyed first. A failed start ends with 1.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int nCmdShow) {
    rt::win32::Win32Clock clock;
    rt::win32::ShellCommandStarter shell;
    kelvoru::frmKelvoru window(clock, shell, kelvoru::SecondsSinceMidnight);
    rt::win32::Backend backend;
    if (auto failed = backend.start(window.form(), nCmdShow)) {
        const std::wstring text = rt::win32::widen("Kelvoru cannot start: " + failed->what +
                                                   "\n\nTo fix: " + failed->remedy);
        // The message box takes UTF-16, hence the widened text, kept in a local so its pointer
        // stays valid.
        MessageBoxW(nullptr, text.c_str(), L"Kelvoru", MB_OK | MB_ICONERROR);
        return 1;
    }
    return backend.run();
}
