// The Win32 window of a form: its creation, its window procedure and the message loop.
#include "runtime/win32/backend.h"

// windows.h first: the other system headers build on it.
// clang-format off
#include <windows.h>
#include <objbase.h>
// clang-format on

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "runtime/form.h"
#include "runtime/docking.h"
#include "runtime/win32/font_cache.h"
#include "runtime/win32/gdi_painter.h"
#include "runtime/win32/memory_canvas.h"
#include "runtime/win32/message_translator.h"
#include "runtime/win32/picture_cache.h"
#include "runtime/win32/picture_decoder.h"
#include "runtime/pixel_geometry.h"
#include "runtime/scene_snapshot.h"
#include "runtime/start_place.h"
#include "runtime/win32/wide_text.h"

namespace rt::win32 {
namespace {

constexpr wchar_t WindowClass[] = L"Kelvoru.Form";
// The executable's icon in its resource script.
constexpr int IconResource = 1;

std::string lastError(const char* what) {
    return std::string(what) + " (system error " + std::to_string(GetLastError()) + ")";
}

// The first picture of the form that the system cannot decode, if any.
std::optional<Failure> checkPictures(const rt::Container& box, const PictureDecoder& decoder,
                                     std::set<const void*>& seen) {
    auto check = [&](const rt::Picture& p) -> std::optional<Failure> {
        if (p.empty() || !seen.insert(p.identity()).second) return std::nullopt;
        std::string why;
        if (decoder.decode(p.bytes(), &why)) return std::nullopt;
        return Failure{"cannot decode the picture " + p.name() + ": " + why,
                       "repair the system's picture codecs (GDI+, windowscodecs.dll)"};
    };
    for (const Control* c : box.children()) {
        std::optional<Failure> failed;
        if (c->kind() == ControlKind::Image) failed = check(static_cast<const Image&>(*c).Picture);
        if (c->kind() == ControlKind::PictureBox) {
            auto& pb = static_cast<const PictureBox&>(*c);
            failed = check(pb.Picture);
            if (!failed) failed = checkPictures(pb, decoder, seen);
        }
        if (failed) return failed;
    }
    return std::nullopt;
}

}  // namespace

// Declared in the order of teardown in reverse: the window goes before the fonts and
// pictures it draws with, GDI+ after every picture, COM last.
struct Backend::State : HostWindow {
    bool comStarted = false;
    PictureDecoder decoder;
    PictureCache pictures{decoder};
    FontCache fonts;
    GdiPainter painter{pictures, fonts};
    std::unique_ptr<MemoryCanvas> canvas;
    std::unique_ptr<MessageTranslator> input;
    HWND window = nullptr;

    rt::Form* form = nullptr;
    std::string drawnScene;  // what the memory bitmap shows
    bool minimiseSent = false;

    ~State() {
        if (window) DestroyWindow(window);
        if (comStarted) CoUninitialize();
    }

    std::optional<Failure> start(rt::Form& f);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void applyWindowRequests();
    // Draws the form into the memory bitmap when what it shows has changed.
    void paintIfChanged();
    DWORD waitTimeoutMs() const;

    static LRESULT CALLBACK windowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    // HostWindow
    void captureMouse() override { SetCapture(window); }
    void releaseMouse() override {
        if (GetCapture() == window) ReleaseCapture();
    }
    bool minimised() const override { return IsIconic(window); }
    bool altHeld() const override { return GetKeyState(VK_MENU) < 0; }
};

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
    return state->handle(message, wParam, lParam);
}

LRESULT Backend::State::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(window, &ps);
            paintIfChanged();
            canvas->blitTo(dc);
            EndPaint(window, &ps);
            return 0;
        }
        case WM_ERASEBKGND:
            return 1;  // the blit covers every pixel
        default:
            break;
    }
    const DWORD at = GetMessagePos();
    const POINT screen{static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at))};
    if (input->translate(message, wParam, lParam, screen) && message == WM_CLOSE) return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}

std::optional<Failure> Backend::State::start(rt::Form& f) {
    form = &f;
    comStarted =
        SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    if (!decoder.ready()) {
        return Failure{"GDI+ did not start", "repair the system's gdiplus.dll"};
    }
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

    const PixelRect size = pixelRect(0, 0, f.Width, f.Height);
    RECT work{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const PixelPoint place =
        startPlace({work.left, work.top, work.right - work.left, work.bottom - work.top}, size.w,
                   size.h);

    canvas = std::make_unique<MemoryCanvas>(size.w, size.h);
    if (!canvas->ready())
        return Failure{lastError("no memory for the window's bitmap"), "close other programs"};
    input = std::make_unique<MessageTranslator>(f, *this);

    // A popup has no frame or title bar; WS_EX_APPWINDOW gives it its task-bar button,
    // and the minimise box lets the task bar minimise and restore it.
    const std::wstring caption = widen(f.Caption);
    window = CreateWindowExW(WS_EX_APPWINDOW, WindowClass, caption.c_str(),
                             WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, place.x, place.y, size.w, size.h, nullptr,
                             nullptr, instance, this);
    if (!window) return Failure{lastError("cannot create the window"), "restart Windows"};
    RECT placed;
    GetWindowRect(window, &placed);
    f.Left = static_cast<float>(placed.left) * TwipsPerPixel;
    f.Top = static_cast<float>(placed.top) * TwipsPerPixel;

    applyDocking(f);
    if (f.Load) f.Load();
    std::set<const void*> seen;
    if (auto failed = checkPictures(f, decoder, seen)) return failed;

    applyWindowRequests();
    paintIfChanged();
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    return std::nullopt;
}

void Backend::State::applyWindowRequests() {
    const int x = pixelEdge(form->Left), y = pixelEdge(form->Top);
    RECT placed;
    GetWindowRect(window, &placed);
    if (!IsIconic(window) && (x != placed.left || y != placed.top)) {
        // The system reports the place it gave back through WM_WINDOWPOSCHANGED.
        SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (form->WindowState == 1 && !minimiseSent) {
        if (!IsIconic(window)) ShowWindow(window, SW_MINIMIZE);
        minimiseSent = true;
    } else if (form->WindowState != 1) {
        minimiseSent = false;
    }
    applyDocking(*form);
    if (sceneSnapshot(*form) != drawnScene) InvalidateRect(window, nullptr, FALSE);
}

void Backend::State::paintIfChanged() {
    applyDocking(*form);
    std::string scene = sceneSnapshot(*form);
    if (scene == drawnScene) return;
    painter.paint(canvas->dc(), *form);
    drawnScene = std::move(scene);
}

DWORD Backend::State::waitTimeoutMs() const {
    const auto due = form->timers().nextDueMs();
    if (!due) return INFINITE;
    const double waitMs = std::ceil(*due - form->timers().clock().nowMs());
    return static_cast<DWORD>(std::clamp(waitMs, 0.0, 1e9));
}

Backend::Backend() : state_(std::make_unique<State>()) {}
Backend::~Backend() = default;

std::optional<Failure> Backend::start(rt::Form& form) { return state_->start(form); }

int Backend::run() {
    State& s = *state_;
    rt::Form& form = *s.form;
    while (!form.unloaded()) {
        // Sleeps until a message comes or the next timer is due.
        MsgWaitForMultipleObjectsEx(0, nullptr, s.waitTimeoutMs(), QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE);
        MSG msg;
        while (!form.unloaded() && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                form.Unload();
                break;
            }
            DispatchMessageW(&msg);
        }
        if (form.unloaded()) break;
        form.timers().runDue();
        if (form.unloaded()) break;
        // One window move and one drawing for everything handled in this pass.
        s.applyWindowRequests();
    }
    return 0;
}

}  // namespace rt::win32
