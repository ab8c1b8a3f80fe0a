// Keeps Wine's desktop process (explorer.exe) alive through the benchmark: it ends a
// moment after the last program on the desktop does, and each start of a program would
// otherwise race its end or pay for starting it again. Asleep, without a window or a
// message queue, until it is killed.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    GetDesktopWindow();
    Sleep(INFINITE);
    return 0;
}
