// How the window first shows: as the program was started (wWinMain's nCmdShow, from a
// shortcut's "Run: Minimised" or a launcher's STARTUPINFO), within what the window can
// be. It has no maximised state and is never started hidden.
#pragma once

namespace rt::win32 {

// The ShowWindow command for the first showing, for wWinMain's `nCmdShow`: minimised
// and not-activated starts are kept; every other start shows the window as it is made.
int firstShowCommand(int nCmdShow);

}  // namespace rt::win32
