// Choosing the video driver, and the start-up checks that name a cause.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "runtime/x11/display_checks.h"
#include "runtime/x11/video_driver.h"

namespace {

// Only a driver that shows no window overrides X11, with or without a display, and its name is
// matched whatever its case: "DUMMY" gives "dummy". An empty driver name counts as unset.
TEST(VideoDriver, WithAnXDisplayItIsAlwaysX11ShortOfAChosenDisplayLessDriver) {
    struct Case {
        const char *driver, *display, *wayland, *expected;
        bool noWindow;
    } cases[] = {
        {nullptr, ":0", nullptr, "x11", false},
        {"wayland", ":0", "wayland-0", "x11", false},  // SDL's Wayland driver cannot place a window
        {"kmsdrm", ":0", nullptr, "x11", false},
        {"", ":0", "wayland-0", "x11", false},
        {"offscreen", ":0", nullptr, "offscreen", true},
        {"DUMMY", nullptr, nullptr, "dummy", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver ? c.driver : "(unset)");
        const auto choice = rt::x11::chooseVideoDriver(c.driver, c.display, c.wayland);
        ASSERT_FALSE(choice.failure) << choice.failure->what;
        EXPECT_EQ(choice.driver, c.expected);
        EXPECT_EQ(choice.noWindow, c.noWindow);
    }
}

TEST(VideoDriver, WithoutAnXDisplayItSaysWhatIsMissing) {
    // An empty display name counts as no display, just like the null in the second call. The
    // message has to name the Wayland display that was found, so the user can see why it is not
    // enough.
    const auto waylandOnly = rt::x11::chooseVideoDriver("wayland", "", "wayland-1");
    ASSERT_TRUE(waylandOnly.failure);
    EXPECT_NE(waylandOnly.failure->what.find("X11"), std::string::npos);
    EXPECT_NE(waylandOnly.failure->what.find("wayland-1"), std::string::npos);
    EXPECT_NE(waylandOnly.failure->remedy.find("xwayland"), std::string::npos);

    const auto nothing = rt::x11::chooseVideoDriver(nullptr, nullptr, nullptr);
    ASSERT_TRUE(nothing.failure);
    EXPECT_NE(nothing.failure->what.find("no display"), std::string::npos);
}

// Depths of 15 and 16 bits pass as well as the 32-bit formats. For ARGB2101010 the reported 30
// bits are the three 10-bit colour channels, without the 2 bits of alpha. The display's own depth
// is 0 in the cases where the format alone must supply the number.
TEST(ColourDepth, OnlyTrueColourDisplaysSDLCanDrawIntoPass) {
    for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB565,
                          SDL_PIXELFORMAT_RGB555}) {
        EXPECT_FALSE(rt::x11::checkColourDepth(format, 0)) << SDL_GetPixelFormatName(format);
    }
    struct Case {
        Uint32 format;
        int displayDepth;
        const char* depth;
    } refused[] = {
        {SDL_PIXELFORMAT_INDEX8, 0, "8 bits"},
        {SDL_PIXELFORMAT_ARGB2101010, 0, "30 bits"},
        {SDL_PIXELFORMAT_UNKNOWN, 8, "8 bits"},  // the display's own depth, where SDL has none
    };
    for (const Case& c : refused) {
        const auto failed = rt::x11::checkColourDepth(c.format, c.displayDepth);
        ASSERT_TRUE(failed) << SDL_GetPixelFormatName(c.format);
        EXPECT_NE(failed->what.find(c.depth), std::string::npos) << failed->what;
        EXPECT_NE(failed->remedy.find("24"), std::string::npos);
    }
}

// Lowers this process's own descriptor limit to just above what is open, which makes the larger
// requirement fail and the smaller one pass.
TEST(Descriptors, TooFewLeftIsNamedAsTheCause) {
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    int open = 0;
    // The listing holds a descriptor of its own while it runs, so the count can be one higher than
    // what stays open afterwards.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++open;
    }
    EXPECT_FALSE(rt::x11::checkDescriptorsLeft(rt::x11::DescriptorsToStart));

    rlimit tight = saved;
    // Only the soft limit changes; the hard limit stays as it was, so the old value can be set
    // again without privileges. With 20 open, the limit becomes 30.
    tight.rlim_cur = static_cast<rlim_t>(open + 10);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    const auto failed = rt::x11::checkDescriptorsLeft(rt::x11::DescriptorsToStart);
    const auto exhausted = rt::x11::checkDescriptorsLeft(rt::x11::DescriptorsExhausted);
    // The limit goes back before any result is asserted, since a failing ASSERT returns at once
    // and would leave the rest of the test program short of descriptors.
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);

    ASSERT_TRUE(failed);
    EXPECT_NE(failed->what.find("file descriptors"), std::string::npos) << failed->what;
    // The message must quote the limit itself, not the number of descriptors still free.
    EXPECT_NE(failed->what.find(std::to_string(open + 10)), std::string::npos) << failed->what;
    EXPECT_NE(failed->remedy.find("ulimit -n"), std::string::npos);
    EXPECT_FALSE(exhausted) << "a few left are enough after a failed start";
}

}  // namespace
