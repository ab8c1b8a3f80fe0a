// wWinMain's nCmdShow to the first ShowWindow.
#include "runtime/win32/show_command.h"

#include <windows.h>

namespace rt::win32 {

int firstShowCommand(int nCmdShow) {
    switch (nCmdShow) {
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE:
        case SW_SHOWNOACTIVATE:
        case SW_SHOWNA:
            return nCmdShow;
        // Meant for another program's window, when its own thread does not answer.
        case SW_FORCEMINIMIZE:
            return SW_MINIMIZE;
        default:
            return SW_SHOWNORMAL;
    }
}

}  // namespace rt::win32
