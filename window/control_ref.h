// Names one control of the window by member pointer: a plain member, or a
// member of one of its control arrays.
#pragma once

#include <variant>

#include "runtime/control_array.h"
#include "runtime/controls.h"
#include "window/frmKelvoru.h"

namespace kelvoru {

// Member `index` of a control array of the window.
template <class T>
struct ArrayMember {
    rt::ControlArray<T> frmKelvoru::*array;
    int index;
};

// One control of the window, of kind T.
template <class T>
class Slot {
public:
    constexpr Slot(T frmKelvoru::*member) : where_(member) {}
    constexpr Slot(ArrayMember<T> member) : where_(member) {}

    T& of(frmKelvoru& w) const {
        if (const auto* m = std::get_if<T frmKelvoru::*>(&where_)) return w.*(*m);
        const auto& a = std::get<ArrayMember<T>>(where_);
        return (w.*a.array)(a.index);
    }

private:
    std::variant<T frmKelvoru::*, ArrayMember<T>> where_;
};

// One control of the window, of any kind.
class ControlRef {
public:
    template <class T>
    constexpr ControlRef(T frmKelvoru::*member) : slot_(Slot<T>(member)) {}
    template <class T>
    constexpr ControlRef(ArrayMember<T> member) : slot_(Slot<T>(member)) {}

    rt::Control& of(frmKelvoru& w) const {
        return std::visit([&w](const auto& slot) -> rt::Control& { return slot.of(w); }, slot_);
    }

private:
    std::variant<Slot<rt::PictureBox>, Slot<rt::Image>, Slot<rt::Label>> slot_;
};

}  // namespace kelvoru
