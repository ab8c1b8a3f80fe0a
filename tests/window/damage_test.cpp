// What a change of the game draws again: only the rectangle of the control it changed.
#include <gtest/gtest.h>

#include <functional>

#include "runtime/docking.h"
#include "runtime/draw_list.h"
#include "window_fixture.h"

namespace {

// insideOf is public because the lambdas in the table call it through a DamageTest&, which
// protected access from the derived test class would not allow.
class DamageTest : public WindowFixture {
public:
    // The pixels inside a control's border, on the window.
    rt::PixelRect insideOf(const rt::Control& c, rt::Border border) const {
        const rt::Point o = form.origin(c);
        return rt::pixelRect(o.x, o.y, c.Width, c.Height).inset(rt::borderPixels(border));
    }
};

TEST_F(DamageTest, AFaceACellMarkAndAStatusLineEachDamageOnlyTheirOwnRectangle) {
    // Docking comes first so that the draw lists and the expected rectangles come from the same
    // settled layout.
    rt::applyDocking(form);
    struct Case {
        const char* what;
        std::function<void(DamageTest&)> change;
        std::function<rt::PixelRect(DamageTest&)> damaged;
    } cases[] = {
        {"a face change",
         [](DamageTest& t) {
             // Picks whichever of two faces is not showing, since assigning the same picture again
             // would leave nothing to damage.
             t.w.imgGeneral.Picture = t.w.imgGeneral.Picture == t.w.imgG(2).Picture
                                          ? t.w.imgG(3).Picture
                                          : t.w.imgG(2).Picture;
         },
         [](DamageTest& t) { return t.insideOf(t.w.imgGeneral, t.w.imgGeneral.BorderStyle); }},
        {"a cell mark", [](DamageTest& t) { t.w.Img(4).Picture = t.w.imgPiop.Picture; },
         [](DamageTest& t) { return t.insideOf(t.w.Img(4), t.w.Img(4).BorderStyle); }},
        {"a status change", [](DamageTest& t) { t.w.lblStatus.Caption = "Ничья"; },
         [](DamageTest& t) { return t.insideOf(t.w.lblStatus, t.w.lblStatus.BorderStyle); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken afresh for each case: the changes pile up on one form, and an older list would
        // count the earlier ones as damage too.
        const rt::DrawList before = rt::drawList(form);
        c.change(*this);
        // The list must hold exactly one rectangle, so an extra or a larger one fails.
        EXPECT_EQ(rt::damage(before, rt::drawList(form)),
                  (std::vector<rt::PixelRect>{c.damaged(*this)}));
    }
}

}  // namespace
