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

struct Timings {
    int answerMs;      // the computer's answer after the player's move
    int facePeriodMs;  // the face's change
    int flightMs;      // the about screen's flight out, or back
};

struct Table {
    std::vector<ControlPoints> controls;
    Timings timings;
    const ControlPoints& operator[](const std::string& name) const;
};

// The table of a design: `controls` and `timers` as design::controls() and
// design::timers() give them.
Table windowPoints(std::span<const design::ControlRow> controls,
                   std::span<const design::TimerRow> timers);

// The table as shell assignments (WINDOW_RECT_cmd1="9 193 41 25", WINDOW_POINT_Img_0="75 83",
// ANSWER_MS=1000 ...) and as JSON ({"controls": {"cmd1": {"rect": [...], "middle": [...]}},
// "timings": {...}}).
std::string asShell(const Table& t);
std::string asJson(const Table& t);

}  // namespace kelvoru::points
