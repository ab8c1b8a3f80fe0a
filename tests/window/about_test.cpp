// Tests of the about screen: the flights, the blocker, the address and the face meanwhile.
#include <algorithm>
#include <map>
#include <set>

#include "window_fixture.h"

namespace {

// A whole flight is a hundred of these, 1500 ms, so 100 * Tick ends one exactly and 99 * Tick
// stops one step short.
constexpr double Tick = 15;  // the 1 ms interval raised to the timer floor

class AboutTest : public WindowFixture {
protected:
    // Equality covers all four floats exactly. That lets two maps of places be compared whole,
    // since the positions and steps are whole twips and add up without rounding.
    struct Rect {
        float left, top, width, height;
        friend bool operator==(const Rect&, const Rect&) = default;
    };
    // Every control's place and size, by name and index.
    std::map<std::string, Rect> places() const {
        std::map<std::string, Rect> all;
        // The lambda gets itself as a parameter because it cannot name itself to recurse. The
        // index in the key keeps the elements of a control array apart: without it the nine Img
        // cells would overwrite one another in the map.
        auto walk = [&all](const rt::Container& box, auto& self) -> void {
            for (rt::Control* c : box.children()) {
                all[c->name() + std::to_string(c->Index())] = {c->Left, c->Top, c->Width,
                                                               c->Height};
                // Picture boxes are the containers here. Without this descent the map would hold
                // the form's direct children and miss the cells and labels inside pic2.
                if (auto* inner = dynamic_cast<rt::PictureBox*>(c)) self(*inner, self);
            }
        };
        walk(form, walk);
        return all;
    }
    // Clos is left out on purpose: it is up during both flights, while these six must be hidden.
    // The count has to match the six in allShown and allHidden below.
    std::vector<bool> aboutLabelsShown() const {
        return {w.GameName.Visible, w.From.Visible, w.Tex.Visible,
                w.Olm.Visible,      w.Url.Visible,  w.Back.Visible};
    }
    // Expects the controls at their design places and ends with the about screen up and Timer3
    // stopped.
    void flyOut() {
        click(w.Label1);
        runFor(100 * Tick);
    }
    void flyBack() {
        click(w.Back);
        runFor(100 * Tick);
    }
    // The parentheses choose the constructor that takes a count and a value; braces would ask for
    // a list of elements.
    const std::vector<bool> allShown = std::vector<bool>(6, true);
    const std::vector<bool> allHidden = std::vector<bool>(6, false);
};

// The figures follow from the step per tick. Img(0) goes 20 left each time: 840 to 820 after one
// tick, and 840 - 100 * 20 = -1160 after the last. Img(8) goes 90 left from 2220, so it ends at
// 2220 - 9000 = -6780.
TEST_F(AboutTest, TheFlyOutMovesEachControlByItsStepsForAHundredTicks) {
    click(w.Label1);
    EXPECT_TRUE(w.Clos.Visible);
    EXPECT_EQ(w.Img(0).Left, 840);  // nothing moves before the first tick
    runFor(Tick);
    EXPECT_EQ(w.Img(0).Left, 820);
    EXPECT_EQ(w.Img(0).Top, 700);
    EXPECT_EQ(w.Img(8).Left, 2130);
    EXPECT_EQ(w.Img(8).Top, 2200);

    // 1 + 98 ticks leave the flight one short: the labels must wait for the very last tick, not
    // merely for the controls to be nearly there.
    runFor(98 * Tick);
    EXPECT_EQ(aboutLabelsShown(), allHidden);
    EXPECT_TRUE(w.Timer3.Enabled);

    runFor(Tick);
    EXPECT_FALSE(w.Timer3.Enabled);
    EXPECT_EQ(aboutLabelsShown(), allShown);
    EXPECT_EQ(w.Label1.Left, 2380);
    EXPECT_EQ(w.Label1.Top, 340);
    EXPECT_EQ(w.imgGeneral.Left, 230);
    EXPECT_EQ(w.imgGeneral.Top, 120);
    EXPECT_EQ(w.imgGeneral.Width, 1480);
    EXPECT_EQ(w.imgGeneral.Height, 1480);
    EXPECT_EQ(w.Img(0).Left, -1160);
    EXPECT_EQ(w.Img(0).Top, -1280);
    EXPECT_EQ(w.Img(8).Left, -6780);
    EXPECT_EQ(w.Img(8).Top, 6160);
    EXPECT_EQ(w.imgPiop.Top, 10240);
    EXPECT_EQ(w.imgComp.Left, -12030);

    runFor(50 * Tick);  // and it stays there
    EXPECT_EQ(w.Img(0).Left, -1160);
}

// Three cycles make a step back that does not exactly undo its step out show up as a drift from
// the design.
TEST_F(AboutTest, BackHidesTheLabelsAtOnceAndEveryCycleEndsAtTheDesign) {
    const auto design = places();
    for (int cycle = 1; cycle <= 3; ++cycle) {
        SCOPED_TRACE(cycle);
        flyOut();
        // Back is clicked directly instead of through flyBack, so that the state before the first
        // tick can be seen: the labels are gone while Img(0) still stands at its far end.
        click(w.Back);
        EXPECT_EQ(aboutLabelsShown(), allHidden);
        EXPECT_TRUE(w.Clos.Visible);
        EXPECT_EQ(w.Img(0).Left, -1160);
        runFor(99 * Tick);
        EXPECT_TRUE(w.Clos.Visible);
        runFor(Tick);
        EXPECT_FALSE(w.Clos.Visible);
        EXPECT_FALSE(w.Timer4.Enabled);
        EXPECT_EQ(places(), design);
    }
    // Clos would swallow this click if it were still up. The 2 in the board is the player's mark.
    clickCell(0);  // the board takes clicks again
    EXPECT_EQ(board(), "200/000/000");
}

TEST_F(AboutTest, OnlyTheAddressAndBackRespondWhileTheBlockerIsUp) {
    // A finished game, so that "New" would respond if it got the click.
    setBoard("220/110/000");
    // The third 2 completes the top row, and the tick a second later scores it and enables "New".
    // A click that reached "New" from here on would clear the board and so change game().
    clickCell(2);
    runFor(1000);
    const std::string before = game();
    const float left = form.Left;

    // Run once in each stage. The cells are aimed at afresh on every call because they move
    // between stages, while "New" and "About" are tried both at their design places and as they
    // stand now.
    auto tryEverything = [&] {
        for (int i = 0; i < 9; ++i) clickAt(middleOf(w.Img(i)));
        clickAt({15 + 400, 255 + 2800});   // "New" at its design place
        clickAt({15 + 3000, 255 + 2700});  // "About" at its design place
        click(w.cmd1);
        click(w.Label1);
        // The bare background, and the play area's left border outside the blocker.
        for (rt::Point from : {rt::Point{15 + 3000, 255 + 2000}, rt::Point{5, 255 + 2000}}) {
            // If either press started a drag, the window would move by 300, which the check of
            // form.Left at the end catches.
            form.mouseDown(rt::MouseButton::Left, 0, from);
            form.mouseMove(0, {from.x + 300, from.y + 150});
            form.mouseUp(rt::MouseButton::Left, 0, {from.x + 300, from.y + 150});
        }
    };
    click(w.Label1);
    runFor(10 * Tick);
    tryEverything();  // flying out
    // 10 + 90 ticks make the full flight, so the labels are up now only if the clicks in between
    // did not delay it.
    runFor(90 * Tick);
    EXPECT_EQ(aboutLabelsShown(), allShown);
    tryEverything();  // the about screen
    // Timer3 running again would mean that a click on Label1 got through and started a second
    // flight.
    EXPECT_FALSE(w.Timer3.Enabled);
    click(w.Back);
    runFor(10 * Tick);
    tryEverything();  // flying back
    EXPECT_TRUE(w.Timer4.Enabled);
    EXPECT_EQ(game(), before);
    EXPECT_EQ(form.Left, left);
    EXPECT_TRUE(starter.started.empty());

    // The strip still drags.
    form.mouseDown(rt::MouseButton::Left, 0, {2000, 100});
    // The strip lies outside pic2, which holds the blocker, so a press at height 100 still reaches
    // it.
    form.mouseMove(0, {2300, 100});
    form.mouseUp(rt::MouseButton::Left, 0, {2300, 100});
    EXPECT_EQ(form.Left, left + 300);
}

TEST_F(AboutTest, TheAddressIsHandedToTheCommandStarterOnEveryClick) {
    flyOut();
    const auto shown = places();
    click(w.Url);
    click(w.Url);
    const std::string expected = std::string("start ") + kelvoru::frmKelvoru::MakerAddress;
    EXPECT_EQ(starter.started, (std::vector<std::string>{expected, expected}));
    // One entry for each click: the second is neither dropped nor merged with the first.
    EXPECT_EQ(starter.styles, (std::vector<int>{0, 0}));
    EXPECT_EQ(aboutLabelsShown(), allShown);
    EXPECT_EQ(places(), shown);
    EXPECT_TRUE(std::string(kelvoru::frmKelvoru::MakerAddress).starts_with("https://"));
}

// The computer moves 1000 ms after the player, and the flight takes 1500 ms, so the move falls in
// mid-flight with Timer3 still running.
TEST_F(AboutTest, APendingComputerMoveIsMadeDuringTheFlight) {
    clickCell(4);
    click(w.Label1);
    runFor(1000);
    EXPECT_TRUE(w.Timer3.Enabled);
    EXPECT_EQ(marks('1'), 1);
    EXPECT_EQ(w.lblStatus.Caption, "Ваш ход");
}

TEST_F(AboutTest, TheFaceKeepsChangingAtItsEnlargedSize) {
    w.random().Randomize(3);
    flyOut();
    std::set<const void*> faces;
    // Each round of 4000 ms takes in one change of the face. The pictures are told apart by
    // identity, and the fixed seed makes the run repeatable.
    for (int i = 0; i < 20; ++i) {
        runFor(4000);
        faces.insert(w.imgGeneral.Picture.identity());
    }
    EXPECT_GT(faces.size(), 1u);
    // A new picture must not bring the control back to its own size: 480 + 100 * 10 = 1480 holds
    // until the fly-back.
    EXPECT_EQ(w.imgGeneral.Width, 1480);
    flyBack();
    EXPECT_EQ(w.imgGeneral.Width, 480);
}

}  // namespace
