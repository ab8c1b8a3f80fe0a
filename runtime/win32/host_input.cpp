// Window messages to the midend's calls.
#include "runtime/win32/host_input.h"

#include "runtime/mouse.h"
#include "runtime/win32/dpi.h"

namespace rt::win32 {
namespace {

// Sorts each window message in one switch, calls the midend for those that concern it, and returns
// two flags: whether the midend was told, and whether the message must be kept from DefWindowProc.
// Mouse messages share the helpers that gather the modifier keys and the screen position. Nothing
// is remembered between messages here.
int shiftOf(const Message& m) {
    int keys = 0;
    if (m.wParam & MK_SHIFT) keys |= ShiftKey::Shift;
    if (m.wParam & MK_CONTROL) keys |= ShiftKey::Ctrl;
    // The wParam of a mouse message has no bit for Alt, so its state comes beside the message.
    if (m.altHeld) keys |= ShiftKey::Alt;
    return keys;
}

rt::PointerAt pointerAt(const Message& m) { return {{m.screen.x, m.screen.y}, std::nullopt}; }

}  // namespace

void HostInput::press(int button, const Message& m) {
    midend_.press(button, shiftOf(m), pointerAt(m));
}

void HostInput::release(int button, const Message& m) {
    midend_.release(button, shiftOf(m), pointerAt(m));
}

void HostInput::dpiChanged(const Message& m) {
    const auto* suggested = reinterpret_cast<const RECT*>(m.lParam);
    // The low word is the horizontal DPI, which Windows makes equal to the vertical one: 144 gives
    // a scale of 1.5.
    const UINT dpi = LOWORD(m.wParam);
    if (!suggested || dpi == 0) return;
    rt::Desktop desktop;
    desktop.scale = scaleOfDpi(dpi);
    if (!m.iconic) desktop.placedAt = rt::PixelPoint{suggested->left, suggested->top};
    midend_.arrange(desktop);
}

Handled HostInput::handle(const Message& m) {
    // Told but not answered: the message still goes on to DefWindowProc.
    constexpr Handled told{true, false};
    switch (m.message) {
        case WM_LBUTTONDOWN:
            press(MouseButton::Left, m);
            return told;
        case WM_RBUTTONDOWN:
            press(MouseButton::Right, m);
            return told;
        case WM_MBUTTONDOWN:
            press(MouseButton::Middle, m);
            return told;
        case WM_LBUTTONUP:
            release(MouseButton::Left, m);
            return told;
        case WM_RBUTTONUP:
            release(MouseButton::Right, m);
            return told;
        case WM_MBUTTONUP:
            release(MouseButton::Middle, m);
            return told;
        case WM_MOUSEMOVE:
            midend_.move(shiftOf(m), pointerAt(m));
            return told;
        case WM_CAPTURECHANGED:
            // Our own release comes with no button held and changes nothing.
            midend_.captureLost();
            return told;
        case WM_WINDOWPOSCHANGED: {
            const auto* place = reinterpret_cast<const WINDOWPOS*>(m.lParam);
            // With SWP_NOMOVE only the size, order or visibility changed, and x and y are not a
            // new place.
            if (!place || (place->flags & SWP_NOMOVE) || m.iconic) return {};
            midend_.placed({place->x, place->y});
            // DefWindowProc makes WM_SIZE out of this message, so marking it answered would
            // silence the case below.
            return told;
        }
        case WM_SIZE:
            if (m.wParam == SIZE_MINIMIZED) {
                midend_.minimisedChanged(true);
            } else if (m.wParam == SIZE_RESTORED || m.wParam == SIZE_MAXIMIZED) {
                midend_.minimisedChanged(false);
            } else {
                // The remaining kinds, SIZE_MAXSHOW and SIZE_MAXHIDE, tell of another window being
                // restored or maximised.
                return {};
            }
            return told;
        case WM_SYSCOLORCHANGE:
        case WM_SETTINGCHANGE:
            midend_.exposed();
            return told;
        case WM_DPICHANGED:
            dpiChanged(m);
            return {true, true};
        case WM_CLOSE:
            midend_.closeRequested();
            // DefWindowProc would destroy the window on WM_CLOSE.
            return {true, true};
        default:
            return {};
    }
}

}  // namespace rt::win32
