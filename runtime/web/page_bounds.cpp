// How far into the page the window may go: the model's rule of a grip kept in an area.
#include "runtime/web/page_bounds.h"

#include "runtime/window_reach.h"

namespace rt::web {

PixelPoint keptInPage(PixelPoint wanted, int w, int h, const PixelRect& page, int keptW,
                      int keptH) {
    return keptWithGrip(wanted, {w, h}, page, {keptW, keptH});
}

}  // namespace rt::web
