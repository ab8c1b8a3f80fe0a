// Keeping the window's places in step.
#include "runtime/window_place.h"

namespace rt {

void WindowPlace::reset(PixelPoint at) {
    true_ = at;
    asked_.reset();
    show(at);
}

void WindowPlace::settle(std::optional<PixelPoint> hostSays) {
    // An exact comparison works because show() stores one value in both; writing the same twips
    // again asks for nothing.
    if (form_.Left != shownLeft_ || form_.Top != shownTop_) {
        asked_ = PixelPoint{g_.edge(form_.Left), g_.edge(form_.Top)};
    }
    if (hostSays) true_ = *hostSays;
    // While a place is asked, a host report changes the true place but not the shown one.
    show(asked_.value_or(true_));
}

void WindowPlace::forgetAsked() {
    settle();
    asked_.reset();
    show(true_);
}

void WindowPlace::show(PixelPoint p) {
    shown_ = p;
    form_.Left = shownLeft_ = g_.twips(p.x);
    form_.Top = shownTop_ = g_.twips(p.y);
}

}  // namespace rt
