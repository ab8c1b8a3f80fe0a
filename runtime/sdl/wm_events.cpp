// Kept apart: the X headers define names (None, Bool, Status) that clash with ours.
#include "runtime/sdl/wm_events.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace rt::sdl {

WmPointerNote readWmPointer(const SDL_Event& event) {
    WmPointerNote note;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg) return note;
    const SDL_SysWMmsg& msg = *event.syswm.msg;
    if (msg.subsystem != SDL_SYSWM_X11) return note;
    const XEvent& x = msg.msg.x11.event;
    switch (x.type) {
        case MotionNotify:
            note.rootX = x.xmotion.x_root, note.rootY = x.xmotion.y_root;
            note.motion = true;
            break;
        case ButtonPress:
            note.pressX = x.xbutton.x, note.pressY = x.xbutton.y;
            note.rootX = x.xbutton.x_root, note.rootY = x.xbutton.y_root;
            break;
        case ButtonRelease:
            note.rootX = x.xbutton.x_root, note.rootY = x.xbutton.y_root;
            break;
        case EnterNotify:
        case LeaveNotify:
            note.rootX = x.xcrossing.x_root, note.rootY = x.xcrossing.y_root;
            // Our own capture grabs our own window and makes no crossing; a grab
            // that moves the pointer's events away from us does.
            note.grabTakenAway = x.type == LeaveNotify && x.xcrossing.mode == NotifyGrab;
            break;
        default:
            break;
    }
#else
    (void)event;
#endif
    return note;
}

}  // namespace rt::sdl
