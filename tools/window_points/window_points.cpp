/*
 * Turns design rows, measured in twips inside their container, into pixel rectangles measured from
 * the window's inner corner, and prints them as text. windowPoints fills the controls first, then
 * looks some of them up by name to place the spots, and last takes the timings from the timer
 * rows. A container, control or timer that can't be found throws, so no partial table comes out.
 */
#include "tools/window_points/window_points.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <type_traits>

#include "runtime/clock.h"
#include "runtime/command_starter.h"

namespace kelvoru::points {

namespace {

constexpr float TwipsPerPixel = 15;

// Rounds to the nearest pixel, halves away from zero: 100 twips are 6.67 pixels and give 7.
int pixels(float twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

// This clock stands still and the starter below runs nothing, which is enough for a window built
// only to read its controls' names.
struct NoClock : rt::Clock {
    double nowMs() const override { return 0; }
};
struct NoCommands : rt::CommandStarter {
    double Shell(std::string_view, int) override { return 0; }
};

std::string nameOf(const rt::Control& c) {
    return c.Index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.Index()) + ")";
}

// A name as a shell variable's part: Img(0) as Img_0.
std::string shellName(const std::string& name) {
    std::string s;
    for (char ch : name) {
        if (ch == '(')
            s += '_';
        else if (ch != ')')
            s += ch;
    }
    return s;
}

// Rows are matched by member pointer. The throw for a missing timer comes before main opens its
// output files, so they are left as they were.
int intervalOf(std::span<const design::TimerRow> timers, rt::Timer frmKelvoru::*timer) {
    for (const design::TimerRow& row : timers) {
        if (row.timer == timer) return row.intervalMs;
    }
    throw std::invalid_argument("a timer missing from the design");
}

}  // namespace

const ControlPoints& Table::operator[](const std::string& name) const {
    for (const ControlPoints& c : controls) {
        if (c.name == name) return c;
    }
    throw std::out_of_range("no control " + name + " in the window's points");
}

Table windowPoints(const design::FormRow& form, std::span<const design::ControlRow> controls,
                   std::span<const design::TimerRow> timers) {
    // An instance only for the controls' names: places come from the rows given.
    NoClock clock;
    NoCommands commands;
    frmKelvoru w(clock, commands, [] { return 0.0f; });

    // A box's inside: its place and its border, in window pixels.
    struct Inside {
        int x = 0, y = 0;
    };
    // Gives the point that places in a container count from. For pic2, at 0, 240 twips with a
    // border, that is 0 + 1 and 16 + 1, so (1, 17). The box's own container is not added, so a box
    // must lie directly on the form.
    auto inside = [&](design::Box in) -> Inside {
        if (in == design::TheForm) return {};
        for (const design::ControlRow& row : controls) {
            const auto* box = std::get_if<design::BoxRow>(&row);
            if (!box || box->control != in) continue;
            const int border = box->border == rt::Border::None ? 0 : 1;
            return {pixels(box->place.left) + border, pixels(box->place.top) + border};
        }
        throw std::invalid_argument("a container missing from the design");
    };

    Table t;
    t.width = pixels(form.width);
    t.height = pixels(form.height);
    for (const design::ControlRow& row : controls) {
        std::visit(
            [&](const auto& r) {
                using Row = std::decay_t<decltype(r)>;
                const rt::Control* c;
                if constexpr (std::is_same_v<Row, design::ImageRow>)
                    c = &r.control.of(w);
                else
                    c = &(w.*r.control);
                const Inside o = inside(r.in);
                const int left = pixels(r.place.left), top = pixels(r.place.top);
                // The width is the distance between rounded edges, so neighbours that share an
                // edge in twips also share it in pixels. Left 20 and width 20 give edges 1 and 3,
                // hence 2, where rounding the width alone would give 1.
                t.controls.push_back({nameOf(*c), o.x + left, o.y + top,
                                      pixels(r.place.left + r.place.width) - left,
                                      pixels(r.place.top + r.place.height) - top});
            },
            row);
    }
    // These references point into controls, so they are taken once it is complete; only spots
    // grows from here. With the title from 17 to 60 and the minimise button at 207, the strip
    // point is (60 + 207) / 2 = 133.
    const ControlPoints &title = t["lblVer"], &minimise = t["picCmdMin"], &strip = t["picMenu"];
    t.spots.push_back({"strip", (title.x + title.width + minimise.x) / 2, strip.middleY()});
    const ControlPoints &board = t["Image2"], &score = t["lbl2"], &about = t["Label1"];
    t.spots.push_back({"playArea", (board.x + board.width + t.width) / 2,
                       (score.y + score.height + about.y) / 2});
    t.spots.push_back({"titleStart", title.x + title.width / 4, title.middleY()});
    // Filled by position, so the order must be that of Timings. One flight time serves both
    // directions because Timer4, which drives the way back, has Timer3's interval in the design
    // and also runs for FlightTicks ticks.
    t.timings = {intervalOf(timers, &frmKelvoru::Timer2), intervalOf(timers, &frmKelvoru::Timer1),
                 frmKelvoru::FlightTicks * intervalOf(timers, &frmKelvoru::Timer3)};
    return t;
}

std::string asShell(const Table& t) {
    std::string s = "# The window's points and timings, generated from its design.\n";
    s += "WINDOW_SIZE=\"" + std::to_string(t.width) + " " + std::to_string(t.height) + "\"\n";
    for (const ControlPoints& c : t.controls) {
        const std::string n = shellName(c.name);
        s += "WINDOW_RECT_" + n + "=\"" + std::to_string(c.x) + " " + std::to_string(c.y) + " " +
             std::to_string(c.width) + " " + std::to_string(c.height) + "\"\n";
        s += "WINDOW_POINT_" + n + "=\"" + std::to_string(c.middleX()) + " " +
             std::to_string(c.middleY()) + "\"\n";
    }
    // Spots share the WINDOW_POINT_ prefix with the controls and skip shellName, so their names
    // must be valid in a shell variable and differ from the controls' names.
    for (const Spot& p : t.spots) {
        s += "WINDOW_POINT_" + p.name + "=\"" + std::to_string(p.x) + " " + std::to_string(p.y) +
             "\"\n";
    }
    s += "ANSWER_MS=" + std::to_string(t.timings.answerMs) + "\n";
    s += "FACE_PERIOD_MS=" + std::to_string(t.timings.facePeriodMs) + "\n";
    s += "FLIGHT_MS=" + std::to_string(t.timings.flightMs) + "\n";
    return s;
}

// Names go in unescaped, so they must hold no quote or backslash; Img(0) keeps its brackets here.
std::string asJson(const Table& t) {
    std::string s = "{\n  \"size\": [" + std::to_string(t.width) + ", " + std::to_string(t.height) +
                    "],\n  \"controls\": {\n";
    for (std::size_t i = 0; i < t.controls.size(); ++i) {
        const ControlPoints& c = t.controls[i];
        s += "    \"" + c.name + "\": {\"rect\": [" + std::to_string(c.x) + ", " +
             std::to_string(c.y) + ", " + std::to_string(c.width) + ", " +
             std::to_string(c.height) + "], \"middle\": [" + std::to_string(c.middleX()) + ", " +
             std::to_string(c.middleY()) + "]}" + (i + 1 < t.controls.size() ? ",\n" : "\n");
    }
    s += "  },\n  \"spots\": {";
    for (std::size_t i = 0; i < t.spots.size(); ++i) {
        s += (i ? ", \"" : "\"") + t.spots[i].name + "\": [" + std::to_string(t.spots[i].x) + ", " +
             std::to_string(t.spots[i].y) + "]";
    }
    s += "},\n  \"timings\": {\"answerMs\": " + std::to_string(t.timings.answerMs) +
         ", \"facePeriodMs\": " + std::to_string(t.timings.facePeriodMs) +
         ", \"flightMs\": " + std::to_string(t.timings.flightMs) + "}\n}\n";
    return s;
}

}  // namespace kelvoru::points
