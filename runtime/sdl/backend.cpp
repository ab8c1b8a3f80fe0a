#include "runtime/sdl/backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/form.h"
#include "runtime/sdl/docking.h"
#include "runtime/sdl/font_cache.h"
#include "runtime/sdl/font_choice.h"
#include "runtime/sdl/input_mapping.h"
#include "runtime/sdl/painter.h"
#include "runtime/sdl/picture_cache.h"
#include "runtime/sdl/pixel_geometry.h"
#include "runtime/sdl/resources_check.h"
#include "runtime/sdl/scene_snapshot.h"
#include "runtime/sdl/sdl_handles.h"
#include "runtime/sdl/text_renderer.h"
#include "runtime/sdl/video_start.h"
#include "runtime/sdl/window_placement.h"
#include "runtime/sdl/wm_events.h"

namespace rt::sdl {
namespace {

constexpr int FallbackRefreshHz = 60;

Point twipsOf(int xPx, int yPx) {
    return {static_cast<float>(xPx) * TwipsPerPixel, static_cast<float>(yPx) * TwipsPerPixel};
}

int currentShift() { return modelShift(SDL_GetModState()); }

}  // namespace

// Declared in the order of teardown in reverse: textures and fonts go before the
// renderer, the renderer before the window, and SDL itself last.
struct Backend::State {
    VideoSession video;
    FontChooser fontChooser;
    FontCache fonts;
    WindowPtr window;
    RendererPtr renderer;
    std::unique_ptr<PictureCache> pictures;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<Painter> painter;

    rt::Form* form = nullptr;
    WindowPlacement placement{{0, 0}};
    double frameMs = 1000.0 / FallbackRefreshHz;

    std::string drawnScene;
    bool exposed = false;
    bool paintWaiting = false;  // a change waits for the next display frame
    double lastPaintMs = -1e9;

    // From the raw X event, for the SDL event that follows it.
    std::optional<PixelPoint> wmRoot;
    std::optional<PixelPoint> wmPress;
    bool movesFromWm = false;  // the raw X events bring every move; SDL's own are not used
    Point lastPointer;
    bool minimiseSent = false;
    bool minimised = false;

    double nowMs() const { return static_cast<double>(SDL_GetTicks64()); }

    std::optional<Failure> start(rt::Form& f);
    void handle(const SDL_Event& e);
    void handleWindowEvent(const SDL_WindowEvent& e);
    Point pointerFromRoot();
    void applyWindowRequests();
    void paintIfChanged();
    int waitTimeoutMs() const;
};

std::optional<Failure> Backend::State::start(rt::Form& f) {
    form = &f;
    if (auto failed = video.open()) return failed;

    const PixelRect size = pixelRect(0, 0, f.Width, f.Height);
    SDL_Rect screen{0, 0, size.w, size.h};
    SDL_GetDisplayBounds(0, &screen);
    const PixelPoint centred{screen.x + (screen.w - size.w) / 2,
                             screen.y + (screen.h - size.h) / 2};
    f.Left = centred.x * TwipsPerPixel;
    f.Top = centred.y * TwipsPerPixel;
    placement = WindowPlacement(centred);

    window.reset(SDL_CreateWindow(f.Caption.c_str(), centred.x, centred.y, size.w, size.h,
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS));
    if (!window) {
        return Failure{std::string("cannot create the window: ") + SDL_GetError(),
                       "run the game inside an X11 desktop session"};
    }
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        return Failure{std::string("cannot draw into the window: ") + SDL_GetError(),
                       "install libsdl2-2.0-0 (sudo apt-get install libsdl2-2.0-0)"};
    }
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window.get(), &mode) == 0 && mode.refresh_rate > 0) {
        frameMs = 1000.0 / mode.refresh_rate;
    }

    applyDocking(f);
    if (f.Load) f.Load();
    if (auto failed = checkResources(f, fontChooser, fonts)) return failed;
    if (!f.Icon.empty()) {
        if (SurfacePtr icon = decodePicture(f.Icon)) SDL_SetWindowIcon(window.get(), icon.get());
    }

    pictures = std::make_unique<PictureCache>(renderer.get());
    text = std::make_unique<TextRenderer>(renderer.get(), fontChooser, fonts);
    painter = std::make_unique<Painter>(renderer.get(), *pictures, *text);

    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    applyWindowRequests();
    exposed = true;
    paintIfChanged();
    SDL_ShowWindow(window.get());
    return std::nullopt;
}

Point Backend::State::pointerFromRoot() {
    // Moves are measured from where the program last put the window: the form's own
    // Left and Top, also when the host has not moved the window there yet. During a
    // drag, queued events are relative to places the window has already left, and
    // several moves can come in one pass before the window is moved once.
    PixelPoint root;
    if (wmRoot) {
        root = *wmRoot;
        wmRoot.reset();
    } else {
        SDL_GetGlobalMouseState(&root.x, &root.y);
    }
    const Point screen = twipsOf(root.x, root.y);
    return {screen.x - form->Left, screen.y - form->Top};
}

void Backend::State::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_SYSWMEVENT: {
            const WmPointerNote note = readWmPointer(e);
            if (note.rootX && note.rootY) wmRoot = PixelPoint{*note.rootX, *note.rootY};
            if (note.pressX && note.pressY) wmPress = PixelPoint{*note.pressX, *note.pressY};
            if (note.motion) {
                movesFromWm = true;
                lastPointer = pointerFromRoot();
                form->mouseMove(currentShift(), lastPointer);
            }
            if (note.grabTakenAway && form->buttonsHeld()) {
                form->cancelPress(currentShift(), lastPointer);
                SDL_CaptureMouse(SDL_FALSE);
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN: {
            const int button = modelButton(e.button.button);
            if (!button) break;
            // A press means the window is on screen again, whatever the window manager said.
            if (form->WindowState == 1 && !minimised) {
                form->WindowState = 0;
                minimiseSent = false;
            }
            if (form->buttonsHeld() == 0) SDL_CaptureMouse(SDL_TRUE);
            const PixelPoint at = wmPress.value_or(PixelPoint{e.button.x, e.button.y});
            wmPress.reset();
            wmRoot.reset();
            lastPointer = twipsOf(at.x, at.y);
            form->mouseDown(button, currentShift(), lastPointer);
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            const int button = modelButton(e.button.button);
            if (!button) break;
            lastPointer = pointerFromRoot();
            form->mouseUp(button, currentShift(), lastPointer);
            if (form->buttonsHeld() == 0) SDL_CaptureMouse(SDL_FALSE);
            break;
        }
        case SDL_MOUSEMOTION:
            if (movesFromWm) break;
            lastPointer = pointerFromRoot();
            form->mouseMove(currentShift(), lastPointer);
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(e.window);
            break;
        case SDL_QUIT:
            form->Unload();
            break;
        default:
            break;
    }
}

void Backend::State::handleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_EXPOSED:
            exposed = true;
            break;
        case SDL_WINDOWEVENT_MOVED:
            if (placement.reported({e.data1, e.data2})) {
                form->Left = e.data1 * TwipsPerPixel;
                form->Top = e.data2 * TwipsPerPixel;
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (form->buttonsHeld()) {
                form->cancelPress(currentShift(), lastPointer);
                SDL_CaptureMouse(SDL_FALSE);
            }
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            if (minimised) {
                minimised = false;
                form->WindowState = 0;
                minimiseSent = false;
                exposed = true;
            }
            break;
        case SDL_WINDOWEVENT_CLOSE:
            form->Unload();
            break;
        default:
            break;
    }
}

void Backend::State::applyWindowRequests() {
    const PixelPoint wanted{pixelEdge(form->Left), pixelEdge(form->Top)};
    if (wanted != placement.current()) {
        SDL_SetWindowPosition(window.get(), wanted.x, wanted.y);
        placement.requested(wanted);
    }
    if (form->WindowState == 1 && !minimiseSent) {
        SDL_MinimizeWindow(window.get());
        minimiseSent = true;
    } else if (form->WindowState != 1) {
        minimiseSent = false;
    }
}

void Backend::State::paintIfChanged() {
    applyDocking(*form);
    std::string scene = sceneSnapshot(*form);
    paintWaiting = false;
    if (!exposed && scene == drawnScene) return;
    const double now = nowMs();
    if (now - lastPaintMs < frameMs) {
        paintWaiting = true;
        return;
    }
    painter->paint(*form);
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

std::optional<Failure> Backend::start(rt::Form& form) { return state_->start(form); }

int Backend::run() {
    State& s = *state_;
    rt::Form& form = *s.form;
    while (!form.unloaded()) {
        SDL_Event e;
        const int timeout = s.waitTimeoutMs();
        const int got = timeout < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeout);
        if (got) {
            s.handle(e);
            // Everything already queued, then one window move and one drawing for all of it.
            while (!form.unloaded() && SDL_PollEvent(&e)) s.handle(e);
        }
        if (form.unloaded()) break;
        form.timers().runDue();
        if (form.unloaded()) break;
        s.applyWindowRequests();
        s.paintIfChanged();
    }
    return 0;
}

}  // namespace rt::sdl
