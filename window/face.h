// Which of the four faces a random draw picks.
#pragma once

namespace kelvoru {

// `x` is the draw times 400, in [0, 400); a half rounds to the even neighbour.
int FaceIndex(double x);

}  // namespace kelvoru
