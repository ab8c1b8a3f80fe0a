// A top-level window of the model: owns its controls and timers and routes the mouse.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/controls.h"
#include "runtime/pixel_geometry.h"
#include "runtime/timers.h"

namespace rt {

struct Point {
    float x = 0, y = 0;
};

namespace WindowState {
inline constexpr int Normal = 0;
inline constexpr int Minimized = 1;
}  // namespace WindowState

class Form : public Container {
public:
    Form(std::string name, const Clock& clock);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }

    std::string Caption;
    rt::Picture Icon;
    float Left = 0, Top = 0;  // screen twips
    float Width = 0, Height = 0;
    int WindowState = rt::WindowState::Normal;
    EventHandler Load;

    TimerScheduler& timers() { return timers_; }
    const TimerScheduler& timers() const { return timers_; }

    void Unload() { unloaded_ = true; }
    bool unloaded() const { return unloaded_; }

    // Host input, in twips from the form's inner top-left. Button is one
    // MouseButton for a press or release.
    void mouseDown(int button, int shift, Point p);
    void mouseMove(int shift, Point p);
    void mouseUp(int button, int shift, Point p);
    // The host took the pointer away while buttons were held: every held
    // button is released on the pressed control, at the last known place.
    void cancelPress(int shift, Point lastPointer);
    int buttonsHeld() const { return held_; }
    Control* pressedControl() const { return captured_; }

    // The control a press at p goes to: the topmost shown, enabled control
    // under p, or nullptr for the form itself and for a picture box's border.
    Control* controlAt(Point p) const;
    // The pixels the mouse hits the form at: those of the window that shows it, so that
    // a press on a pixel drawn as part of a control reaches that control. Until a window
    // says, one pixel per twip: the twips themselves.
    void setPixelGeometry(const PixelGeometry& g) { pixels_ = g; }
    // The control's top-left corner in form twips.
    Point origin(const Control& c) const;

private:
    struct Hit {
        bool covered;      // something in the container lies under the point
        Control* control;  // what takes the press there; nullptr on a box's border
    };
    Hit hit(const Container& box, PixelGeometry::TwipPoint origin, const PixelRect& clip, int x,
            int y) const;
    void deliver(MouseHandler Control::*event, Control* target, int button, int shift, Point p);

    std::string name_;
    TimerScheduler timers_;
    bool unloaded_ = false;
    PixelGeometry pixels_{1.0f};

    Control* captured_ = nullptr;
    Control* clickArmed_ = nullptr;
    int held_ = 0;
};

}  // namespace rt
