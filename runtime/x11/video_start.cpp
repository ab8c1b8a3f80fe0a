// Opening SDL's video, SDL_ttf and SDL_image for the game.
#include "runtime/x11/video_start.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <locale.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "runtime/x11/display_answer.h"
#include "runtime/x11/display_checks.h"
#include "runtime/x11/video_driver.h"
#include "runtime/x11/x_error_handler.h"

namespace rt::x11 {
namespace {

// A server answers a connection in milliseconds, even across a slow network.
constexpr std::chrono::seconds DisplayAnswerDeadline{5};

// An environment variable set for a while and then put back as it was, so that
// programs the game starts later inherit the user's own.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Work done on a thread of its own until it is joined, in a C locale of the thread's
// own: SDL sets the program's locale to the user's for a moment while it starts. Where
// no thread can be made, the work is done at the join. What the work throws (out of
// memory) is thrown by the join, on the starting thread.
class Alongside {
public:
    explicit Alongside(const std::function<void()>& work) : work_(work) {
        if (!work_ || !addressSpaceLeft(AddressSpaceForAThread)) return;
        try {
            thread_ = std::thread([this] { inCLocale(); });
        } catch (const std::system_error&) {
        }
    }
    ~Alongside() {
        if (thread_.joinable()) thread_.join();
    }
    Alongside(const Alongside&) = delete;
    Alongside& operator=(const Alongside&) = delete;

    void join() {
        if (thread_.joinable()) {
            thread_.join();
        } else if (work_) {
            work_();
        }
        if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
    }

private:
    void inCLocale() {
        const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
        const locale_t before = c ? uselocale(c) : locale_t{};
        try {
            work_();
        } catch (...) {
            thrown_ = std::current_exception();
        }
        if (c) {
            uselocale(before);
            freelocale(c);
        }
    }

    const std::function<void()>& work_;
    std::thread thread_;
    std::exception_ptr thrown_;
};

}  // namespace

std::optional<Failure> VideoSession::open(const std::function<void()>& alongside) {
    const char* display = std::getenv("DISPLAY");
    const VideoDriverChoice choice =
        chooseVideoDriver(std::getenv("SDL_VIDEODRIVER"), display, std::getenv("WAYLAND_DISPLAY"));
    if (choice.failure) return choice.failure;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, choice.driver.c_str(), SDL_HINT_OVERRIDE);
    // The stop signals are the game's own (stop_signals.h): SDL's handler would hold
    // them while its start waits on the display.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (choice.driver == "x11") {
        handleXErrors(display);
        if (askDisplay(display, DisplayAnswerDeadline) == DisplayAnswer::Silent) {
            return Failure{std::string("the X display DISPLAY=") + display +
                               " takes the connection but does not answer (nothing in " +
                               std::to_string(DisplayAnswerDeadline.count()) + " s)",
                           "resume that X server if it is stopped (kill -CONT), or set DISPLAY "
                           "to a running X server"};
        }
    }
    // The plain software path: no OpenGL context, which would cost some 85 MB and
    // 30 threads for a window this small.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A click that focuses the window is a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A board game lets the screen saver and the lock come as usual.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // SDL opens an X input method, and Xlib parses its compose table (5,700 lines for
    // UTF-8 locales) on the spot: a quarter of the time to the first showing. The game
    // reads no typed text, so the table it is given is empty. For the same typed text
    // SDL asks the session bus for an input method service; where there is no bus,
    // D-Bus forks a helper to start one. The game needs nothing from the bus.
    // The work alongside starts after the environment is set and ends before it is put
    // back: a getenv on one thread while another sets a variable may read freed memory.
    int initialised;
    {
        ScopedEnvironment noComposeTable("XCOMPOSEFILE", "/dev/null");
        ScopedEnvironment noSessionBus("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        Alongside work(alongside);
        initialised = SDL_Init(SDL_INIT_VIDEO);
        sdl_ = initialised == 0;
        work.join();
    }
    if (initialised != 0) {
        const std::string why = SDL_GetError();
        if (choice.noWindow) {
            return Failure{"cannot start SDL's " + choice.driver + " video driver: " + why,
                           "unset SDL_VIDEODRIVER to play in a window"};
        }
        return Failure{
            std::string("the X display DISPLAY=") + display + " does not answer (" + why + ")",
            "start the game inside the desktop session that DISPLAY names, or set "
            "DISPLAY to a running X server"};
    }
    if (choice.noWindow) {
        std::fprintf(stderr,
                     "kelvoru: SDL_VIDEODRIVER=%s: the game runs with no window to see; unset "
                     "SDL_VIDEODRIVER to play\n",
                     choice.driver.c_str());
    }
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    if (TTF_Init() != 0) {
        return Failure{std::string("cannot start SDL_ttf: ") + TTF_GetError(),
                       "install libsdl2-ttf-2.0-0 (sudo apt-get install libsdl2-ttf-2.0-0)"};
    }
    ttf_ = true;
    const int wanted = IMG_INIT_JPG;
    if ((IMG_Init(wanted) & wanted) != wanted) {
        return Failure{std::string("SDL_image cannot decode JPEG pictures: ") + IMG_GetError(),
                       "install libsdl2-image-2.0-0 (sudo apt-get install libsdl2-image-2.0-0)"};
    }
    image_ = true;
    return std::nullopt;
}

VideoSession::~VideoSession() {
    if (image_) IMG_Quit();
    if (ttf_) TTF_Quit();
    if (sdl_) SDL_Quit();
}

}  // namespace rt::x11
