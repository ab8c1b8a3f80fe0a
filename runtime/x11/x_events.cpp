// Kept apart: the X headers define names (None, Bool, Status) that clash with ours.
#include "runtime/x11/x_events.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include "runtime/mouse.h"

namespace rt::x11 {

// Turns the raw X event that SDL passes along into a plain note in the model's own terms.
// readXEvent begins with an empty note and fills it from the union member that the X type selects,
// sending buttons and modifier bits through the two small mappers. Values are copied out, so the
// note does not depend on SDL's message afterwards. Nothing is kept between calls, so their order
// does not matter.
int modelButtonOfX(unsigned xButton) {
    switch (xButton) {
        case Button1:
            return MouseButton::Left;
        case Button2:
            return MouseButton::Middle;
        case Button3:
            return MouseButton::Right;
        default:
            return 0;
    }
}

// Tests each bit on its own so that keys combine: ShiftMask with ControlMask gives Shift | Ctrl.
// Other bits, such as Lock or a held button, are dropped.
int modelShiftOfX(unsigned xState) {
    int shift = 0;
    if (xState & ShiftMask) shift |= ShiftKey::Shift;
    if (xState & ControlMask) shift |= ShiftKey::Ctrl;
    if (xState & Mod1Mask) shift |= ShiftKey::Alt;
    return shift;
}

XNote readXEvent(const SDL_Event& event) {
    XNote note;
    // The type is tested first because SDL_Event is a union: `syswm` means something only for this
    // type.
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg) return note;
    const SDL_SysWMmsg& msg = *event.syswm.msg;
    if (msg.subsystem != SDL_SYSWM_X11) return note;
    const XEvent& x = msg.msg.x11.event;
    switch (x.type) {
        case ButtonPress:
        case ButtonRelease:
            note.kind = x.type == ButtonPress ? XNote::Kind::Press : XNote::Kind::Release;
            note.window = x.xbutton.window;
            note.x = x.xbutton.x, note.y = x.xbutton.y;
            note.rootX = x.xbutton.x_root, note.rootY = x.xbutton.y_root;
            // A wheel step still arrives as a Press, with button 0.
            note.button = modelButtonOfX(x.xbutton.button);
            note.shift = modelShiftOfX(x.xbutton.state);
            break;
        case MotionNotify:
            note.kind = XNote::Kind::Motion;
            note.window = x.xmotion.window;
            note.x = x.xmotion.x, note.y = x.xmotion.y;
            note.rootX = x.xmotion.x_root, note.rootY = x.xmotion.y_root;
            note.shift = modelShiftOfX(x.xmotion.state);
            break;
        case LeaveNotify:
            note.kind = XNote::Kind::Leave;
            note.window = x.xcrossing.window;
            note.x = x.xcrossing.x, note.y = x.xcrossing.y;
            note.rootX = x.xcrossing.x_root, note.rootY = x.xcrossing.y_root;
            note.shift = modelShiftOfX(x.xcrossing.state);
            // An ordinary crossing out of the window, or one from a grab ending, leaves this
            // false.
            note.grab = x.xcrossing.mode == NotifyGrab;
            break;
        case ConfigureNotify:
            note.kind = XNote::Kind::Configure;
            note.window = x.xconfigure.window;
            note.x = x.xconfigure.x, note.y = x.xconfigure.y;
            note.synthetic = x.xconfigure.send_event;
            break;
        case ReparentNotify:
            note.kind = XNote::Kind::Reparent;
            note.window = x.xreparent.window;
            note.x = x.xreparent.x, note.y = x.xreparent.y;
            note.parent = x.xreparent.parent;
            break;
        default:
            break;
    }
    return note;
}

}  // namespace rt::x11
