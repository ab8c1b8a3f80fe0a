// Picture boxes docked to the top of the form: kept at its top edge, at its width.
#pragma once

namespace rt {
class Form;
}

namespace rt {

// Writes the docked boxes' Left, Top and Width, so that drawing and the model's
// mouse routing see the same place. The midend calls it before Load and before
// each drawing.
void applyDocking(rt::Form& form);

}  // namespace rt
