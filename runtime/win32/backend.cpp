// The Win32 host: the window made, its window procedure, the midend's answers carried
// out, and the message loop.
#include "runtime/win32/backend.h"

#include <windows.h>

#include <string>

#include "runtime/form.h"
#include "runtime/host.h"
#include "runtime/win32/display_monitors.h"
#include "runtime/win32/dpi.h"
#include "runtime/win32/font_cache.h"
#include "runtime/win32/gdi_painter.h"
#include "runtime/win32/host_input.h"
#include "runtime/win32/memory_canvas.h"
#include "runtime/win32/picture_cache.h"
#include "runtime/win32/show_command.h"
#include "runtime/win32/wake_timer.h"
#include "runtime/win32/wide_text.h"

namespace rt::win32 {
namespace {

constexpr wchar_t WindowClass[] = L"Kelvoru.Form";
// The executable's icon in its resource script.
constexpr int IconResource = 1;
// The window's one timer: the wake timer's.
constexpr UINT_PTR WakeTimerId = 1;

std::string lastError(const char* what) {
    return std::string(what) + " (system error " + std::to_string(GetLastError()) + ")";
}

}  // namespace

// Declared in the order of teardown in reverse: the window goes first (in the
// destructor's body), before the fonts and pictures it draws with.
struct Backend::State final : rt::Host, WakeTimer::System {
    PictureCache pictures;
    FontCache fonts;
    GdiPainter painter{pictures, fonts};
    std::unique_ptr<MemoryCanvas> canvas;
    std::unique_ptr<rt::Midend> midend;
    std::unique_ptr<HostInput> input;
    std::unique_ptr<WakeTimer> wake;
    HWND window = nullptr;
    PixelRect frame;  // the size and place the midend last gave the window
    int firstShow = SW_SHOWNORMAL;  // as the program was started
    // How many of the window's messages are being handled, one inside another.
    int handling = 0;
    // The midend was told something since its last answer.
    bool unanswered = false;

    ~State() {
        if (window) DestroyWindow(window);
    }

    std::optional<Failure> start(rt::Form& f, int showCommand);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    // The midend's answer to what came before, and the wake timer set for the next.
    void answer() {
        const std::optional<double> wait = midend->afterEvents();
        // What the midend was told while answering (the place a move gave) is the
        // next answer's.
        unanswered = false;
        wake->follow(wait);
    }
    // Before the window is made, the size and place to make it at; then the window and
    // its canvas at them, and the midend told where the system put it.
    void reshape(const PixelRect& to) override;
    void fitCanvas(const PixelRect& size);

    static LRESULT CALLBACK windowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    // The bitmap made here is the one drawn: each is made once, at the start, and none
    // in the window's life after it.
    std::optional<Failure> checkPicture(const rt::Picture& p) override {
        std::string why;
        if (pictures.decodes(p, &why)) return std::nullopt;
        return Failure{"cannot draw the picture " + p.name() + ": " + why,
                       "repair the system's picture codecs (GDI+, windowscodecs.dll)"};
    }
    // The system substitutes a face it lacks: every caption can be drawn.
    std::optional<Failure> checkText(const rt::Font&, int, const std::string&) override {
        return std::nullopt;
    }
    // The window class carries the executable's own icon.
    void setIcon(const rt::Picture&) override {}
    void show() override {
        ShowWindow(window, firstShow);
        UpdateWindow(window);
    }
    void set(unsigned elapseMs) override { SetTimer(window, WakeTimerId, elapseMs, nullptr); }
    void kill() override { KillTimer(window, WakeTimerId); }
    void captureMouse(bool on) override {
        if (on) {
            SetCapture(window);
        } else if (GetCapture() == window) {
            ReleaseCapture();
        }
    }
    void moveTo(PixelPoint topLeft) override {
        if (IsIconic(window)) return;
        // The system reports the place it gave back through WM_WINDOWPOSCHANGED.
        SetWindowPos(window, nullptr, topLeft.x, topLeft.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    void minimise() override {
        if (!IsIconic(window)) ShowWindow(window, SW_MINIMIZE);
    }
    // Into the memory bitmap; WM_PAINT copies the invalidated part to the screen.
    void draw(const rt::DrawList& list, std::span<const PixelRect> damage) override {
        fitCanvas(midend->windowRect());
        painter.draw(canvas->dc(), list, damage);
        for (const PixelRect& r : damage) {
            const RECT rect{r.x, r.y, r.right(), r.bottom()};
            InvalidateRect(window, &rect, FALSE);
        }
    }
};

void Backend::State::reshape(const PixelRect& to) {
    frame = to;
    if (!window) return;
    fitCanvas({0, 0, to.w, to.h});
    SetWindowPos(window, nullptr, to.x, to.y, to.w, to.h, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT placed;
    GetWindowRect(window, &placed);
    midend->placed({placed.left, placed.top});
}

// A canvas of another size starts as the old one stretched, which a paint before the
// next drawing shows instead of black.
void Backend::State::fitCanvas(const PixelRect& size) {
    if (canvas && canvas->width() == size.w && canvas->height() == size.h) return;
    auto next = std::make_unique<MemoryCanvas>(size.w, size.h);
    if (!next->ready()) return;
    if (canvas) {
        SetStretchBltMode(next->dc(), HALFTONE);
        StretchBlt(next->dc(), 0, 0, size.w, size.h, canvas->dc(), 0, 0, canvas->width(),
                   canvas->height(), SRCCOPY);
    }
    canvas = std::move(next);
}

LRESULT CALLBACK Backend::State::windowProcedure(HWND hwnd, UINT message, WPARAM wParam,
                                                 LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* owner = static_cast<State*>(create->lpCreateParams);
        owner->window = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
    }
    auto* state = reinterpret_cast<State*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!state || !state->input) return DefWindowProcW(hwnd, message, wParam, lParam);
    ++state->handling;
    const LRESULT result = state->handle(message, wParam, lParam);
    --state->handling;
    return result;
}

LRESULT Backend::State::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(window, &ps);
            canvas->blitTo(dc);
            EndPaint(window, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;  // the blit covers every pixel
        case WM_TIMER:
            if (wParam != WakeTimerId) break;
            wake->fired();
            answer();
            return 0;
        default:
            break;
    }
    const DWORD at = GetMessagePos();
    const Message m{message,
                    wParam,
                    lParam,
                    {static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))},
                    GetKeyState(VK_MENU) < 0,
                    IsIconic(window) != FALSE};
    const Handled handled = input->handle(m);
    unanswered = unanswered || handled.midendTold;
    // A message handled inside another one's handling came through a loop inside it,
    // a modal loop of the system's (a menu, a move), and the game's own loop, which
    // answers after each batch of messages, waits for it to end. What the midend was
    // told, in it or in the batch that opened it, is answered soon.
    if (unanswered && handling > 1) wake->soon();
    if (handled.answered) return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}

std::optional<Failure> Backend::State::start(rt::Form& f, int showCommand) {
    firstShow = firstShowCommand(showCommand);
    HINSTANCE instance = GetModuleHandleW(nullptr);

    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    cls.lpfnWndProc = &State::windowProcedure;
    cls.hInstance = instance;
    cls.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IconResource), IMAGE_ICON,
                                              GetSystemMetrics(SM_CXICON),
                                              GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    cls.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IconResource),
                                                IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.lpszClassName = WindowClass;
    if (!RegisterClassExW(&cls)) {
        return Failure{lastError("cannot register the window class"), "restart Windows"};
    }

    // Where and how large the midend starts the window: centred in the primary monitor's
    // work area, at the scale of the DPI there. The executable's manifest makes the
    // process per-monitor DPI aware: the system draws nothing of the window stretched,
    // and says when its monitor's DPI changes.
    rt::Desktop desktop;
    desktop.monitors = displayMonitors();
    const PixelRect primary = desktop.monitors->primaryArea();
    desktop.scale = scaleOfDpi(dpiAt({primary.x + primary.w / 2, primary.y + primary.h / 2}));
    midend = std::make_unique<rt::Midend>(f, *this);
    frame = midend->windowRect();
    midend->arrange(desktop);
    const PixelRect size{0, 0, frame.w, frame.h};
    const PixelPoint place{frame.x, frame.y};

    fitCanvas(size);
    if (!canvas)
        return Failure{lastError("no memory for the window's bitmap"), "close other programs"};
    input = std::make_unique<HostInput>(*midend);
    wake = std::make_unique<WakeTimer>(*this, f.timers().clock());

    // A popup has no frame or title bar; WS_EX_APPWINDOW gives it its task-bar button,
    // and the minimise box lets the task bar minimise and restore it.
    const std::wstring caption = widen(f.Caption);
    window = CreateWindowExW(WS_EX_APPWINDOW, WindowClass, caption.c_str(),
                             WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, place.x, place.y, size.w,
                             size.h, nullptr, nullptr, instance, this);
    if (!window) return Failure{lastError("cannot create the window"), "restart Windows"};
    RECT placed;
    GetWindowRect(window, &placed);
    return midend->start({placed.left, placed.top});
}

Backend::Backend() : state_(std::make_unique<State>()) {}
Backend::~Backend() = default;

std::optional<Failure> Backend::start(rt::Form& form, int showCommand) {
    return state_->start(form, showCommand);
}

int Backend::run() {
    State& s = *state_;
    s.answer();
    while (!s.midend->ended()) {
        // Sleeps until a message comes: the wake timer's when the next timer is due.
        MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        MSG msg;
        while (!s.midend->ended() && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                s.midend->closeRequested();
                break;
            }
            // Keys become characters, so that the system's keys reach DefWindowProc as
            // such (Alt+Space opens the system menu).
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        s.answer();
    }
    return 0;
}

}  // namespace rt::win32
