// The start screen drawn at a desktop scale beside the same screen at 96 dpi.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "canvas_helpers.h"
#include "window/frmKelvoru.h"

namespace {

using rt::Color;
using rt::PixelRect;

class NoCommands : public rt::CommandStarter {
public:
    double Shell(std::string_view, int) override { return 0; }
};

struct StartScreen {
    rt::ManualClock clock;
    NoCommands shell;
    kelvoru::frmKelvoru window{clock, shell, [] { return 0.0f; }};
    rt::sdl_raster::OffscreenCanvas canvas;

    explicit StartScreen(double scale) : canvas(window.form(), scale) {
        auto failed = canvas.open();
        EXPECT_FALSE(failed) << failed->what;
    }
};

// The shown labels' rectangles at 96 dpi: where text may be drawn.
void shownLabels(const rt::Form& form, const rt::Container& box, std::vector<PixelRect>& out) {
    for (const rt::Control* c : box.children()) {
        if (!c->Visible) continue;
        if (c->kind() == rt::ControlKind::Label &&
            !static_cast<const rt::Label*>(c)->Caption.empty()) {
            const rt::Point o = form.origin(*c);
            const PixelRect window = rt::pixelRect(0, 0, form.Width, form.Height);
            out.push_back(intersect(rt::pixelRect(o.x, o.y, c->Width, c->Height), window));
        } else if (c->kind() == rt::ControlKind::PictureBox) {
            shownLabels(form, static_cast<const rt::PictureBox&>(*c), out);
        }
    }
}

bool inside(const std::vector<PixelRect>& rects, int x, int y) {
    for (const PixelRect& r : rects) {
        if (x >= r.x && x < r.right() && y >= r.y && y < r.bottom()) return true;
    }
    return false;
}

class ScaleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        one = new StartScreen(1);
        two = new StartScreen(2);
    }
    static void TearDownTestSuite() {
        delete one;
        delete two;
    }
    static StartScreen* one;
    static StartScreen* two;
};
StartScreen* ScaleTest::one = nullptr;
StartScreen* ScaleTest::two = nullptr;

TEST(ScaleSizeTest, TheWholeWindowScales) {
    struct Case {
        double scale;
        int w, h;
    };
    for (const Case c : {Case{1, 246, 248}, Case{1.25, 308, 310}, Case{1.5, 369, 372},
                         Case{2, 492, 496}, Case{3, 738, 744}}) {
        SCOPED_TRACE(c.scale);
        StartScreen screen(c.scale);
        EXPECT_EQ(screen.canvas.width(), c.w);
        EXPECT_EQ(screen.canvas.height(), c.h);
    }
}

// Fills, borders, edges and pictures at scale 2 are the 96-dpi screen's pixels as
// 2 x 2 blocks; only the text is drawn anew.
TEST_F(ScaleTest, AtTwoEveryPixelButTheTextIsTheNinetySixDpiPixelDoubled) {
    std::vector<PixelRect> labels;
    shownLabels(one->window.form(), one->window.form(), labels);
    ASSERT_FALSE(labels.empty());
    int checked = 0;
    for (int y = 0; y < one->canvas.height(); ++y) {
        for (int x = 0; x < one->canvas.width(); ++x) {
            if (inside(labels, x, y)) continue;
            const Color want = one->canvas.pixel(x, y);
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    ASSERT_EQ(two->canvas.pixel(2 * x + dx, 2 * y + dy), want)
                        << "at " << x << "," << y << " (96 dpi)";
                }
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 246 * 248 / 2);
}

// Text enlarged from a 96-dpi image would be all 2 x 2 blocks of one colour; drawn by
// the font engine at 24 px instead of 12, its edges fall between them.
TEST_F(ScaleTest, AtTwoTheTextIsDrawnAtTheScaledSize) {
    std::vector<PixelRect> labels;
    shownLabels(one->window.form(), one->window.form(), labels);
    int mixedBlocks = 0, differing = 0;
    for (const PixelRect& r : labels) {
        for (int y = r.y; y < r.bottom(); ++y) {
            for (int x = r.x; x < r.right(); ++x) {
                const Color a = two->canvas.pixel(2 * x, 2 * y);
                const bool mixed = two->canvas.pixel(2 * x + 1, 2 * y) != a ||
                                   two->canvas.pixel(2 * x, 2 * y + 1) != a ||
                                   two->canvas.pixel(2 * x + 1, 2 * y + 1) != a;
                mixedBlocks += mixed;
                differing += a != one->canvas.pixel(x, y);
            }
        }
    }
    EXPECT_GT(mixedBlocks, 200);
    EXPECT_GT(differing, 100);
}

// At a scale between whole numbers the pictures are smoothed to the window's size:
// the background still fills the play area.
TEST(FractionalScaleTest, AtOneAndAHalfThePicturesFillTheirControls) {
    StartScreen one(1), half(1.5);
    auto& w = one.window;
    std::vector<PixelRect> labels;
    shownLabels(w.form(), w.form(), labels);
    {
        const rt::Control* c = &w.pic2;
        const rt::Point o = w.form().origin(*c);
        const PixelRect r = intersect(rt::pixelRect(o.x, o.y, c->Width, c->Height),
                                      {0, 0, one.canvas.width(), one.canvas.height()});
        long total = 0, samples = 0;
        for (int y = r.y + 2; y < r.bottom() - 2; ++y) {
            for (int x = r.x + 2; x < r.right() - 2; ++x) {
                if (inside(labels, x, y)) continue;
                const Color a = one.canvas.pixel(x, y);
                const Color b = half.canvas.pixel(static_cast<int>(x * 1.5 + 0.75),
                                                  static_cast<int>(y * 1.5 + 0.75));
                total += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
                ++samples;
            }
        }
        ASSERT_GT(samples, 0);
        // Interpolation softens edges; a picture left at its own size would leave
        // most of the area another colour.
        EXPECT_LT(total / samples, 40);
    }
}

}  // namespace
