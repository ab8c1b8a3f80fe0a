// The controls a form is made of: images, labels, picture boxes and timers.
//
// Properties are plain public members named as the game's code names them
// (Left, Top, Caption, ...). Places and sizes are single-precision twips from
// the corner of the container's inner area.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/appearance.h"
#include "runtime/picture.h"

namespace rt {

class Container;

enum class ControlKind { Image, Label, PictureBox };

using MouseHandler = std::function<void(int Button, int Shift, float X, float Y)>;
using EventHandler = std::function<void()>;

class Control {
public:
    Control(ControlKind kind, std::string name, int index);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    // Position in its control array, or -1 for a plain control.
    int Index() const { return index_; }
    Container* parent() const { return parent_; }

    float Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
    bool Enabled = true;
    std::string Tag;

    EventHandler Click;
    MouseHandler MouseDown, MouseMove, MouseUp;

    bool contains(float x, float y) const {
        return x >= Left && x < Left + Width && y >= Top && y < Top + Height;
    }

private:
    friend class Container;
    ControlKind kind_;
    std::string name_;
    int index_;
    Container* parent_ = nullptr;
};

// Holds controls in stacking order, the topmost first.
class Container {
public:
    virtual ~Container() = default;
    // Adds `c` below every control added before it.
    void add(Control& c);
    const std::vector<Control*>& children() const { return children_; }
    // Distance from the container's outer corner to its inner area, in twips.
    virtual float innerOffset() const { return 0.0f; }

private:
    std::vector<Control*> children_;
};

class Image : public Control {
public:
    Image(std::string name, int index = -1) : Control(ControlKind::Image, std::move(name), index) {}
    rt::Picture Picture;
    bool Stretch = false;  // false: natural size from the inner top-left
    Border BorderStyle = Border::None;
};

class Label : public Control {
public:
    Label(std::string name, int index = -1) : Control(ControlKind::Label, std::move(name), index) {}
    std::string Caption;
    rt::Font Font;
    Color ForeColor = SystemColor::ButtonText;
    rt::Alignment Alignment = rt::Alignment::Left;
    Border BorderStyle = Border::None;
};

class PictureBox : public Control, public Container {
public:
    PictureBox(std::string name, int index = -1)
        : Control(ControlKind::PictureBox, std::move(name), index) {}
    Color BackColor = SystemColor::Window;
    rt::Picture Picture;  // natural size from the inner top-left, never scaled
    Border BorderStyle = Border::Single;
    bool DockTop = false;  // kept at the form's top edge at the form's width
    float innerOffset() const override { return borderTwips(BorderStyle); }
};

// The border a control is drawn with, whatever its kind.
Border borderOf(const Control& c);

}  // namespace rt
