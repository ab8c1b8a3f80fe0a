// The backend's start and loop on SDL's dummy video driver: no display needed.
#include "runtime/x11/backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "runtime/form.h"
#include "runtime/x11/sdl_clock.h"
#include "runtime/x11/video_start.h"
#include "support/owned_controls.h"

namespace {

// Handed to a Picture as if they were an icon, so that decoding has something to fail on.
const unsigned char notAPicture[] = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'};

// Sets environment variables for one test and puts them back afterwards.
class Environment {
public:
    // A null value removes the variable. The old value is copied into a string first, because the
    // pointer from getenv may no longer hold after setenv or unsetenv.
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Environment() {
        // Newest first, since one name may be saved more than once:
        // ThereIsNoDisplayWithoutOneAndWithoutAChosenDriver replaces the "dummy" set by the
        // fixture, and the value from before the fixture has to be the last one put back.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    // nullopt records a variable that was not set at all, which is not the same as one set to an
    // empty string.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Holds a form with a label inside a picture box as large as the form, not yet started. A test
// adjusts these, then starts a Backend of its own, which as a local of the test body is destroyed
// before the form.
class BackendTest : public ::testing::Test {
protected:
    BackendTest() {
        env.set("SDL_VIDEODRIVER", "dummy");
        form.Caption = "Test";
        // At 15 twips a pixel this is 246 by 248 pixels, the size the first test expects of the
        // window.
        form.Width = 3690;
        form.Height = 3720;
        box.Width = 3690;
        box.Height = 3720;
        label.Caption = "Ваш ход";
        label.Width = 2000;
        label.Height = 300;
    }
    // Windows SDL has made, by id.
    static std::vector<SDL_Window*> windows() {
        // SDL numbers windows from 1 and returns null for an id it does not know, so trying the
        // first fifteen finds the windows without asking the backend for them.
        std::vector<SDL_Window*> found;
        for (Uint32 id = 1; id < 16; ++id) {
            if (SDL_Window* w = SDL_GetWindowFromID(id)) found.push_back(w);
        }
        return found;
    }

    // The order of these members matters. The controls and timers need the form built before them,
    // and env, being first, is destroyed last, so the variables go back only after the rest is
    // gone.
    Environment env;
    rt::x11::SdlClock clock;
    rt::Form form{"form", clock};
    testsupport::OwnedControls owned;
    testsupport::OwnedTimers timers{form.timers()};
    rt::PictureBox& box = owned.create<rt::PictureBox>(form, "box");
    rt::Label& label = owned.create<rt::Label>(box, "label");
};

TEST_F(BackendTest, LoadRunsOnTheCentredFormBeforeTheWindowShows) {
    std::vector<Uint32> flagsAtLoad;
    rt::Point placeAtLoad;
    // Load only records what it sees; the checks come after start has returned. That the vector
    // holds exactly one entry shows both that Load ran and that the window already existed by
    // then.
    form.Load = [&] {
        for (SDL_Window* w : windows()) flagsAtLoad.push_back(SDL_GetWindowFlags(w));
        placeAtLoad = {form.Left, form.Top};
        label.Caption = "Ход компьютера";
    };
    rt::x11::Backend backend;
    const auto failed = backend.start(form);
    ASSERT_FALSE(failed) << failed->what;

    ASSERT_EQ(flagsAtLoad.size(), 1u);
    EXPECT_TRUE(flagsAtLoad[0] & SDL_WINDOW_HIDDEN);
    EXPECT_TRUE(flagsAtLoad[0] & SDL_WINDOW_BORDERLESS);
    SDL_Rect screen;
    SDL_GetDisplayBounds(0, &screen);
    // The halving is done in whole pixels and only then turned into twips: on a 1024 by 768
    // screen, 778 / 2 = 389 pixels gives 5835, and 520 / 2 = 260 gives 3900.
    EXPECT_EQ(placeAtLoad.x, (screen.w - 246) / 2 * 15.0f);
    EXPECT_EQ(placeAtLoad.y, (screen.h - 248) / 2 * 15.0f);

    ASSERT_EQ(windows().size(), 1u);
    SDL_Window* window = windows()[0];
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Test");
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    EXPECT_EQ(w, 246);
    EXPECT_EQ(h, 248);
}

// The first tick moves the form and the second, 20 ms later, reads the window's position, so the
// loop has a turn between them to carry the move over to SDL.
TEST_F(BackendTest, TimersRunMovesApplyAndUnloadEndsTheLoopWithStatusZero) {
    rt::Timer& timer = timers.create("timer");
    timer.Interval = 20;
    int ticks = 0;
    SDL_Point seen{-1, -1};
    timer.OnTimer = [&] {
        ++ticks;
        if (ticks == 1) form.Left += 150, form.Top -= 300;  // 10 px right, 20 px up
        if (ticks == 2) {
            SDL_GetWindowPosition(windows()[0], &seen.x, &seen.y);
            form.Unload();
        }
    };
    timer.Enabled = true;
    rt::x11::Backend backend;
    ASSERT_FALSE(backend.start(form));
    // Read after start, which centres the form, and before run, whose first tick moves it.
    const int startX = static_cast<int>(form.Left / 15), startY = static_cast<int>(form.Top / 15);
    EXPECT_EQ(backend.run(), 0);
    EXPECT_EQ(ticks, 2) << "the loop ends at once, with no tick after the unload";
    EXPECT_EQ(seen.x, startX + 10);
    EXPECT_EQ(seen.y, startY - 20);
}

TEST_F(BackendTest, ProgramsStartedLaterSeeTheUsersOwnComposeFile) {
    // The cast gives both entries one type, without which the list could not be deduced. The null
    // pass checks that a variable the user never set is left unset, not set to an empty string.
    for (const char* users : {"/home/someone/.XCompose", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(users ? users : "(unset)");
        env.set("XCOMPOSEFILE", users);
        rt::x11::Backend backend;
        const auto failed = backend.start(form);
        ASSERT_FALSE(failed) << failed->what;
        const char* seen = std::getenv("XCOMPOSEFILE");
        EXPECT_EQ(seen ? std::string(seen) : "(unset)", users ? users : "(unset)");
    }
}

TEST_F(BackendTest, ThereIsNoDisplayWithoutOneAndWithoutAChosenDriver) {
    // Undoes the fixture's choice of the dummy driver; the other two go as well, so that neither
    // an X nor a Wayland session of the machine running the tests is found.
    env.set("SDL_VIDEODRIVER", nullptr);
    env.set("DISPLAY", nullptr);
    env.set("WAYLAND_DISPLAY", nullptr);
    rt::x11::Backend backend;
    const auto failed = backend.start(form);
    ASSERT_TRUE(failed);
    EXPECT_NE(failed->what.find("no display"), std::string::npos) << failed->what;
    EXPECT_NE(failed->remedy.find("DISPLAY"), std::string::npos);
}

TEST_F(BackendTest, APictureThatWillNotDecodeIsNamed) {
    auto& image = owned.create<rt::Image>(box, "image");
    image.Visible = false;  // shown later counts too
    image.Picture = rt::Picture("broken.ico", notAPicture);
    rt::x11::Backend backend;
    const auto failed = backend.start(form);
    ASSERT_TRUE(failed);
    EXPECT_NE(failed->what.find("broken.ico"), std::string::npos) << failed->what;
    EXPECT_NE(failed->remedy.find("libsdl2-image"), std::string::npos);
}

TEST_F(BackendTest, ACaptionNoFontCanDrawNamesTheFontsToInstall) {
    // The failure has to name the font the form asked for, while the remedy names the package that
    // supplies a substitute.
    label.Font.name = "Comic Sans MS";
    label.Caption = "漢";  // no substitute has Chinese
    rt::x11::Backend backend;
    const auto failed = backend.start(form);
    ASSERT_TRUE(failed);
    EXPECT_NE(failed->what.find("Comic Sans MS"), std::string::npos) << failed->what;
    EXPECT_NE(failed->remedy.find("fonts-comic-neue"), std::string::npos) << failed->remedy;
}

// Work run beside SDL's start reads the environment the start is given, and no
// variable is set or put back while it runs; it has ended when the start returns.
TEST(VideoSessionTest, WorkAlongsideRunsOnAThreadOfItsOwnInsideTheStartsEnvironment) {
    // Declared outside the inner block, so the session has closed before the variables are put
    // back.
    Environment env;
    env.set("SDL_VIDEODRIVER", "dummy");
    env.set("XCOMPOSEFILE", "/home/someone/.XCompose");
    std::string composeSeen;
    std::thread::id ranOn;
    bool ended = false;
    {
        rt::x11::VideoSession video;
        // The work stores what it sees and leaves the checks to the test's thread. These locals
        // need no lock, because open returns only after the work has ended.
        const auto failed = video.open([&] {
            const char* compose = std::getenv("XCOMPOSEFILE");
            // Copied at once, because the variable is put back once the start is over and the
            // pointer may not outlast that.
            composeSeen = compose ? compose : "(unset)";
            ranOn = std::this_thread::get_id();
            ended = true;
        });
        ASSERT_FALSE(failed) << failed->what;
        EXPECT_TRUE(ended);
    }
    // During the start the variable points at an empty compose file; the last check shows the
    // user's path back in place while this test's own setting still stands.
    EXPECT_EQ(composeSeen, "/dev/null");
    // An id never assigned would differ too, so this check counts only together with `ended`
    // above.
    EXPECT_NE(ranOn, std::this_thread::get_id());
    EXPECT_STREQ(std::getenv("XCOMPOSEFILE"), "/home/someone/.XCompose");
}

}  // namespace
