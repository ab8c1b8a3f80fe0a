// A press on a pixel drawn as part of a control reaches that control, at every scale:
// the first and last drawn row and column of each pressable part, through the midend
// as a host's pointer event comes, and the pixels just outside.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/host.h"
#include "support/recording_host.h"
#include "window_fixture.h"

namespace {

constexpr double Scales[] = {1, 1.25, 1.5, 1.75, 2, 2.5};

// The first and last column and row drawn of a control's pressable part (a picture
// box's inside its border), in the window's pixels: each edge of the design's twips
// rounded to the nearest pixel at 15 / S twips per pixel, borders whole lines, cut to the
// container's inside.
struct Drawn {
    int firstX, firstY, lastX, lastY;
};
struct Row {
    const char* control;
    Drawn at[std::size(Scales)];
};
// clang-format off
const Row Rows[] = {
    // 1                   1.25                 1.5                  1.75                 2                    2.5
    {"picMenu",     {{1, 1, 244, 15},     {1, 1, 306, 19},     {2, 2, 366, 23},     {2, 2, 428, 27},     {2, 2, 489, 31},     {3, 3, 611, 39}}},
    {"lblVer",      {{17, 1, 59, 15},     {21, 1, 74, 19},     {26, 2, 89, 23},     {30, 2, 104, 27},    {34, 2, 119, 31},    {43, 3, 149, 39}}},
    {"picCmdMin",   {{207, 3, 219, 13},   {259, 4, 274, 17},   {311, 5, 329, 20},   {362, 5, 384, 24},   {414, 6, 439, 27},   {518, 8, 549, 34}}},
    {"picCmdClose", {{225, 3, 237, 13},   {281, 4, 297, 17},   {338, 5, 356, 20},   {394, 5, 416, 24},   {450, 6, 475, 27},   {563, 8, 594, 34}}},
    {"pic2",        {{1, 17, 245, 247},   {1, 21, 307, 309},   {2, 26, 368, 371},   {2, 30, 430, 433},   {2, 34, 491, 495},   {3, 43, 614, 619}}},
    {"Label1",      {{193, 193, 241, 217}, {241, 241, 302, 272}, {290, 290, 362, 326}, {338, 338, 423, 381}, {386, 386, 483, 435}, {483, 483, 604, 544}}},
    {"Img(0)",      {{57, 65, 92, 100},   {71, 81, 115, 125},  {86, 98, 139, 151},  {100, 114, 162, 176}, {114, 130, 185, 201}, {143, 163, 232, 252}}},
    {"Img(1)",      {{103, 65, 138, 100}, {129, 81, 173, 125}, {155, 98, 208, 151}, {180, 114, 242, 176}, {206, 130, 277, 201}, {258, 163, 347, 252}}},
    {"Img(2)",      {{149, 65, 184, 100}, {186, 81, 230, 125}, {224, 98, 277, 151}, {261, 114, 323, 176}, {298, 130, 369, 201}, {373, 163, 462, 252}}},
    {"Img(3)",      {{57, 113, 92, 148},  {71, 141, 115, 185}, {86, 170, 139, 223}, {100, 198, 162, 260}, {114, 226, 185, 297}, {143, 283, 232, 372}}},
    {"Img(4)",      {{103, 113, 138, 148}, {129, 141, 173, 185}, {155, 170, 208, 223}, {180, 198, 242, 260}, {206, 226, 277, 297}, {258, 283, 347, 372}}},
    {"Img(5)",      {{149, 113, 184, 148}, {186, 141, 230, 185}, {224, 170, 277, 223}, {261, 198, 323, 260}, {298, 226, 369, 297}, {373, 283, 462, 372}}},
    {"Img(6)",      {{57, 161, 92, 196},  {71, 201, 115, 245}, {86, 242, 139, 295}, {100, 282, 162, 344}, {114, 322, 185, 393}, {143, 403, 232, 492}}},
    {"Img(7)",      {{103, 161, 138, 196}, {129, 201, 173, 245}, {155, 242, 208, 295}, {180, 282, 242, 344}, {206, 322, 277, 393}, {258, 403, 347, 492}}},
    {"Img(8)",      {{149, 161, 184, 196}, {186, 201, 230, 245}, {224, 242, 277, 295}, {261, 282, 323, 344}, {298, 322, 369, 393}, {373, 403, 462, 492}}},
};
// clang-format on

class DrawnPixelsHit : public WindowFixture {
public:
    static constexpr rt::PixelPoint Place{300, 200};

    rt::Control& named(const std::string& name) {
        for (rt::Control* c : all()) {
            const std::string full =
                c->Index() < 0 ? c->name() : c->name() + "(" + std::to_string(c->Index()) + ")";
            if (full == name) return *c;
        }
        ADD_FAILURE() << "no control " << name;
        return w.pic2;
    }
    // Every control of the window, boxes' controls too.
    std::vector<rt::Control*> all() const {
        std::vector<rt::Control*> found;
        for (const rt::Container* box : {static_cast<const rt::Container*>(&form),
                                         static_cast<const rt::Container*>(&w.picMenu),
                                         static_cast<const rt::Container*>(&w.pic2)}) {
            found.insert(found.end(), box->children().begin(), box->children().end());
        }
        return found;
    }
    // Only `c` and the boxes it is in show: nothing else covers it, and a press just
    // outside it lands on its box.
    void showOnly(const rt::Control& c) {
        shown.clear();
        for (rt::Control* other : all()) shown.push_back(other->Visible);
        for (rt::Control* other : all()) {
            other->Visible = other == &c || other == &w.picMenu || other == &w.pic2;
        }
        if (&c == &w.picMenu) w.pic2.Visible = false;
        if (&c == &w.pic2) w.picMenu.Visible = false;
    }
    void showAsBefore() {
        const std::vector<rt::Control*> controls = all();
        for (std::size_t i = 0; i < controls.size(); ++i) controls[i]->Visible = shown[i];
    }
    // What a press at (x, y) of the window, as a host reports it, reaches.
    const rt::Control* pressed(rt::Midend& midend, int x, int y) {
        midend.press(rt::MouseButton::Left, 0, {{Place.x + x, Place.y + y}, Place});
        const rt::Control* got = form.pressedControl();
        midend.captureLost();
        return got;
    }

    std::vector<bool> shown;
};

TEST_F(DrawnPixelsHit, TheFirstAndLastDrawnPixelsOfEveryControlHitItAndThoseOutsideDoNot) {
    for (std::size_t s = 0; s < std::size(Scales); ++s) {
        testsupport::RecordingHost host;
        rt::Midend midend(form, host, rt::PixelGeometry::atScale(Scales[s]));
        ASSERT_FALSE(midend.start(Place));
        for (const Row& row : Rows) {
            SCOPED_TRACE(testing::Message() << row.control << " at scale " << Scales[s]);
            rt::Control& c = named(row.control);
            showOnly(c);
            const Drawn d = row.at[s];
            // The table is what the window draws: one command covers exactly it.
            const rt::PixelRect rect{d.firstX, d.firstY, d.lastX - d.firstX + 1,
                                     d.lastY - d.firstY + 1};
            const rt::DrawList list = rt::drawList(form, midend.geometry());
            EXPECT_TRUE(
                std::any_of(list.begin(), list.end(),
                            [&](const rt::DrawCommand& cmd) { return bounds(cmd) == rect; }))
                << "nothing is drawn over " << d.firstX << "," << d.firstY << " to " << d.lastX
                << "," << d.lastY;
            const int midX = (d.firstX + d.lastX) / 2, midY = (d.firstY + d.lastY) / 2;
            struct Probe {
                const char* where;
                int x, y;
                bool hits;
            } probes[] = {
                {"first column", d.firstX, midY, true},
                {"last column", d.lastX, midY, true},
                {"first row", midX, d.firstY, true},
                {"last row", midX, d.lastY, true},
                {"left of it", d.firstX - 1, midY, false},
                {"right of it", d.lastX + 1, midY, false},
                {"above it", midX, d.firstY - 1, false},
                {"below it", midX, d.lastY + 1, false},
            };
            for (const Probe& p : probes) {
                EXPECT_EQ(pressed(midend, p.x, p.y) == &c, p.hits)
                    << p.where << ": " << p.x << "," << p.y;
            }
            showAsBefore();
        }
    }
}

}  // namespace
