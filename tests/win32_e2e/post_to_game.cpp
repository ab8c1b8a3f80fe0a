// A test tool: posts the game's window what the system and a person's keys post it, one
// command a line on standard input, so that a scenario can time each one to the
// moment, and reads back what Wine has of the window and the pointer, which the X
// server does not show. Prints "ready" once the window is found, "posted" after each
// command that posts, and the answer of each that reads.
//
//   system-menu X Y   WM_POPUPSYSTEMMENU: the system menu at the screen point, as
//                     Shift + right click on the task bar's button opens it
//   key-menu          WM_SYSCOMMAND SC_KEYMENU with a space, as Alt+Space opens it
//   move              WM_SYSCOMMAND SC_MOVE: the system's move loop, by the keyboard
//   cancel-mode       WM_CANCELMODE: the system's menus and loops end
//   escape, return    the Escape or the Return key pressed and released
//
//   answer            WM_NULL sent, not posted: "answered" once the game's thread has
//                     taken it, that is once it has come back to its messages
//   place             the window as Wine has it: "minimised", "shown" or "hidden", and
//                     its left, top, width and height on the screen
//   cursor            the pointer's place on the screen as Wine has it: "X Y"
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

// The answer of a command that reads, or false for a command that posts.
bool ask(HWND window, const char* line, char (&said)[80]) {
    if (std::strncmp(line, "answer", 6) == 0) {
        DWORD_PTR result = 0;
        const bool answered = SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
        std::snprintf(said, sizeof said, answered ? "answered" : "unanswered");
        return true;
    }
    if (std::strncmp(line, "place", 5) == 0) {
        RECT r{};
        GetWindowRect(window, &r);
        const char* state = IsIconic(window) ? "minimised" : IsWindowVisible(window) ? "shown" : "hidden";
        std::snprintf(said, sizeof said, "%s %ld %ld %ld %ld", state, r.left, r.top,
                      r.right - r.left, r.bottom - r.top);
        return true;
    }
    if (std::strncmp(line, "cursor", 6) == 0) {
        POINT p{};
        GetCursorPos(&p);
        std::snprintf(said, sizeof said, "%ld %ld", p.x, p.y);
        return true;
    }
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
    char said[80];
    while (std::fgets(line, sizeof line, stdin)) {
        if (ask(window, line, said)) {
            std::printf("%s\n", said);
            std::fflush(stdout);
            continue;
        }
        if (!post(window, line)) {
            std::fprintf(stderr, "cannot post %s(error %lu)\n", line, GetLastError());
            return 1;
        }
        std::printf("posted\n");
        std::fflush(stdout);
    }
    return 0;
}
