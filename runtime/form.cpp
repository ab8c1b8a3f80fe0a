// A form: its controls, the mouse routing between them, and its timers.
#include "runtime/form.h"

#include "runtime/mouse.h"

namespace rt {

// Mouse routing, decided here and nowhere else:
// - A press is hit in the pixels of the window that shows the form, each control where
//   the draw list draws it: a pixel drawn as part of a control is one of its own.
// - A press goes to the topmost shown, enabled control under the pointer,
//   searching inside picture boxes (clipped to their inner area); it never
//   passes on to the container. Hidden and disabled controls, and everything
//   inside a hidden or disabled box, are looked through. Transparent labels
//   and picture-less images still take it over their whole rectangle.
// - A picture box's own handlers serve its inner area. Its border lies over
//   whatever is beneath it, like the rest of the box, but a press there
//   reaches no control: the box's controls and the box's background are
//   both inside the border.
// - From the first press until no button is held, every move, release and
//   further press goes to that pressed control, with X and Y from its own
//   corner, also outside it (capture).
// - Moves with no button held go to the control under the pointer.
// - Click follows the release when the left button was pressed and released
//   over the same control.
// - A press on no control goes to the form, which handles nothing.

Form::Form(std::string name, const Clock& clock) : name_(std::move(name)), timers_(clock) {}

// Each control is found in the pixels the draw list draws it in (PixelGeometry::control).
Form::Hit Form::hit(const Container& box, PixelGeometry::TwipPoint origin, const PixelRect& clip,
                    int x, int y) const {
    for (Control* c : box.children()) {
        if (!c->Visible || !c->Enabled) continue;
        const auto p =
            pixels_.control(origin, c->Left, c->Top, c->Width, c->Height, borderOf(*c), clip);
        if (!p.shown.contains(x, y)) continue;
        if (c->kind() != ControlKind::PictureBox) return {true, c};
        if (!p.innerShown.contains(x, y)) return {true, nullptr};
        auto& inner = static_cast<PictureBox&>(*c);
        const Hit child =
            hit(inner, PixelGeometry::innerOrigin(origin, c->Left, c->Top, inner.BorderStyle),
                p.innerShown, x, y);
        return {true, child.covered ? child.control : c};
    }
    return {false, nullptr};
}

Control* Form::controlAt(Point p) const {
    const PixelRect window = pixels_.rect(0, 0, Width, Height);
    const int x = pixels_.pixelAt(p.x), y = pixels_.pixelAt(p.y);
    if (!window.contains(x, y)) return nullptr;
    return hit(*this, {}, window, x, y).control;
}

Point Form::origin(const Control& c) const {
    Point o{c.Left, c.Top};
    for (Container* box = c.parent(); box && box != this;) {
        auto& pb = static_cast<PictureBox&>(*box);
        o.x += pb.Left + pb.innerOffset();
        o.y += pb.Top + pb.innerOffset();
        box = pb.parent();
    }
    return o;
}

void Form::deliver(MouseHandler Control::*event, Control* target, int button, int shift, Point p) {
    if (!target) return;
    const MouseHandler& handler = target->*event;
    if (!handler) return;
    const Point o = origin(*target);
    handler(button, shift, p.x - o.x, p.y - o.y);
}

void Form::mouseDown(int button, int shift, Point p) {
    if (unloaded_) return;
    const bool first = held_ == 0;
    Control* target = first ? controlAt(p) : captured_;
    held_ |= button;
    if (first) {
        captured_ = target;
        clickArmed_ = nullptr;
    }
    if (button == MouseButton::Left) clickArmed_ = target;
    deliver(&Control::MouseDown, target, button, shift, p);
}

void Form::mouseMove(int shift, Point p) {
    if (unloaded_) return;
    Control* target = held_ ? captured_ : controlAt(p);
    deliver(&Control::MouseMove, target, held_, shift, p);
}

void Form::mouseUp(int button, int shift, Point p) {
    if (unloaded_ || !(held_ & button)) return;
    Control* target = captured_;
    held_ &= ~button;
    if (held_ == 0) captured_ = nullptr;
    deliver(&Control::MouseUp, target, button, shift, p);
    if (button == MouseButton::Left) {
        Control* armed = std::exchange(clickArmed_, nullptr);
        if (unloaded_ || !armed || armed != target || controlAt(p) != target) return;
        if (target->Click) target->Click();
    }
}

void Form::cancelPress(int shift, Point lastPointer) {
    while (held_ && !unloaded_) {
        const int button = held_ & -held_;
        Control* target = captured_;
        held_ &= ~button;
        if (held_ == 0) captured_ = nullptr;
        if (button == MouseButton::Left) clickArmed_ = nullptr;
        deliver(&Control::MouseUp, target, button, shift, lastPointer);
    }
}

}  // namespace rt
