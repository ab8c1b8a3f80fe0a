// How far into the page the window may go.
#include "runtime/web/page_bounds.h"

#include <algorithm>

namespace rt::web {
namespace {

// A place along one axis: from the window's far edge `kept` inside the page's start
// to its near edge `kept` inside the page's end. In a page smaller than the piece kept,
// the piece covers the page.
int keptOnAxis(int wanted, int size, int pageStart, int pageSize, int kept) {
    kept = std::min(kept, size);
    const int lowest = pageStart + kept - size;
    const int highest = std::max(lowest, pageStart + pageSize - kept);
    return std::clamp(wanted, lowest, highest);
}

}  // namespace

PixelPoint keptInPage(PixelPoint wanted, int w, int h, const PixelRect& page, int keptW,
                      int keptH) {
    return {keptOnAxis(wanted.x, w, page.x, page.w, keptW),
            keptOnAxis(wanted.y, h, page.y, page.h, keptH)};
}

}  // namespace rt::web
