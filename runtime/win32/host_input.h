// The Win32 host's input: the window's messages in, the midend's calls out.
//
// Where the coordinates come from:
// - Every mouse message is measured from its own screen position (the point the
//   system stored with the message, GetMessagePos), from the window's place last
//   known to the midend. The client coordinates in lParam are relative to wherever
//   the window was when the message was read: during a drag, queued moves would be
//   measured from places the window has already left, and the window would run
//   ahead of the pointer.
// - Every WM_WINDOWPOSCHANGED that moves the window tells the midend its true place,
//   also when the system refused, clamped or made the move.
// - A minimised window's reported place (-32000 on Windows) is never taken.
// - WM_CAPTURECHANGED with a button held: the capture was taken away.
// - WM_DPICHANGED (the window is on a monitor of another DPI now): the midend arranges
//   the window at the new scale from the system's suggested place, with no monitors of
//   its own (the system moves windows off a monitor that goes), and the place it has
//   after that is the true one. A minimised window's suggestion (-32000) is none: the
//   midend has it take its new size when it is restored, where it comes back.
// - WM_SYSCOLORCHANGE, WM_SETTINGCHANGE: the system's colours or settings may be other
//   ones now, and the whole window is drawn again in them.
#pragma once

#include <windows.h>

#include "runtime/host.h"

namespace rt::win32 {

// One message as the window procedure has it, with what the system says beside it.
struct Message {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    POINT screen{};        // where the pointer was when the message was posted
    bool altHeld = false;  // the Alt key was down
    bool iconic = false;   // the window is minimised
};

// What became of a message.
struct Handled {
    bool midendTold = false;  // the midend was called: its answer is wanted
    bool answered = false;    // answered here: it must not reach DefWindowProc
};

class HostInput {
public:
    // `midend` must outlive the input.
    explicit HostInput(rt::Midend& midend) : midend_(midend) {}

    // WM_CLOSE is answered here, for the form decides, and WM_DPICHANGED, for the
    // midend sizes the window (Host::reshape).
    Handled handle(const Message& m);

private:
    void press(int button, const Message& m);
    void release(int button, const Message& m);
    void dpiChanged(const Message& m);

    rt::Midend& midend_;
};

}  // namespace rt::win32
