// The window's design as data: one row per control, each container's rows from
// the top of its stacking order down. Rows name their control, container and
// handlers by member pointer, so the compiler checks every one of them.
#pragma once

#include <span>
#include <variant>

#include "runtime/appearance.h"
#include "window/control_ref.h"
#include "window/frmKelvoru.h"

namespace kelvoru::design {

using Click = void (frmKelvoru::*)();
using IndexedClick = void (frmKelvoru::*)(int);
using Mouse = void (frmKelvoru::*)(int, int, float, float);
using Box = rt::PictureBox frmKelvoru::*;

// The form itself, as a row's container.
inline constexpr Box TheForm = nullptr;

enum class State { Shown, Hidden, ShownDisabled };
enum class Drawing { Natural, Stretched };  // an image's picture: natural size or stretched
enum class Docking { None, Top };           // a box kept at the form's top edge and width
enum class TimerStart { Enabled, Disabled };

struct Place {
    float left = 0, top = 0, width = 0, height = 0;
};

// A label's font as constant data (rt::Font holds its name as a std::string, which would
// make the whole table code that runs at start-up).
struct FontRow {
    const char* name = "MS Sans Serif";
    float sizePoints = 8.25f;
    bool bold = false;
    bool underline = false;
    rt::Charset charset = rt::Charset::Cyrillic;

    rt::Font font() const { return {name, sizePoints, bold, underline, charset}; }
};

struct MouseBinding {
    Mouse down = nullptr, move = nullptr, up = nullptr;
};

struct BoxRow {
    Box control;
    Box in = TheForm;
    Place place;
    State state = State::Shown;
    rt::Border border = rt::Border::Single;
    rt::Color back = rt::SystemColor::Window;
    const char* picture = "";  // an embedded picture's file name, or ""
    MouseBinding mouse{};
    Docking docking = Docking::None;
};

struct ImageRow {
    Slot<rt::Image> control;
    Box in = TheForm;
    Place place;
    State state = State::Shown;
    rt::Border border = rt::Border::None;
    const char* picture = "";
    Drawing drawing = Drawing::Natural;
    Click click = nullptr;
    IndexedClick indexedClick = nullptr;  // control-array members: receives the index
};

struct LabelRow {
    rt::Label frmKelvoru::*control;
    Box in = TheForm;
    Place place;
    State state = State::Shown;
    const char* caption = "";
    FontRow font{};
    rt::Color color = rt::SystemColor::ButtonText;
    rt::Alignment align = rt::Alignment::Left;
    rt::Border border = rt::Border::None;
    Click click = nullptr;
    MouseBinding mouse{};
};

using ControlRow = std::variant<BoxRow, ImageRow, LabelRow>;

struct TimerRow {
    rt::Timer frmKelvoru::*timer;
    int intervalMs;
    TimerStart start;
    Click tick;
};

struct FormRow {
    const char* caption;
    float width, height;
    const char* icon;
};

const FormRow& form();
// In the order they join the scheduler, which is also the order of ticks due together.
std::span<const TimerRow> timers();
// The form's own controls first, then each box's.
std::span<const ControlRow> controls();

}  // namespace kelvoru::design
