// The window's design as data: one row per control, each container's rows from
// the top of its stacking order down.
#pragma once

#include <span>

#include "runtime/appearance.h"
#include "window/frmKelvoru.h"

namespace kelvoru::design {

enum class Kind { PictureBox, Image, Label };

using Click = void (frmKelvoru::*)();
using IndexedClick = void (frmKelvoru::*)(int);
using Mouse = void (frmKelvoru::*)(int, int, float, float);

struct MouseBinding {
    Mouse down = nullptr, move = nullptr, up = nullptr;
};

struct ControlRow {
    Kind kind;
    const char* name;
    int index = -1;       // -1 unless a member of a control array
    const char* in = "";  // "" for the form itself
    float left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    bool enabled = true;
    rt::Border border = rt::Border::None;
    const char* picture = "";  // an embedded picture's file name, or ""
    bool stretch = false;      // images only
    rt::Color color{};         // back colour of a box, text colour of a label
    const char* caption = "";  // labels only
    rt::Font font{};
    rt::Alignment align = rt::Alignment::Left;
    Click click = nullptr;
    IndexedClick indexedClick = nullptr;
    MouseBinding mouse{};
    bool dockTop = false;  // picture boxes only: kept at the form's top edge
};

struct TimerRow {
    const char* name;
    int intervalMs;
    bool enabled;
    Click tick;
};

struct FormRow {
    const char* caption;
    float width, height;
    const char* icon;
};

const FormRow& form();
// In creation order, which is also the order of ticks due together.
std::span<const TimerRow> timers();
// The form's own controls first, then each box's.
std::span<const ControlRow> controls();

}  // namespace kelvoru::design
