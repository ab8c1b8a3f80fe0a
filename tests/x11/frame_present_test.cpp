// What the game's X window sends for a frame of several rectangles, on a private X
// server watched through its damage reports: one request, drawing only those
// rectangles.
#include "runtime/x11/x11_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/pixel_geometry.h"
// Last: the X headers define None, which gtest and the model use as a name.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include "private_x_server.h"

namespace {

using rt::PixelRect;

// The damage one window reports, request by request: the server sends a request's
// rectangles in a row, all but the last marked "more".
class DamageWatch {
public:
    DamageWatch(Display* d, Window w) : d_(d) {
        int errorBase = 0;
        if (!XDamageQueryExtension(d, &eventBase_, &errorBase)) return;
        damage_ = XDamageCreate(d, w, XDamageReportRawRectangles);
        XSync(d, False);
    }
    ~DamageWatch() {
        if (!damage_) return;
        XDamageDestroy(d_, damage_);
        XSync(d_, False);  // before the window goes, which takes the damage with it
    }
    bool watching() const { return damage_ != 0; }

    // The requests reported since the last call, each as its rectangles. `drawer` is the
    // connection that drew: once it has been waited for, its damage is on its way here.
    std::vector<std::vector<PixelRect>> requests(Display* drawer) {
        XSync(drawer, False);
        XSync(d_, False);
        std::vector<std::vector<PixelRect>> requests;
        bool groupOpen = false;
        XEvent e;
        while (XCheckTypedEvent(d_, eventBase_ + XDamageNotify, &e)) {
            const auto& n = reinterpret_cast<const XDamageNotifyEvent&>(e);
            if (!groupOpen) requests.emplace_back();
            requests.back().push_back({n.area.x, n.area.y, n.area.width, n.area.height});
            groupOpen = n.more;
        }
        return requests;
    }

private:
    Display* d_;
    int eventBase_ = 0;
    Damage damage_ = 0;
};

PixelRect boundsOf(const std::vector<PixelRect>& rects) {
    PixelRect box;
    for (const PixelRect& r : rects) box = rt::unite(box, r);
    return box;
}

class FramePresentTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_NE(x.display(), nullptr) << x.error();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        sdlWindow = SDL_CreateWindow("frames", 0, 0, W, H, SDL_WINDOW_SHOWN);
        ASSERT_NE(sdlWindow, nullptr) << SDL_GetError();
        window = std::make_unique<rt::x11::X11Window>(sdlWindow);
        ASSERT_NE(window->frame(), nullptr) << "no frame of the X window's format";
        // With no manager, the window shows at once; drawing before would damage nothing.
        XWindowAttributes a{};
        for (int i = 0; i < 200 && a.map_state != IsViewable; ++i) {
            XGetWindowAttributes(x.display(), window->xWindow(), &a);
            SDL_Delay(10);
        }
        ASSERT_EQ(a.map_state, IsViewable);
    }
    void TearDown() override {
        window.reset();
        if (sdlWindow) SDL_DestroyWindow(sdlWindow);
        SDL_Quit();
    }

    Display* drawer() const { return static_cast<Display*>(window->display()); }
    // The whole frame in one colour, drawn but not yet presented.
    void fill(Uint8 r, Uint8 g, Uint8 b) {
        window->beforeDrawing();
        SDL_Surface* f = window->frame();
        SDL_FillRect(f, nullptr, SDL_MapRGB(f->format, r, g, b));
    }
    // A pixel of the window as the server holds it, 0xRRGGBB.
    unsigned long pixelAt(int px, int py) {
        XSync(drawer(), False);
        XImage* image = XGetImage(x.display(), window->xWindow(), px, py, 1, 1, AllPlanes, ZPixmap);
        if (!image) return ~0ul;
        const unsigned long p = XGetPixel(image, 0, 0) & 0xffffff;
        XDestroyImage(image);
        return p;
    }

    static constexpr int W = 400, H = 400;
    testx::PrivateXServer x;
    SDL_Window* sdlWindow = nullptr;
    std::unique_ptr<rt::x11::X11Window> window;
};

TEST_F(FramePresentTest, AFrameOfSeveralRectanglesIsOneRequestThatTouchesOnlyThem) {
    DamageWatch watch(x.display(), window->xWindow());
    ASSERT_TRUE(watch.watching()) << "the server has no DAMAGE extension";
    struct Case {
        const char* what;
        std::vector<PixelRect> frame;
        bool soonAfterAnother;  // a frame of an animation
        rt::PixelPoint between;  // in none of the rectangles, within their bounds
    } cases[] = {
        // Small together: put from the connection.
        {"two small rectangles", {{10, 10, 20, 20}, {40, 10, 20, 20}}, false, {32, 15}},
        // Far apart, on their own and in an animation: put from shared memory where the
        // server has it.
        {"a status line and a cell far above it",
         {{10, 370, 380, 20}, {150, 40, 60, 60}, {20, 300, 60, 40}},
         false,
         {200, 200}},
        {"an animation's frame of many rectangles",
         {{0, 0, 50, 50}, {300, 300, 90, 90}, {100, 100, 40, 40}, {200, 20, 30, 30}},
         true,
         {250, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill(0, 0, 255);
        const std::vector<PixelRect> whole{{0, 0, W, H}};
        window->present(whole);
        if (!c.soonAfterAnother) SDL_Delay(150);
        watch.requests(drawer());

        fill(255, 0, 0);
        window->present(c.frame);
        const auto requests = watch.requests(drawer());
        ASSERT_EQ(requests.size(), 1u);
        // The server reports the request's bounds; only the rectangles are drawn.
        EXPECT_EQ(boundsOf(requests[0]), boundsOf(c.frame));
        for (const PixelRect& r : c.frame) {
            EXPECT_EQ(pixelAt(r.x, r.y), 0xff0000ul);
            EXPECT_EQ(pixelAt(r.right() - 1, r.bottom() - 1), 0xff0000ul);
        }
        EXPECT_EQ(pixelAt(c.between.x, c.between.y), 0x0000fful);
    }
}

}  // namespace
