// The midend: the form's life on any host, between the host's events and its window.
#include <algorithm>
#include <set>
#include <utility>

#include "runtime/docking.h"
#include "runtime/host.h"
#include "runtime/mouse.h"
#include "runtime/start_place.h"
#include "runtime/window_reach.h"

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
    hostSize_ = {windowRect().w, windowRect().h};
}

PixelRect Midend::windowRect() const { return geometry_.rect(0, 0, form_.Width, form_.Height); }

void Midend::setScale(double scale) {
    const PixelGeometry next = PixelGeometry::atScale(scale);
    if (next.twipsPerPixel == geometry_.twipsPerPixel) return;
    // What a handler asked for is taken at the old scale; the same places on the screen
    // are other twips at the new one.
    place_.settle();
    geometry_ = next;
    form_.setPixelGeometry(geometry_);
    place_.settle();
    wholeNeeded_ = true;
}

Arrangement Midend::arrange(const Desktop& desktop) {
    monitors_ = desktop.monitors;
    const std::optional<PixelRect> primary =
        monitors_ ? std::optional(monitors_->primaryArea()) : std::nullopt;
    const BoundedScale scale =
        boundedScale(desktop.scale, form_.Width, form_.Height, primary, desktop.leastScale);
    setScale(scale.scale);
    if (desktop.placedAt) hostPlaced(*desktop.placedAt);
    if (hostMinimised_) {
        arrangeWhenShown_ = true;
    } else {
        reshapeToReach();
    }
    return {scale};
}

// Last in each call that makes it, for the host may say from within it where the window
// landed.
void Midend::reshapeToReach() {
    if (const std::optional<PixelRect> frame = reachableFrame()) host_.reshape(*frame);
}

// The rules of arrange(), from where the host last said the window is, at the size it
// has there.
std::optional<PixelRect> Midend::reachableFrame() {
    const PixelRect rect = windowRect();
    const PixelSize size{rect.w, rect.h};
    const PixelPoint from = place_.truePlace();
    PixelPoint at = from;
    if (monitors_) {
        const std::vector<PixelRect> areas = monitors_->onScreen();
        const PixelRect before{from.x, from.y, hostSize_.w, hostSize_.h};
        const std::optional<PixelRect> own = areaHoldingMost(before, areas);
        if (own && own->contains(before)) at = keptInside(from, size, *own);
        if (!placedYet_ || keptWithGrip(at, size, areas, gripAt(geometry_.scale())) != at) {
            at = rt::startPlace(monitors_->primaryArea(), size.w, size.h);
        }
    }
    if (placedYet_ && at == from && size == hostSize_) return std::nullopt;
    hostSize_ = size;
    return PixelRect{at.x, at.y, size.w, size.h};
}

// A place the form's handlers asked for keeps the grip on a monitor's area that the
// manager-less desktop would not keep for it.
PixelPoint Midend::keptInReach(PixelPoint wanted) const {
    if (!monitors_) return wanted;
    const PixelRect rect = windowRect();
    return keptWithGrip(wanted, {rect.w, rect.h}, monitors_->onScreen(), gripAt(geometry_.scale()));
}

double Midend::nowMs() const { return form_.timers().clock().nowMs(); }

bool Midend::ended() const { return form_.unloaded(); }

std::optional<Failure> Midend::start(PixelPoint place) {
    place_.reset(place);
    placedYet_ = true;
    hostSize_ = {windowRect().w, windowRect().h};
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

void Midend::hostPlaced(PixelPoint at) {
    place_.settle(at);
    placedYet_ = true;
}

// Each pointer event is measured at the window's place when it happened, or at the
// place already asked for; while its handler runs, the form's Left and Top say that
// place, so a handler that moves the window by the pointer's displacement lands
// exactly, however many events are queued. A place asked for in this batch and not yet
// requested is where the form is for its handlers: measured from it, a handler that
// moves the window by the pointer's displacement lands where the pointer is now, also
// back where the window truly is (a pointer that trembles and returns).
void Midend::pointer(const PointerAt& where, int shift) {
    if (where.window) hostPlaced(*where.window);
    lastScreen_ = where.screen;
    const PixelPoint shown = place_.shown();
    lastPointer_ = {geometry_.twips(where.screen.x - shown.x),
                    geometry_.twips(where.screen.y - shown.y)};
    lastShift_ = shift;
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

void Midend::placed(PixelPoint topLeft) { hostPlaced(topLeft); }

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
        if (std::exchange(arrangeWhenShown_, false)) reshapeToReach();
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
    settlePlace();
    if (const std::optional<PixelPoint> to = place_.takeAsked();
        to && *to != place_.truePlace() && !handOverDrag(*to)) {
        const PixelPoint kept = keptInReach(*to);
        if (kept != *to) place_.showRequested(kept);
        if (kept != place_.truePlace()) host_.moveTo(kept);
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
    const PixelPoint from = place_.truePlace();
    const PixelPoint anchor{lastScreen_.x - (to.x - from.x), lastScreen_.y - (to.y - from.y)};
    if (!host_.moveWithPointer(anchor, button)) return false;
    form_.cancelPress(lastShift_, lastPointer_);
    host_.captureMouse(false);
    place_.forgetAsked();
    return true;
}

}  // namespace rt
