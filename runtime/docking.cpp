// Picture boxes docked to the top of the form.
#include "runtime/docking.h"

#include "runtime/form.h"

namespace rt {

void applyDocking(rt::Form& form) {
    for (Control* c : form.children()) {
        if (c->kind() != ControlKind::PictureBox) continue;
        auto& box = static_cast<PictureBox&>(*c);
        if (!box.DockTop) continue;
        box.Left = 0;
        box.Top = 0;
        box.Width = form.Width;
    }
}

}  // namespace rt
