// The window's messages turned into the model's plain calls: mouse presses, moves and
// releases in twips, the lost capture, the window's true place and its minimised state.
//
// Where the coordinates come from:
// - Every mouse message is measured from its own screen position (the point the
//   system stored with the message, GetMessagePos), minus the form's Left and Top.
//   The client coordinates in lParam are relative to wherever the window was when the
//   message was read: during a drag, queued moves would be measured from places the
//   window has already left, and the window would run ahead of the pointer.
// - The form's Left and Top are the last place the program set or the system
//   reported: every WM_WINDOWPOSCHANGED that moves the window writes its true place
//   back into the form, also when a window manager refused, clamped or made the move.
// - A minimised window's reported place (-32000 on Windows) is never taken.
// - A lost capture (WM_CAPTURECHANGED with a button held) releases the press at the
//   last place the pointer was seen, on the pressed control.
#pragma once

#include <windows.h>

#include "runtime/form.h"

namespace rt::win32 {

// The few things the translator asks of the real window.
class HostWindow {
public:
    virtual ~HostWindow() = default;
    virtual void captureMouse() = 0;
    virtual void releaseMouse() = 0;
    virtual bool minimised() const = 0;
    virtual bool altHeld() const = 0;
};

class MessageTranslator {
public:
    MessageTranslator(rt::Form& form, HostWindow& host) : form_(form), host_(host) {}

    // Takes one message with the screen position it came with. Returns true when the
    // message reached the form (input the handlers may have acted on); the caller still
    // passes every message it does not answer itself on to DefWindowProc.
    bool translate(UINT message, WPARAM wParam, LPARAM lParam, POINT screen);

private:
    rt::Point formPoint(POINT screen) const;
    int shift(WPARAM wParam) const;
    bool press(int button, WPARAM wParam, POINT screen);
    bool release(int button, WPARAM wParam, POINT screen);

    rt::Form& form_;
    HostWindow& host_;
    rt::Point lastPointer_;
};

}  // namespace rt::win32
