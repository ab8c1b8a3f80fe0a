// The window's points and timings the scenarios click, crop and wait for, read off the
// design table: each control's drawn rectangle in window pixels of the 96-dpi layout
// (15 twips a pixel, measured from the window's inner top-left) and the timers' periods.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "window/design.h"

namespace kelvoru::points {

struct ControlPoints {
    std::string name;  // the design name; a control-array member's as "Img(0)"
    int x, y, width, height;
    int middleX() const { return x + width / 2; }
    int middleY() const { return y + height / 2; }
};

// A point pressed that is not a control's middle.
struct Spot {
    std::string name;
    int x, y;
};

struct Timings {
    int answerMs;      // the computer's answer after the player's move
    int facePeriodMs;  // the face's change
    int flightMs;      // the about screen's flight out, or back
};

struct Table {
    int width, height;  // the window's
    std::vector<ControlPoints> controls;
    // "strip": the title strip between the title and the minimise button; "playArea": the
    // play area right of the board, between the right score and "About"; "titleStart":
    // the title a quarter of its width in, close to the window's corner.
    std::vector<Spot> spots;
    Timings timings;
    const ControlPoints& operator[](const std::string& name) const;
};

// The table of a design: `form`, `controls` and `timers` as design::form(),
// design::controls() and design::timers() give them.
Table windowPoints(const design::FormRow& form, std::span<const design::ControlRow> controls,
                   std::span<const design::TimerRow> timers);

// The table as shell assignments (WINDOW_SIZE="246 248", WINDOW_RECT_cmd1="9 193 41 25",
// WINDOW_POINT_Img_0="75 83", WINDOW_POINT_strip="133 8", ANSWER_MS=1000 ...) and as JSON
// ({"size": [...], "controls": {"cmd1": {"rect": [...], "middle": [...]}}, "spots": {"strip":
// [...]}, "timings": {...}}).
std::string asShell(const Table& t);
std::string asJson(const Table& t);

}  // namespace kelvoru::points
