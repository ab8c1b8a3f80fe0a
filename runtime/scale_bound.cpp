// Bounding the scale.
#include "runtime/scale_bound.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

bool fits(double scale, float widthTwips, float heightTwips, const PixelRect& area) {
    const PixelRect window = PixelGeometry::atScale(scale).rect(0, 0, widthTwips, heightTwips);
    return window.w <= area.w && window.h <= area.h;
}

}  // namespace

BoundedScale boundedScale(double asked, float widthTwips, float heightTwips,
                          const std::optional<PixelRect>& area, double least) {
    if (!(least >= 1) || !std::isfinite(least)) least = 1;
    if (!(asked >= least) || (!area && !std::isfinite(asked))) return {least, ScaleLimit::AtLeastOne};
    if (!area || (std::isfinite(asked) && fits(asked, widthTwips, heightTwips, *area))) {
        return {asked, ScaleLimit::None};
    }
    // No whole scale above the area's size over the window's at 1 fits; from there down
    // to 1 the first that fits is the largest.
    const PixelRect atOne = PixelGeometry{}.rect(0, 0, widthTwips, heightTwips);
    double whole = std::floor(std::min(asked, 1e6));
    if (atOne.w > 0 && atOne.h > 0) {
        whole = std::min(whole, std::floor(std::min(static_cast<double>(area->w) / atOne.w,
                                                    static_cast<double>(area->h) / atOne.h)) +
                                    1);
    }
    while (whole > 1 && !fits(whole, widthTwips, heightTwips, *area)) --whole;
    whole = std::max(whole, least);
    return {whole, whole == asked ? ScaleLimit::None : ScaleLimit::FitsMonitor};
}

}  // namespace rt
