// Controls and their containers.
#include "runtime/controls.h"

#include <cassert>

namespace rt {

// Links controls to their containers and finds a control's border by its kind; containers keep
// plain pointers and own nothing, so a control must outlive its use there.
Control::Control(ControlKind kind, std::string name, int index)
    : kind_(kind), name_(std::move(name)), index_(index) {}

void Container::add(Control& c) {
    // A control sits in one container at most.
    assert(c.parent_ == nullptr);
    c.parent_ = this;
    children_.push_back(&c);
}

Border borderOf(const Control& c) {
    switch (c.kind()) {
        case ControlKind::Image:
            return static_cast<const Image&>(c).BorderStyle;
        case ControlKind::Label:
            return static_cast<const Label&>(c).BorderStyle;
        case ControlKind::PictureBox:
            return static_cast<const PictureBox&>(c).BorderStyle;
    }
    return Border::None;
}

}  // namespace rt
