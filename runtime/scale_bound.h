// The scale a window is drawn at, from the one its desktop asks for: at least 1 (the
// pictures are drawn for 96 dpi), and no larger than lets the whole window fit the
// primary monitor's area.
#pragma once

#include <optional>

#include "runtime/pixel_geometry.h"

namespace rt {

enum class ScaleLimit {
    None,         // as asked
    AtLeastOne,   // asked for less than 1, or the least scale (or for no number at all)
    FitsMonitor,  // asked for more than fits the primary monitor's area
};

struct BoundedScale {
    double scale = 1;
    ScaleLimit limit = ScaleLimit::None;
    friend bool operator==(const BoundedScale&, const BoundedScale&) = default;
};

// The scale for a window of `widthTwips` x `heightTwips` asked to be drawn at `asked`.
// Where it does not fit `area` the largest whole scale that does is taken, since whole
// scales draw the pictures sharp; 1 when none does. Without an area, no upper bound.
// `least` is the host's own floor where it is above 1 (a browser's device pixels per
// CSS pixel: less would be drawn small and enlarged): never less, fitting or not.
BoundedScale boundedScale(double asked, float widthTwips, float heightTwips,
                          const std::optional<PixelRect>& area, double least = 1);

}  // namespace rt
