// Tests of the window's design: its start state, the board's geometry and where a press lands.
#include "window_fixture.h"

namespace {

using DesignTest = WindowFixture;

TEST_F(DesignTest, StartsReadyForThePlayersFirstMove) {
    EXPECT_EQ(game(), "000/000/000 | Ваш ход | turn yes | timer off | new off | 0:0");
    EXPECT_TRUE(w.rules().PlayerStarted);
    EXPECT_EQ(form.Caption, "Kelvoru");
    EXPECT_EQ(form.Width, 3690);
    EXPECT_EQ(form.Height, 3720);
    EXPECT_FALSE(form.Icon.empty());
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(w.Img(i).Picture.empty());
    for (rt::Control* c :
         std::vector<rt::Control*>{&w.GameName, &w.From, &w.Tex, &w.Olm, &w.Url, &w.Back, &w.Clos,
                                   &w.imgG(0), &w.imgG(1), &w.imgG(2), &w.imgG(3)}) {
        EXPECT_FALSE(c->Visible) << c->name();
    }
    EXPECT_TRUE(w.Timer1.Enabled);
    EXPECT_FALSE(w.Timer3.Enabled);
    EXPECT_FALSE(w.Timer4.Enabled);
    EXPECT_EQ(w.imgGeneral.Picture, w.imgG(0).Picture);
    EXPECT_EQ(w.Image1.Picture, w.imgG(0).Picture);
    EXPECT_EQ(w.Url.Caption, kelvoru::frmKelvoru::MakerAddress);
}

// Every control the window names is placed by the design table, in its container, once.
TEST_F(DesignTest, EveryControlIsInItsContainerInStackingOrder) {
    auto names = [](const rt::Container& box) {
        std::vector<std::string> all;
        for (const rt::Control* c : box.children()) {
            all.push_back(c->Index() < 0 ? c->name()
                                         : c->name() + "(" + std::to_string(c->Index()) + ")");
        }
        return all;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(form), (Names{"picMenu", "pic2", "imgG(0)", "imgG(1)", "imgG(2)", "imgG(3)"}));
    EXPECT_EQ(names(w.picMenu), (Names{"lblVer", "Image1", "picCmdClose", "picCmdMin"}));
    EXPECT_EQ(
        names(w.pic2),
        (Names{"Url",      "Back",     "Clos",       "From",   "Olm",       "Img(8)",  "Img(7)",
               "Img(6)",   "Img(5)",   "Img(4)",     "Img(3)", "Img(2)",    "Img(1)",  "Img(0)",
               "Tex",      "GameName", "cmd1",       "Label1", "lblStatus", "imgPiop", "imgComp",
               "lblNPiop", "lblNComp", "imgGeneral", "lbl1",   "lbl2",      "Image2"}));
}

// 150 twips between columns, 180 between rows; the frame keeps 90 above and 105 below.
TEST_F(DesignTest, TheBoardSitsInsideItsFrame) {
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.Img(i).Left, 840 + 690 * (i % 3));
        EXPECT_EQ(w.Img(i).Top, 720 + 720 * (i / 3));
        EXPECT_EQ(w.Img(i).Width, 540);
        EXPECT_EQ(w.Img(i).Height, 540);
    }
    EXPECT_EQ(w.Img(0).Left - w.Image2.Left, 90);
    EXPECT_EQ(w.Img(0).Top - w.Image2.Top, 90);
    EXPECT_EQ(w.Image2.Left + w.Image2.Width - (w.Img(2).Left + 540), 90);
    EXPECT_EQ(w.Image2.Top + w.Image2.Height - (w.Img(8).Top + 540), 105);
}

// Where a press lands, in form twips: pic2's inner area starts at (15, 255).
TEST_F(DesignTest, ThePressLandsOnTheTopmostControl) {
    struct Case {
        rt::Point at;
        const char* receiver;
    } cases[] = {
        {{100, 230}, "picMenu"},
        {{100, 100}, "Image1"},  // the title icon
        {{300, 100}, "lblVer"},
        {{3400, 100}, "picCmdClose"},
        {{3130, 100}, "picCmdMin"},
        {{15 + 1450, 255 + 900}, "Image2"},  // the frame between two cells
        {{15 + 860, 255 + 740}, "Img"},      // inside cell 0's border
        {{15 + 200, 255 + 300}, "imgPiop"},
        {{15 + 1600, 255 + 200}, "imgGeneral"},
        {{15 + 2950, 255 + 2700}, "Label1"},
        {{15 + 300, 255 + 2700}, "pic2"},   // "New" is disabled: what lies beneath takes it
        {{15 + 3000, 255 + 2000}, "pic2"},  // bare background
        // Borders reach no control: the strip's bottom line, which lies over the
        // top of the play area, and the play area's left line.
        {{100, 247}, ""},
        {{5, 2000}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        const rt::Control* got = form.controlAt(c.at);
        EXPECT_EQ(got ? got->name() : "", c.receiver);
    }
}

// The colours the window takes from the desktop, named as system colours so that a host
// with colours of its own draws them in its own: every other colour is the control's.
TEST_F(DesignTest, TheDesktopsColoursAreNamedAsSystemColours) {
    namespace Sys = rt::SystemColor;
    struct Case {
        const char* what;
        rt::Color color, named;
    } cases[] = {
        {"the play area", w.pic2.BackColor, Sys::Window},
        {"the player's name", w.lblNPiop.ForeColor, Sys::WindowText},
        {"the computer's name", w.lblNComp.ForeColor, Sys::WindowText},
        {"the player's score", w.lbl1.ForeColor, Sys::ButtonText},
        {"the computer's score", w.lbl2.ForeColor, Sys::ButtonText},
        {"the status line", w.lblStatus.ForeColor, Sys::ButtonText},
        {"the title strip", w.picMenu.BackColor, {128, 128, 128}},
        {"the title", w.lblVer.ForeColor, {0, 255, 0}},
        {"About", w.Label1.ForeColor, {0, 255, 0}},
        {"the address", w.Url.ForeColor, {128, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.color == c.named);
    }
}

TEST_F(DesignTest, ClicksOnTheFrameDoNothing) {
    clickAt({15 + 1450, 255 + 900});
    clickAt({15 + 760, 255 + 650});
    EXPECT_EQ(game(), "000/000/000 | Ваш ход | turn yes | timer off | new off | 0:0");
}

}  // namespace
