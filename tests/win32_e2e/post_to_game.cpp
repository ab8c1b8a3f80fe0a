// A test tool: posts the game's window what the system and a person's keys post it, one
// command a line on standard input, so that a scenario can time each one to the
// moment. Prints "ready" once the window is found and "posted" after each command.
//
//   system-menu X Y   WM_POPUPSYSTEMMENU: the system menu at the screen point, as
//                     Shift + right click on the task bar's button opens it
//   key-menu          WM_SYSCOMMAND SC_KEYMENU with a space, as Alt+Space opens it
//   move              WM_SYSCOMMAND SC_MOVE: the system's move loop, by the keyboard
//   cancel-mode       WM_CANCELMODE: the system's menus and loops end
//   escape, return    the Escape or the Return key pressed and released
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

// WM_POPUPSYSTEMMENU, which MinGW's headers leave out.
constexpr UINT PopupSystemMenu = 0x0313;

bool press(HWND window, UINT key) {
    const LPARAM scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC) << 16;
    return PostMessageW(window, WM_KEYDOWN, key, 1 | scan) &&
           PostMessageW(window, WM_KEYUP, key, 1 | scan | (LPARAM{3} << 30));
}

bool post(HWND window, const char* line) {
    int x = 0, y = 0;
    if (std::sscanf(line, "system-menu %d %d", &x, &y) == 2) {
        return PostMessageW(window, PopupSystemMenu, 0, MAKELPARAM(x, y));
    }
    if (std::strncmp(line, "key-menu", 8) == 0) {
        return PostMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, ' ');
    }
    if (std::strncmp(line, "move", 4) == 0) return PostMessageW(window, WM_SYSCOMMAND, SC_MOVE, 0);
    if (std::strncmp(line, "cancel-mode", 11) == 0) {
        return PostMessageW(window, WM_CANCELMODE, 0, 0);
    }
    if (std::strncmp(line, "escape", 6) == 0) return press(window, VK_ESCAPE);
    if (std::strncmp(line, "return", 6) == 0) return press(window, VK_RETURN);
    std::fprintf(stderr, "unknown command: %s", line);
    return false;
}

}  // namespace

int main() {
    // Lines end in "\n" alone, as the scenario's shell reads them.
    _setmode(_fileno(stdout), _O_BINARY);
    HWND window = nullptr;
    for (int i = 0; i < 200 && !window; ++i) {
        window = FindWindowW(nullptr, L"Kelvoru");
        if (!window) Sleep(50);
    }
    if (!window) {
        std::fprintf(stderr, "no window titled Kelvoru\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        if (!post(window, line)) {
            std::fprintf(stderr, "cannot post %s(error %lu)\n", line, GetLastError());
            return 1;
        }
        std::printf("posted\n");
        std::fflush(stdout);
    }
    return 0;
}
