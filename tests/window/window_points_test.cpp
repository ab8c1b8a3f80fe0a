// The table of the window's points the scenarios click: each point reaches its control
// through the form's own hit test, and a control moved in the design moves its point.
#include "tools/window_points/window_points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window_fixture.h"

namespace {

using kelvoru::points::windowPoints;

const char* const Clicked[] = {"Img(0)", "Img(1)",      "Img(2)",    "Img(3)", "Img(4)", "Img(5)",
                               "Img(6)", "Img(7)",      "Img(8)",    "cmd1",   "Label1", "Url",
                               "Back",   "picCmdClose", "picCmdMin", "lblVer"};

class WindowPoints : public WindowFixture {};

TEST_F(WindowPoints, EachPointClickedReachesItsControl) {
    const auto table = windowPoints(kelvoru::design::form(), kelvoru::design::controls(),
                                    kelvoru::design::timers());
    form.setPixelGeometry(rt::PixelGeometry::atScale(1));
    // The about screen's labels and "New" as the scenarios meet them: shown and live.
    for (rt::Control* c : {static_cast<rt::Control*>(&w.Url), static_cast<rt::Control*>(&w.Back),
                           static_cast<rt::Control*>(&w.cmd1)}) {
        c->Visible = true;
        c->Enabled = true;
    }
    auto reached = [this](int x, int y) -> std::string {
        const rt::Control* got = form.controlAt(
            {(static_cast<float>(x) + 0.5f) * 15, (static_cast<float>(y) + 0.5f) * 15});
        if (!got) return "";
        return got->Index() < 0 ? got->name()
                                : got->name() + "(" + std::to_string(got->Index()) + ")";
    };
    for (const char* name : Clicked) {
        EXPECT_EQ(reached(table[name].middleX(), table[name].middleY()), name);
    }
    // The spots reach their boxes (the strip and the play area bare there) and the title.
    ASSERT_EQ(table.spots.size(), 3u);
    EXPECT_EQ(reached(table.spots[0].x, table.spots[0].y), "picMenu");
    EXPECT_EQ(reached(table.spots[1].x, table.spots[1].y), "pic2");
    EXPECT_EQ(reached(table.spots[2].x, table.spots[2].y), "lblVer");
    EXPECT_EQ(table.width * 15, form.Width);
    EXPECT_EQ(table.height * 15, form.Height);
}

TEST(WindowPointsTable, TimingsAreTheDesignsTimers) {
    const auto t = windowPoints(kelvoru::design::form(), kelvoru::design::controls(),
                                kelvoru::design::timers())
                       .timings;
    EXPECT_EQ(t.answerMs, 1000);
    EXPECT_EQ(t.facePeriodMs, 4000);
    EXPECT_EQ(t.flightMs, kelvoru::frmKelvoru::FlightTicks);
}

// The generator run on a design with cell 0 moved 10 pixels right and 20 down: its
// point, in the shell's table too, follows; the other cells stay.
TEST(WindowPointsTable, ACellMovedInTheDesignMovesItsPoint) {
    std::vector<kelvoru::design::ControlRow> rows(kelvoru::design::controls().begin(),
                                                  kelvoru::design::controls().end());
    const auto before = windowPoints(kelvoru::design::form(), rows, kelvoru::design::timers());
    std::size_t cell0 = 0;
    while (before.controls.at(cell0).name != "Img(0)") ++cell0;
    auto& place = std::get<kelvoru::design::ImageRow>(rows[cell0]).place;
    place.left += 150;
    place.top += 300;

    const auto after = windowPoints(kelvoru::design::form(), rows, kelvoru::design::timers());
    EXPECT_EQ(after["Img(0)"].middleX(), before["Img(0)"].middleX() + 10);
    EXPECT_EQ(after["Img(0)"].middleY(), before["Img(0)"].middleY() + 20);
    EXPECT_EQ(after["Img(4)"].middleX(), before["Img(4)"].middleX());
    const std::string moved = "WINDOW_POINT_Img_0=\"" +
                              std::to_string(before["Img(0)"].middleX() + 10) + " " +
                              std::to_string(before["Img(0)"].middleY() + 20) + "\"\n";
    EXPECT_NE(asShell(after).find(moved), std::string::npos) << asShell(after);
    EXPECT_EQ(asShell(before).find(moved), std::string::npos);
}

}  // namespace
