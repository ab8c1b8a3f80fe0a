// The first showing as the program was started.
#include "runtime/win32/show_command.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

TEST(FirstShowCommand, MinimisedAndInactiveStartsAreKeptAndTheRestShowTheWindow) {
    struct Case {
        int nCmdShow, shown;
    } cases[] = {
        {SW_SHOWNORMAL, SW_SHOWNORMAL},
        {SW_SHOWDEFAULT, SW_SHOWNORMAL},  // what the runtime gives with no STARTUPINFO
        {SW_SHOW, SW_SHOWNORMAL},
        {SW_SHOWMINIMIZED, SW_SHOWMINIMIZED},
        {SW_MINIMIZE, SW_MINIMIZE},
        {SW_SHOWMINNOACTIVE, SW_SHOWMINNOACTIVE},
        {SW_FORCEMINIMIZE, SW_MINIMIZE},
        {SW_SHOWNOACTIVATE, SW_SHOWNOACTIVATE},
        {SW_SHOWNA, SW_SHOWNA},
        // A window of a fixed size: no maximised state, and none that never shows.
        {SW_SHOWMAXIMIZED, SW_SHOWNORMAL},
        {SW_HIDE, SW_SHOWNORMAL},
        {SW_RESTORE, SW_SHOWNORMAL},
        {12345, SW_SHOWNORMAL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt::win32::firstShowCommand(c.nCmdShow), c.shown) << c.nCmdShow;
    }
}

}  // namespace
