// The game's window, loaded, on a manual clock, with a recording command starter,
// driven through the mouse as a person would.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/mouse.h"
#include "window/frmKelvoru.h"

struct RecordingStarter : rt::CommandStarter {
    double Shell(std::string_view commandLine, int windowStyle) override {
        started.emplace_back(commandLine);
        styles.push_back(windowStyle);
        return 1;
    }
    std::vector<std::string> started;
    std::vector<int> styles;
};

class WindowFixture : public ::testing::Test {
public:
    WindowFixture() {
        form.Left = 5000;
        form.Top = 4000;
        form.Load();
        w.random().Randomize(2024);
    }

    // Advances the clock to `ms` later, waking at each tick as the host loop does.
    void runFor(double ms) {
        const double end = clock.nowMs() + ms;
        while (auto due = form.timers().nextDueMs()) {
            if (*due > end) break;
            clock.set(*due);
            form.timers().runDue();
        }
        clock.set(end);
        form.timers().runDue();
    }

    // The middle of a control, in form twips.
    rt::Point middleOf(const rt::Control& c) const {
        const rt::Point o = form.origin(c);
        return {o.x + c.Width / 2, o.y + c.Height / 2};
    }
    void clickAt(rt::Point p) {
        form.mouseDown(rt::MouseButton::Left, 0, p);
        form.mouseUp(rt::MouseButton::Left, 0, p);
    }
    void click(const rt::Control& c) { clickAt(middleOf(c)); }
    void clickCell(int i) { click(w.Img(i)); }

    // The state right after start, whatever came before.
    void restart() {
        w.Form_Load();
        w.lbl1.Caption = "0";
        w.lbl2.Caption = "0";
        w.cmd1.Enabled = false;
        w.Timer2.Enabled = false;
    }
    // Plays the game to its end, the player always taking the first empty cell.
    void playOut() {
        for (int guard = 0; guard < 20 && !w.cmd1.Enabled; ++guard) {
            if (w.rules().PlayerTurn) {
                int i = 0;
                while (w.Img(i).Tag != "0") ++i;
                clickCell(i);
            }
            runFor(1000);
        }
        ASSERT_TRUE(w.cmd1.Enabled);
    }

    // Writes the board as nine codes ("120/000/000"), pictures to match.
    void setBoard(const std::string& board) {
        int i = 0;
        for (char c : board) {
            if (c == '/') continue;
            w.Img(i).Tag = std::string(1, c);
            w.Img(i).Picture = c == '1'   ? w.imgComp.Picture
                               : c == '2' ? w.imgPiop.Picture
                                          : rt::Picture();
            ++i;
        }
    }
    std::string board() const {
        std::string s;
        for (int i = 0; i < 9; ++i) s += (i && i % 3 == 0 ? "/" : "") + w.Img(i).Tag;
        return s;
    }
    int marks(char code) const {
        const std::string b = board();
        return static_cast<int>(std::count(b.begin(), b.end(), code));
    }
    // Everything the game's state is made of, in one line.
    std::string game() {
        return board() + " | " + w.lblStatus.Caption + " | turn " +
               (w.rules().PlayerTurn ? "yes" : "no") + " | timer " +
               (w.Timer2.Enabled ? "on" : "off") + " | new " + (w.cmd1.Enabled ? "on" : "off") +
               " | " + w.lbl1.Caption + ":" + w.lbl2.Caption;
    }

    rt::ManualClock clock;
    RecordingStarter starter;
    kelvoru::frmKelvoru w{clock, starter, [] { return 36000.5f; }};
    rt::Form& form = w.form();
};
