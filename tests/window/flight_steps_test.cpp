// The about screen's step table, row by row: the first tick of each flight and the fly-out's end.
#include <array>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "window_fixture.h"

namespace {

constexpr double Tick = 15;  // the 1 ms interval raised to the timer floor

enum Prop { Left, Top, Width, Height };
constexpr std::array<const char*, 4> PropName = {"Left", "Top", "Width", "Height"};

struct Row {
    int n;
    const char* control;  // as the form's design names it: "lbl1", "Img(3)"
    Prop prop;
    float out, back;
};

// Typed out again from the flight's step table, back steps included: they are not
// derived from the out steps here, so a wrong back step cannot hide behind a right one.
constexpr Row Steps[] = {
    {1, "imgPiop", Top, +100, -100},     {2, "imgComp", Left, -150, +150},
    {3, "lblStatus", Left, +50, -50},    {4, "lblStatus", Top, -100, +100},
    {5, "Image2", Top, +50, -50},        {6, "Image2", Left, -50, +50},
    {7, "Img(0)", Top, -20, +20},        {8, "Img(0)", Left, -20, +20},
    {9, "Img(1)", Top, -30, +30},        {10, "Img(2)", Top, +60, -60},
    {11, "Img(2)", Left, +60, -60},      {12, "Img(3)", Top, +70, -70},
    {13, "Img(3)", Left, +40, -40},      {14, "Img(4)", Top, +60, -60},
    {15, "Img(4)", Left, -90, +90},      {16, "Img(5)", Top, +70, -70},
    {17, "Img(5)", Left, +70, -70},      {18, "Img(6)", Top, -40, +40},
    {19, "Img(6)", Left, -20, +20},      {20, "Img(7)", Top, -30, +30},
    {21, "Img(7)", Left, +80, -80},      {22, "Img(8)", Top, +40, -40},
    {23, "Img(8)", Left, -90, +90},      {24, "lbl2", Left, -70, +70},
    {25, "lbl2", Top, +50, -50},         {26, "lbl1", Left, +60, -60},
    {27, "lbl1", Top, -30, +30},         {28, "lblNPiop", Left, +50, -50},
    {29, "lblNComp", Top, +70, -70},     {30, "cmd1", Left, -30, +30},
    {31, "Label1", Top, -23, +23},       {32, "Label1", Left, -5, +5},
    {33, "imgGeneral", Left, -13, +13},  {34, "imgGeneral", Height, +10, -10},
    {35, "imgGeneral", Width, +10, -10},
};

// The controls that never move in a flight; the check of everything outside the
// table relies on finding them all.
const std::set<std::string> Still = {
    "picMenu", "lblVer",   "Image1",  "picCmdClose", "picCmdMin", "pic2",
    "Clos",    "GameName", "From",    "Tex",         "Olm",       "Url",
    "Back",    "imgG(0)",  "imgG(1)", "imgG(2)",     "imgG(3)",
};

using Place = std::array<float, 4>;  // indexed by Prop
using Places = std::map<std::string, Place>;

std::string describe(const Row& r) {
    return "row " + std::to_string(r.n) + ": " + r.control + "." + PropName[r.prop];
}

struct Flight {
    const char* name;
    bool back;  // false: the fly-out from the design; true: the fly-back from the about screen
    friend std::ostream& operator<<(std::ostream& os, const Flight& f) { return os << f.name; }
};

class FlightSteps : public WindowFixture {
protected:
    // Every control's place and size, by its name in the form's design.
    Places places() const {
        Places all;
        auto walk = [&all](const rt::Container& box, auto& self) -> void {
            for (rt::Control* c : box.children()) {
                const std::string key =
                    c->Index() < 0 ? c->name() : c->name() + "(" + std::to_string(c->Index()) + ")";
                all[key] = {c->Left, c->Top, c->Width, c->Height};
                if (auto* inner = dynamic_cast<rt::PictureBox*>(c)) self(*inner, self);
            }
        };
        walk(form, walk);
        return all;
    }
    static float at(const Places& p, const Row& r) {
        auto it = p.find(r.control);
        EXPECT_TRUE(it != p.end()) << describe(r) << ": no such control on the form";
        return it == p.end() ? 0 : it->second[r.prop];
    }
    void flyOut() {
        click(w.Label1);
        runFor(100 * Tick);
        ASSERT_FALSE(w.Timer3.Enabled);
    }
};

class FlightStepTable : public FlightSteps, public ::testing::WithParamInterface<Flight> {};

TEST_P(FlightStepTable, TheFirstTickMovesEveryRowByOneStepAndNothingElse) {
    const bool back = GetParam().back;
    if (back) flyOut();
    const Places before = places();  // the design, or the about screen's places
    click(back ? static_cast<rt::Control&>(w.Back) : w.Label1);
    runFor(Tick);
    ASSERT_TRUE(back ? w.Timer4.Enabled : w.Timer3.Enabled);  // one tick, mid-flight
    const Places after = places();

    std::set<std::pair<std::string, int>> inTable;
    for (const Row& r : Steps) {
        inTable.insert({r.control, r.prop});
        EXPECT_EQ(at(after, r), at(before, r) + (back ? r.back : r.out)) << describe(r);
    }

    for (const std::string& name : Still) EXPECT_TRUE(after.contains(name)) << name;
    for (const auto& [name, place] : after) {
        for (int p = Left; p <= Height; ++p) {
            if (inTable.contains({name, p})) continue;
            EXPECT_EQ(place[p], before.at(name)[p])
                << name << "." << PropName[p] << " is in no row of the table";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Flights, FlightStepTable,
                         ::testing::Values(Flight{"Out", false}, Flight{"Back", true}),
                         [](const ::testing::TestParamInfo<Flight>& info) {
                             return std::string(info.param.name);
                         });

// The about screen stands a hundred out steps from the design, on every row: the
// fly-back's first tick above starts from there.
TEST_F(FlightSteps, TheFlyOutEndsAHundredOutStepsFromTheDesign) {
    const Places design = places();
    flyOut();
    const Places shown = places();
    for (const Row& r : Steps) EXPECT_EQ(at(shown, r), at(design, r) + 100 * r.out) << describe(r);
}

}  // namespace
