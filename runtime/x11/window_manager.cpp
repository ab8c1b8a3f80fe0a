// The EWMH move request, and whether the running manager takes it.
#include "runtime/x11/window_manager.h"

#include <X11/Xatom.h>

#include "runtime/mouse.h"
#include "runtime/x11/x_error_trap.h"

namespace rt::x11 {
namespace {

// Deals with the window manager through the root window: managerMovesWindows reads properties to
// learn whether a running manager lists the move request, and askManagerToMove sends it as a
// client message. Sending brings no answer back, so the check is the only sign here that a request
// can be taken up. The two property readers treat a missing or wrongly typed property as holding
// nothing.
constexpr long MoveResizeMove = 8;  // _NET_WM_MOVERESIZE_MOVE
constexpr long SourceApplication = 1;

// The first window of a WINDOW property, or 0.
Window windowProperty(Display* d, Window w, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window found = 0;
    if (XGetWindowProperty(d, w, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) == Success &&
        data && type == XA_WINDOW && format == 32 && count == 1) {
        // Xlib hands out format 32 items as longs, 8 bytes each on 64-bit Linux, so reading them
        // as 32-bit integers would go wrong.
        found = static_cast<Window>(reinterpret_cast<unsigned long*>(data)[0]);
    }
    if (data) XFree(data);
    return found;
}

bool listsAtom(Display* d, Window root, Atom list, Atom wanted) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    // The length counts 32-bit units, so up to 4096 atoms are read; an atom listed beyond that
    // would not be found.
    if (XGetWindowProperty(d, root, list, 0, 4096, False, XA_ATOM, &type, &format, &count, &after,
                           &data) == Success &&
        data && type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) found = atoms[i] == wanted;
    }
    if (data) XFree(data);
    return found;
}

}  // namespace

bool managerMovesWindows(void* display) {
    auto* d = static_cast<Display*>(display);
    if (!d) return false;
    const Window root = DefaultRootWindow(d);
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    // The manager's own window names itself; one left behind by a manager that has
    // ended is gone, or names nothing.
    const Window manager = windowProperty(d, root, check);
    if (!manager) return false;
    // The window may have been destroyed since the root property was written. Reading it then
    // raises BadWindow, and Xlib's default error handler would end the program.
    XErrorTrap trap(d);
    const Window self = windowProperty(d, manager, check);
    if (trap.caught() || self != manager) return false;
    return listsAtom(d, root, XInternAtom(d, "_NET_SUPPORTED", False),
                     XInternAtom(d, "_NET_WM_MOVERESIZE", False));
}

void askManagerToMove(void* display, unsigned long window, PixelPoint anchor, int xButton) {
    auto* d = static_cast<Display*>(display);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(d, "_NET_WM_MOVERESIZE", False);
    e.xclient.format = 32;
    // The anchor is in root coordinates, as the protocol wants, not measured from the window's
    // corner.
    e.xclient.data.l[0] = anchor.x;
    e.xclient.data.l[1] = anchor.y;
    e.xclient.data.l[2] = MoveResizeMove;
    e.xclient.data.l[3] = xButton;
    e.xclient.data.l[4] = SourceApplication;
    // The message goes to the root, naming our window inside it; the two masks deliver it to the
    // manager, which selects substructure events there.
    XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &e);
    // XSendEvent only queues the message; without the flush it could sit in Xlib's buffer while
    // the user is already dragging.
    XFlush(d);
}

int xButtonOfModel(int button) {
    switch (button) {
        case MouseButton::Left:
            return Button1;
        case MouseButton::Middle:
            return Button2;
        case MouseButton::Right:
            return Button3;
        default:
            // X numbers its buttons from 1, so 0 can stand for no match.
            return 0;
    }
}

}  // namespace rt::x11
