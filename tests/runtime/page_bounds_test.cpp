// How far into a web page the window may be dragged: as far as asked while a piece
// stays in the page to take it again.
#include "runtime/web/page_bounds.h"

#include <gtest/gtest.h>

namespace {

using rt::PixelPoint;

TEST(KeptInPage, AsAskedWhileAPieceStaysInsideElseAsNearAsThatAllows) {
    const rt::PixelRect page{0, 0, 800, 600};
    struct Case {
        const char* what;
        PixelPoint wanted, expected;
    } cases[] = {
        {"inside", {100, 50}, {100, 50}},
        {"partly out at each edge", {-200, -220}, {-200, -220}},
        {"partly out at the far edges", {760, 580}, {760, 580}},
        {"the last 32 x 16 at the top-left", {-214, -232}, {-214, -232}},
        {"too far left and up", {-500, -900}, {-214, -232}},
        {"too far right and down", {1500, 2000}, {768, 584}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rt::web::keptInPage(c.wanted, 246, 248, page, 32, 16), c.expected);
    }
}

TEST(KeptInPage, APageSmallerThanThePieceIsCoveredByIt) {
    // 20 x 10: narrower and lower than the piece kept, which then fills it.
    EXPECT_EQ(rt::web::keptInPage({500, 500}, 246, 248, {0, 0, 20, 10}, 32, 16),
              (PixelPoint{-12, -6}));
    EXPECT_EQ(rt::web::keptInPage({-500, -500}, 246, 248, {0, 0, 20, 10}, 32, 16),
              (PixelPoint{-214, -232}));
    // A window smaller than the piece counts whole.
    EXPECT_EQ(rt::web::keptInPage({-100, 900}, 20, 10, {0, 0, 800, 600}, 32, 16),
              (PixelPoint{0, 590}));
}

}  // namespace
