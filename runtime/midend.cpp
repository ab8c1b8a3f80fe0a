// The midend: the form's life on any host, between the host's events and its window.
#include <algorithm>
#include <set>

#include "runtime/docking.h"
#include "runtime/host.h"
#include "runtime/mouse.h"
#include "runtime/start_place.h"

namespace rt {
namespace {

// Every picture and caption the form holds, hidden controls' too; each picture once.
class ResourceCheck {
public:
    ResourceCheck(Host& host, const PixelGeometry& g) : host_(host), g_(g) {}

    std::optional<Failure> picture(const Picture& p) {
        if (p.empty() || !seen_.insert(p.identity()).second) return std::nullopt;
        return host_.checkPicture(p);
    }

    std::optional<Failure> children(const Container& box) {
        for (const Control* c : box.children()) {
            std::optional<Failure> failed;
            switch (c->kind()) {
                case ControlKind::Image:
                    failed = picture(static_cast<const Image&>(*c).Picture);
                    break;
                case ControlKind::Label: {
                    auto& label = static_cast<const Label&>(*c);
                    if (!label.Caption.empty()) {
                        failed = host_.checkText(label.Font, g_.fontPixels(label.Font.sizePoints),
                                                 label.Caption);
                    }
                    break;
                }
                case ControlKind::PictureBox: {
                    auto& box = static_cast<const PictureBox&>(*c);
                    failed = picture(box.Picture);
                    if (!failed) failed = children(box);
                    break;
                }
            }
            if (failed) return failed;
        }
        return std::nullopt;
    }

private:
    Host& host_;
    const PixelGeometry& g_;
    std::set<const void*> seen_;
};

}  // namespace

Midend::Midend(Form& form, Host& host, PixelGeometry geometry)
    : form_(form), host_(host), geometry_(geometry) {
    form_.setPixelGeometry(geometry_);
}

PixelRect Midend::windowRect() const { return geometry_.rect(0, 0, form_.Width, form_.Height); }

PixelPoint Midend::startPlace(const PixelRect& screen) const {
    const PixelRect size = windowRect();
    return rt::startPlace(screen, size.w, size.h);
}

void Midend::setScale(double scale) {
    const PixelGeometry next = PixelGeometry::atScale(scale);
    if (next.twipsPerPixel == geometry_.twipsPerPixel) return;
    takeModelMove();
    geometry_ = next;
    form_.setPixelGeometry(geometry_);
    // The same places on the screen are other twips now.
    writeFormPlace(pending_.value_or(truePlace_));
    wholeNeeded_ = true;
}

double Midend::nowMs() const { return form_.timers().clock().nowMs(); }

bool Midend::ended() const { return form_.unloaded(); }

std::optional<Failure> Midend::start(PixelPoint place) {
    truePlace_ = place;
    writeFormPlace(place);
    applyDocking(form_);
    if (form_.Load) form_.Load();
    ResourceCheck check(host_, geometry_);
    if (auto failed = check.picture(form_.Icon)) return failed;
    if (auto failed = check.children(form_)) return failed;
    if (!form_.Icon.empty()) host_.setIcon(form_.Icon);
    answer(true);
    host_.show();
    return std::nullopt;
}

// Each pointer event is measured at the window's place when it happened, or at the
// place already asked for; while its handler runs, the form's Left and Top say that
// place, so a handler that moves the window by the pointer's displacement lands
// exactly, however many events are queued.
void Midend::pointer(const PointerAt& where, int shift) {
    if (where.window) {
        takeModelMove();
        truePlace_ = *where.window;
        // A place asked for in this batch and not yet requested is where the form is
        // for its handlers: measured from it, a handler that moves the window by the
        // pointer's displacement lands where the pointer is now, also back where the
        // window truly is (a pointer that trembles and returns).
        writeFormPlace(pending_.value_or(truePlace_));
    }
    lastScreen_ = where.screen;
    lastPointer_ = {geometry_.twips(where.screen.x) - form_.Left,
                    geometry_.twips(where.screen.y) - form_.Top};
    lastShift_ = shift;
}

// A place the handler asked for is absolute: it stands until it is requested.
void Midend::settlePlace() {
    takeModelMove();
    writeFormPlace(pending_.value_or(truePlace_));
}

void Midend::press(int button, int shift, const PointerAt& at) {
    if (form_.unloaded()) return;
    pointer(at, shift);
    // A press means the window is on screen again, whatever the manager did with a
    // request to minimise it.
    if (form_.WindowState == WindowState::Minimized && !hostMinimised_) {
        form_.WindowState = WindowState::Normal;
        minimiseSent_ = false;
    }
    if (form_.buttonsHeld() == 0) host_.captureMouse(true);
    form_.mouseDown(button, shift, lastPointer_);
    settlePlace();
}

void Midend::move(int shift, const PointerAt& at) {
    if (form_.unloaded()) return;
    pointer(at, shift);
    form_.mouseMove(shift, lastPointer_);
    settlePlace();
}

void Midend::release(int button, int shift, const PointerAt& at) {
    if (form_.unloaded()) return;
    pointer(at, shift);
    const bool held = form_.buttonsHeld() != 0;
    form_.mouseUp(button, shift, lastPointer_);
    if (held && form_.buttonsHeld() == 0) host_.captureMouse(false);
    settlePlace();
}

void Midend::captureLost() {
    if (form_.unloaded() || form_.buttonsHeld() == 0) return;
    form_.cancelPress(lastShift_, lastPointer_);
    host_.captureMouse(false);
    settlePlace();
}

void Midend::placed(PixelPoint topLeft) {
    takeModelMove();
    truePlace_ = topLeft;
    writeFormPlace(pending_.value_or(truePlace_));
}

void Midend::minimisedChanged(bool minimised) {
    if (minimised) {
        hostMinimised_ = true;
        form_.WindowState = WindowState::Minimized;
        minimiseSent_ = true;
    } else if (hostMinimised_) {
        hostMinimised_ = false;
        form_.WindowState = WindowState::Normal;
        minimiseSent_ = false;
        wholeNeeded_ = true;
    }
}

void Midend::closeRequested() { form_.Unload(); }

std::optional<double> Midend::afterEvents() {
    if (form_.unloaded()) return std::nullopt;
    const bool ticked = form_.timers().runDue() > 0;
    if (form_.unloaded()) return std::nullopt;
    answer(ticked);

    std::optional<double> waitMs;
    if (const auto due = form_.timers().nextDueMs()) waitMs = *due - nowMs();
    if (drawWaiting_) {
        const double frameLeft = lastDrawMs_ + frameMs_ - nowMs();
        waitMs = std::min(waitMs.value_or(frameLeft), frameLeft);
    }
    if (waitMs) waitMs = std::max(*waitMs, 0.0);
    return waitMs;
}

// What a timer's tick changed is drawn at once: ticks are at least 15 ms apart, and a
// display's frame (16.7 ms at 60 Hz) would drop one step in nine of a 15 ms animation.
void Midend::answer(bool drawAtOnce) {
    takeModelMove();
    if (pending_) {
        const PixelPoint to = *pending_;
        pending_.reset();
        if (to != truePlace_ && !handOverDrag(to)) host_.moveTo(to);
    }
    if (form_.WindowState == WindowState::Minimized && !minimiseSent_) {
        host_.minimise();
        minimiseSent_ = true;
    } else if (form_.WindowState != WindowState::Minimized) {
        minimiseSent_ = false;
    }

    applyDocking(form_);
    DrawList list = drawList(form_, geometry_);
    drawWaiting_ = false;
    std::vector<PixelRect> damaged;
    if (wholeNeeded_) {
        damaged.push_back(windowRect());
    } else if (list != shown_) {
        damaged = damage(shown_, list);
    }
    if (damaged.empty()) return;
    const double now = nowMs();
    if (!drawAtOnce && now - lastDrawMs_ < frameMs_) {
        drawWaiting_ = true;
        return;
    }
    host_.draw(list, damaged);
    shown_ = std::move(list);
    wholeNeeded_ = false;
    lastDrawMs_ = now;
}

// A handler that moves the window while a button is held is dragging it: where the
// manager can, it moves the window from here on. The press ends on the pressed control
// as when a capture is lost, and the form follows the manager's moves.
bool Midend::handOverDrag(PixelPoint to) {
    const int held = form_.buttonsHeld();
    if (held == 0) return false;
    const int button = held & MouseButton::Left     ? MouseButton::Left
                       : held & MouseButton::Middle ? MouseButton::Middle
                                                    : MouseButton::Right;
    const PixelPoint anchor{lastScreen_.x - (to.x - truePlace_.x),
                            lastScreen_.y - (to.y - truePlace_.y)};
    if (!host_.moveWithPointer(anchor, button)) return false;
    form_.cancelPress(lastShift_, lastPointer_);
    host_.captureMouse(false);
    takeModelMove();
    pending_.reset();
    writeFormPlace(truePlace_);
    return true;
}

void Midend::takeModelMove() {
    if (formPlace() != written_) pending_ = formPlace();
}

PixelPoint Midend::formPlace() const {
    return {geometry_.edge(form_.Left), geometry_.edge(form_.Top)};
}

void Midend::writeFormPlace(PixelPoint p) {
    form_.Left = geometry_.twips(p.x);
    form_.Top = geometry_.twips(p.y);
    written_ = p;
}

}  // namespace rt
