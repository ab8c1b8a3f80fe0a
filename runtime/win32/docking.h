// Keeps picture boxes docked to the top at the form's top edge and width.
#pragma once

namespace rt {
class Form;
}

namespace rt::win32 {

void applyDocking(rt::Form& form);

}  // namespace rt::win32
