// Everything about a form that shows on screen, flattened so that two states compare equal
// exactly when they would draw the same. The loop redraws only when this changes.
#pragma once

#include <string>

namespace rt {
class Form;
}

namespace rt {

std::string sceneSnapshot(const rt::Form& form);

}  // namespace rt
