// Window messages to the model's mouse calls, place and minimised state.
#include "runtime/win32/message_translator.h"

#include "runtime/mouse.h"

namespace rt::win32 {

// Turns window messages into mouse calls on the form and into writes of its place and window
// state. Mouse positions arrive in screen pixels and are measured from the form's Left and Top,
// which WM_WINDOWPOSCHANGED updates, so each reported move shifts the origin for the mouse
// messages after it. Capture is held from the first button pressed to the last one released, and
// the last pointer position is kept for the case where capture is lost between the two.
rt::Point MessageTranslator::formPoint(POINT screen) const {
    return {static_cast<float>(screen.x) * TwipsPerPixel - form_.Left,
            static_cast<float>(screen.y) * TwipsPerPixel - form_.Top};
}

int MessageTranslator::shift(WPARAM wParam) const {
    int keys = 0;
    if (wParam & MK_SHIFT) keys |= ShiftKey::Shift;
    if (wParam & MK_CONTROL) keys |= ShiftKey::Ctrl;
    if (host_.altHeld()) keys |= ShiftKey::Alt;
    return keys;
}

bool MessageTranslator::press(int button, WPARAM wParam, POINT screen) {
    // Asked before the form hears of the press, so that only the first of several buttons takes
    // the capture.
    if (form_.buttonsHeld() == 0) host_.captureMouse();
    lastPointer_ = formPoint(screen);
    form_.mouseDown(button, shift(wParam), lastPointer_);
    return true;
}

bool MessageTranslator::release(int button, WPARAM wParam, POINT screen) {
    lastPointer_ = formPoint(screen);
    form_.mouseUp(button, shift(wParam), lastPointer_);
    // Asked after mouseUp: with left and right both down, letting go of left keeps the capture
    // until right is released too.
    if (form_.buttonsHeld() == 0) host_.releaseMouse();
    return true;
}

bool MessageTranslator::translate(UINT message, WPARAM wParam, LPARAM lParam, POINT screen) {
    switch (message) {
        case WM_LBUTTONDOWN:
            return press(MouseButton::Left, wParam, screen);
        case WM_RBUTTONDOWN:
            return press(MouseButton::Right, wParam, screen);
        case WM_MBUTTONDOWN:
            return press(MouseButton::Middle, wParam, screen);
        case WM_LBUTTONUP:
            return release(MouseButton::Left, wParam, screen);
        case WM_RBUTTONUP:
            return release(MouseButton::Right, wParam, screen);
        case WM_MBUTTONUP:
            return release(MouseButton::Middle, wParam, screen);
        case WM_MOUSEMOVE:
            lastPointer_ = formPoint(screen);
            form_.mouseMove(shift(wParam), lastPointer_);
            return true;
        case WM_CAPTURECHANGED:
            // Our own release comes with no button held and changes nothing.
            if (form_.buttonsHeld() == 0) return false;
            // This message carries no key flags in wParam, so zero is passed and only Alt can be
            // reported.
            form_.cancelPress(shift(0), lastPointer_);
            return true;
        case WM_WINDOWPOSCHANGED: {
            const auto* place = reinterpret_cast<const WINDOWPOS*>(lParam);
            // With SWP_NOMOVE set, x and y in the structure are not to be used.
            if (!place || (place->flags & SWP_NOMOVE) || host_.minimised()) return false;
            form_.Left = static_cast<float>(place->x) * TwipsPerPixel;
            form_.Top = static_cast<float>(place->y) * TwipsPerPixel;
            // False although the form's place changed: no mouse call was made, and DefWindowProc
            // still needs the message, since it sends WM_SIZE from it.
            return false;
        }
        case WM_SIZE:
            if (wParam == SIZE_MINIMIZED) {
                form_.WindowState = 1;
            } else if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED) {
                // A maximised window counts as 0 as well; other values of wParam leave the state
                // alone.
                form_.WindowState = 0;
            }
            return false;
        case WM_CLOSE:
            form_.Unload();
            return true;
        default:
            return false;
    }
}

}  // namespace rt::win32
