// What the game does with an X error no XErrorTrap is catching, for the whole run:
// Xlib's own handler (and SDL's, which calls it) ends the program on any of them.
#pragma once

namespace rt::x11 {

// A request the server refused (most often one about a window another program has
// just destroyed, or a manager that has ended) is named once on standard error by its
// kind, and the game goes on. A lost connection to the display ends the game with
// status 1 and a line naming the display. Call before SDL opens the display: SDL keeps
// the handler it finds and puts it back when it closes the display.
void handleXErrors(const char* displayName);

}  // namespace rt::x11
