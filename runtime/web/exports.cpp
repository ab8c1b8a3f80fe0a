// The web host's entry points: the functions the page's script calls, each with the
// page's clock (performance.now()) in ms. One program runs per instance of the module;
// the page starts it again in a new instance.
#include <algorithm>
#include <memory>
#include <string>

#include "runtime/host.h"
#include "runtime/start_command.h"
#include "runtime/web/page_imports.h"
#include "runtime/web/program.h"
#include "runtime/web/web_host.h"

#define KELVORU_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace rt::web {

double PageCommandStarter::Shell(std::string_view commandLine, int) {
    const std::optional<std::string> address = startAddress(commandLine);
    if (!address) return 0;
    return page_open(address->data(), address->size()) ? 1 : 0;
}

namespace {

// Browsers report a frame every 16.7 ms at 60 Hz: moves between are not drawn.
constexpr double FrameMs = 1000.0 / 60;
// CSS pixels left around a window enlarged for fingers.
constexpr double HandMargin = 6;

struct Running {
    ManualClock clock;
    PageCommandStarter shell;
    WebHost host;
    std::unique_ptr<Program> program;
    std::unique_ptr<Midend> midend;
    // The window's text as the page last read it, its lines joined by line feeds; its
    // grid, cells joined by tabs and rows by line feeds.
    std::string screenText;
    std::string screenGrid;
    double pageRatio = 1;  // the page's device pixels per CSS pixel
};

Running* running = nullptr;

Running& at(double nowMs) {
    running->clock.set(nowMs);
    return *running;
}

PointerAt pointerAt(const Running& r, int x, int y) { return {{x, y}, r.host.place()}; }

// What the host did while carrying out the last answer, told to the midend.
void tellHostChanges(Running& r) {
    if (r.host.takeMoved()) r.midend->placed(r.host.place());
    if (r.host.takeMinimised()) r.midend->minimisedChanged(true);
}

// The scale the page asks for: its device pixels per CSS pixel `ratio`. On a small page
// played by fingers (the primary pointer coarse, and the window at 1 x more than half
// of the page's narrow side), as large as the whole window fits with a margin: the
// title strip's buttons and the cells are then big enough for a finger.
double pageScale(const Form& form, double ratio, int pageW, int pageH, bool coarse) {
    const double w = form.Width / TwipsPerPixel, h = form.Height / TwipsPerPixel;
    const double pageCssW = pageW / ratio, pageCssH = pageH / ratio;
    if (!coarse || 2 * std::max(w, h) <= std::min(pageCssW, pageCssH)) return ratio;
    const double fits =
        std::min((pageCssW - 2 * HandMargin) / w, (pageCssH - 2 * HandMargin) / h);
    return ratio * std::max(1.0, fits);
}

// The page is the window's screen and its one monitor, `pageW` x `pageH` device pixels
// at `ratio` device pixels per CSS pixel, which is also the least scale: the window is
// never drawn coarser than the page's pixels and enlarged.
Desktop pageDesktop(const Form& form, double ratio, int pageW, int pageH, bool coarse) {
    const PixelRect page{0, 0, pageW, pageH};
    Desktop d;
    d.scale = pageScale(form, ratio, pageW, pageH, coarse);
    d.leastScale = ratio;
    d.monitors = Monitors{page, {page}, 0};
    return d;
}

}  // namespace

}  // namespace rt::web

using namespace rt::web;

// The page is `pageW` x `pageH` device pixels at `scale` device pixels per CSS pixel;
// `coarse`: its primary pointer is a finger's.
// 1: started; 0: the page was told why not (page_failed).
KELVORU_EXPORT(kelvoru_start)
int kelvoru_start(double nowMs, double scale, int pageW, int pageH, int coarse) {
    if (running) return 0;
    running = new Running;
    Running& r = at(nowMs);
    r.program = makeProgram(r.clock, r.shell);
    r.midend = std::make_unique<rt::Midend>(r.program->form(), r.host);
    r.midend->setFrameInterval(FrameMs);
    r.pageRatio = scale;
    r.midend->arrange(pageDesktop(r.program->form(), scale, pageW, pageH, coarse != 0));
    tellHostChanges(r);
    if (auto failed = r.midend->start(r.host.place())) {
        page_failed(failed->what.data(), failed->what.size(), failed->remedy.data(),
                    failed->remedy.size());
        return 0;
    }
    return 1;
}

// After each batch of events: how long the page may sleep before calling again, in ms;
// -1: until its next event; -2: the program has ended.
KELVORU_EXPORT(kelvoru_answer) double kelvoru_answer(double nowMs) {
    Running& r = at(nowMs);
    if (r.midend->ended()) return -2;
    std::optional<double> wait = r.midend->afterEvents();
    tellHostChanges(r);
    if (r.midend->ended()) return -2;
    return wait ? *wait : -1;
}

KELVORU_EXPORT(kelvoru_press)
void kelvoru_press(double nowMs, int button, int shift, int x, int y) {
    Running& r = at(nowMs);
    r.midend->press(button, shift, pointerAt(r, x, y));
}

KELVORU_EXPORT(kelvoru_move) void kelvoru_move(double nowMs, int shift, int x, int y) {
    Running& r = at(nowMs);
    r.midend->move(shift, pointerAt(r, x, y));
}

KELVORU_EXPORT(kelvoru_release)
void kelvoru_release(double nowMs, int button, int shift, int x, int y) {
    Running& r = at(nowMs);
    r.midend->release(button, shift, pointerAt(r, x, y));
}

// The browser took the pointer away while a button was held.
KELVORU_EXPORT(kelvoru_capture_lost) void kelvoru_capture_lost(double nowMs) {
    at(nowMs).midend->captureLost();
}

// The task bar's button showed the window again.
KELVORU_EXPORT(kelvoru_restored) void kelvoru_restored(double nowMs) {
    Running& r = at(nowMs);
    r.midend->minimisedChanged(false);
    tellHostChanges(r);
    r.midend->exposed();
}

// The page changed size, or its device pixels did (the browser's zoom, another
// monitor): the page keeps the window's place in CSS pixels, and the midend arranges it
// in the page at the new ratio.
KELVORU_EXPORT(kelvoru_page_changed)
void kelvoru_page_changed(double nowMs, double scale, int pageW, int pageH, int coarse) {
    Running& r = at(nowMs);
    r.host.pixelsScaled(scale / r.pageRatio);
    r.pageRatio = scale;
    rt::Desktop desktop = pageDesktop(r.program->form(), scale, pageW, pageH, coarse != 0);
    desktop.placedAt = r.host.place();
    r.midend->arrange(desktop);
    tellHostChanges(r);
    r.midend->exposed();
}

// Whether the window's text has changed since the page last read it (1), its grid
// (2), both (3) or neither (0); the text itself, its lines joined by line feeds, at
// kelvoru_screen_text_bytes, and the grid at kelvoru_screen_grid_bytes.
KELVORU_EXPORT(kelvoru_screen_text_changed) int kelvoru_screen_text_changed() {
    std::string joined;
    for (const std::string& line : running->program->screenText()) {
        if (!joined.empty()) joined += '\n';
        joined += line;
    }
    std::string grid;
    for (const std::vector<std::string>& row : running->program->screenGrid()) {
        if (!grid.empty()) grid += '\n';
        for (std::size_t i = 0; i < row.size(); ++i) grid += (i ? "\t" : "") + row[i];
    }
    const int changed = (joined != running->screenText ? 1 : 0) | (grid != running->screenGrid ? 2 : 0);
    running->screenText = std::move(joined);
    running->screenGrid = std::move(grid);
    return changed;
}
KELVORU_EXPORT(kelvoru_screen_text_bytes) const char* kelvoru_screen_text_bytes() {
    return running->screenText.data();
}
KELVORU_EXPORT(kelvoru_screen_text_size) int kelvoru_screen_text_size() {
    return static_cast<int>(running->screenText.size());
}
KELVORU_EXPORT(kelvoru_screen_grid_bytes) const char* kelvoru_screen_grid_bytes() {
    return running->screenGrid.data();
}
KELVORU_EXPORT(kelvoru_screen_grid_size) int kelvoru_screen_grid_size() {
    return static_cast<int>(running->screenGrid.size());
}

// Something the window showed was drawn without what it needed (a font still on its
// way): the whole window is drawn again.
KELVORU_EXPORT(kelvoru_exposed) void kelvoru_exposed(double nowMs) { at(nowMs).midend->exposed(); }
