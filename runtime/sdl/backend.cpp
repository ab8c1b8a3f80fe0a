#include "runtime/sdl/backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/docking.h"
#include "runtime/form.h"
#include "runtime/pixel_geometry.h"
#include "runtime/scene_snapshot.h"
#include "runtime/sdl/display_checks.h"
#include "runtime/sdl/font_cache.h"
#include "runtime/sdl/font_choice.h"
#include "runtime/sdl/host_input.h"
#include "runtime/sdl/painter.h"
#include "runtime/sdl/picture_cache.h"
#include "runtime/sdl/resources_check.h"
#include "runtime/sdl/sdl_handles.h"
#include "runtime/sdl/sdl_host_window.h"
#include "runtime/sdl/text_renderer.h"
#include "runtime/sdl/video_start.h"
#include "runtime/start_place.h"

namespace rt::sdl {
namespace {

constexpr int FallbackRefreshHz = 60;

}  // namespace

// Declared in the order of teardown in reverse: textures and fonts go before the
// renderer, the renderer before the window, and SDL itself last.
struct Backend::State {
    VideoSession video;
    FontChooser fontChooser;
    FontCache fonts;
    WindowPtr window;
    std::unique_ptr<SdlHostWindow> host;  // holds the frame the renderer draws into
    RendererPtr renderer;
    std::unique_ptr<HostInput> input;
    std::unique_ptr<PictureCache> pictures;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<Painter> painter;

    rt::Form* form = nullptr;
    double frameMs = 1000.0 / FallbackRefreshHz;

    std::string drawnScene;
    bool exposed = true;        // the window's pixels must be drawn whether or not anything changed
    bool paintWaiting = false;  // a change between timer ticks waits for the next display frame
    double lastPaintMs = -1e9;

    double nowMs() const { return static_cast<double>(SDL_GetTicks64()); }

    std::optional<Failure> start(rt::Form& f);
    std::optional<Failure> openWindow(rt::Form& f);
    void paintIfChanged(bool timerTicked = false);
    int waitTimeoutMs() const;
};

std::optional<Failure> Backend::State::openWindow(rt::Form& f) {
    if (auto failed = video.open()) return failed;
    // SDL's own mouse events are not used: the host layer reads the X events beneath them.
    for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL}) {
        SDL_EventState(type, SDL_IGNORE);
    }

    const PixelRect size = pixelRect(0, 0, f.Width, f.Height);
    SDL_Rect bounds{0, 0, size.w, size.h};
    SDL_GetDisplayBounds(0, &bounds);
    const PixelPoint place = startPlace({bounds.x, bounds.y, bounds.w, bounds.h}, size.w, size.h);

    window.reset(SDL_CreateWindow(f.Caption.c_str(), place.x, place.y, size.w, size.h,
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS));
    if (!window) {
        return Failure{std::string("cannot create the window: ") + SDL_GetError(),
                       "run the game inside an X11 desktop session"};
    }
    host = std::make_unique<SdlHostWindow>(window.get());
    if (auto failed = checkColourDepth(SDL_GetWindowPixelFormat(window.get()), host->depth())) {
        return failed;
    }
    // On X11 the window is drawn into a frame of our own and put on screen directly;
    // elsewhere (SDL's offscreen and dummy drivers) through SDL's window surface.
    renderer.reset(host->frame() ? SDL_CreateSoftwareRenderer(host->frame())
                                 : SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        return Failure{std::string("cannot draw into the window: ") + SDL_GetError(),
                       "install libsdl2-2.0-0 (sudo apt-get install libsdl2-2.0-0)"};
    }
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window.get(), &mode) == 0 && mode.refresh_rate > 0) {
        frameMs = 1000.0 / mode.refresh_rate;
    }
    host->askForNoDecoration();
    input = std::make_unique<HostInput>(f, *host, host->xWindow(), host->xRoot(), place);
    return std::nullopt;
}

std::optional<Failure> Backend::State::start(rt::Form& f) {
    form = &f;
    if (auto failed = openWindow(f)) return failed;

    applyDocking(f);
    if (f.Load) f.Load();
    pictures = std::make_unique<PictureCache>(renderer.get());
    if (auto failed = checkResources(f, fontChooser, fonts, *pictures)) return failed;
    if (SDL_Surface* icon = pictures->surface(f.Icon)) SDL_SetWindowIcon(window.get(), icon);

    text = std::make_unique<TextRenderer>(renderer.get(), fontChooser, fonts);
    painter = std::make_unique<Painter>(renderer.get(), *pictures, *text);

    input->applyRequests();
    paintIfChanged();
    SDL_ShowWindow(window.get());
    return std::nullopt;
}

// What a timer's tick changed is drawn at once: ticks are at least 15 ms apart, and a
// display's frame (16.7 ms at 60 Hz) would drop one step in nine of a 15 ms animation.
// The frame limit is for bursts of mouse moves, which come far faster.
void Backend::State::paintIfChanged(bool timerTicked) {
    applyDocking(*form);
    std::string scene = sceneSnapshot(*form);
    paintWaiting = false;
    if (!exposed && scene == drawnScene) return;
    const double now = nowMs();
    if (!timerTicked && now - lastPaintMs < frameMs) {
        paintWaiting = true;
        return;
    }
    painter->paint(*form);
    host->present(exposed);
    drawnScene = std::move(scene);
    exposed = false;
    lastPaintMs = now;
}

int Backend::State::waitTimeoutMs() const {
    std::optional<double> waitMs;
    if (const auto due = form->timers().nextDueMs()) {
        waitMs = *due - form->timers().clock().nowMs();
    }
    if (paintWaiting) {
        const double frameLeft = lastPaintMs + frameMs - nowMs();
        waitMs = std::min(waitMs.value_or(frameLeft), frameLeft);
    }
    if (!waitMs) return -1;
    return static_cast<int>(std::clamp(std::ceil(*waitMs), 0.0, 1e9));
}

Backend::Backend() : state_(std::make_unique<State>()) {}
Backend::~Backend() = default;

std::optional<Failure> Backend::start(rt::Form& form) {
    if (auto failed = checkDescriptorsLeft(DescriptorsToStart)) return failed;
    std::optional<Failure> failed = state_->start(form);
    // Whatever gave up first, a process out of file descriptors is the cause to name.
    if (failed) {
        if (auto descriptors = checkDescriptorsLeft(DescriptorsExhausted)) return descriptors;
    }
    return failed;
}

int Backend::run() {
    State& s = *state_;
    rt::Form& form = *s.form;
    while (!form.unloaded()) {
        SDL_Event e;
        const int timeout = s.waitTimeoutMs();
        const int got = timeout < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeout);
        if (got) {
            s.input->handle(e);
            // Everything already queued, then one window move and one drawing for all of it.
            while (!form.unloaded() && SDL_PollEvent(&e)) s.input->handle(e);
        }
        if (form.unloaded()) break;
        const bool ticked = form.timers().runDue() > 0;
        if (form.unloaded()) break;
        s.input->applyRequests();
        if (s.input->takeExposed()) s.exposed = true;
        s.paintIfChanged(ticked);
    }
    return 0;
}

}  // namespace rt::sdl
