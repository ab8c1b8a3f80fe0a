// The about screen: the play area flies apart, the about labels show, and it all flies home.
#include "window/control_ref.h"
#include "window/frmKelvoru.h"

namespace kelvoru {

namespace {

using F = frmKelvoru;

// One move of a flight: a property of a control and its step per tick out;
// the step back is its negative.
struct Step {
    ControlRef control;
    float rt::Control::*property;
    float out;
};

constexpr float rt::Control::*Left = &rt::Control::Left;
constexpr float rt::Control::*Top = &rt::Control::Top;
constexpr float rt::Control::*Width = &rt::Control::Width;
constexpr float rt::Control::*Height = &rt::Control::Height;

constexpr ArrayMember<rt::Image> Img(int index) { return {&F::Img, index}; }

// Applied in this order on every tick.
// clang-format off
const Step Steps[] = {
    {&F::imgPiop,    Top,    100},
    {&F::imgComp,    Left,   -150},
    {&F::lblStatus,  Left,   50},
    {&F::lblStatus,  Top,    -100},
    {&F::Image2,     Top,    50},
    {&F::Image2,     Left,   -50},
    {Img(0),         Top,    -20},
    {Img(0),         Left,   -20},
    {Img(1),         Top,    -30},
    {Img(2),         Top,    60},
    {Img(2),         Left,   60},
    {Img(3),         Top,    70},
    {Img(3),         Left,   40},
    {Img(4),         Top,    60},
    {Img(4),         Left,   -90},
    {Img(5),         Top,    70},
    {Img(5),         Left,   70},
    {Img(6),         Top,    -40},
    {Img(6),         Left,   -20},
    {Img(7),         Top,    -30},
    {Img(7),         Left,   80},
    {Img(8),         Top,    40},
    {Img(8),         Left,   -90},
    {&F::lbl2,       Left,   -70},
    {&F::lbl2,       Top,    50},
    {&F::lbl1,       Left,   60},
    {&F::lbl1,       Top,    -30},
    {&F::lblNPiop,   Left,   50},
    {&F::lblNComp,   Top,    70},
    {&F::cmd1,       Left,   -30},
    {&F::Label1,     Top,    -23},
    {&F::Label1,     Left,   -5},
    {&F::imgGeneral, Left,   -13},
    {&F::imgGeneral, Height, 10},
    {&F::imgGeneral, Width,  10},
};
// clang-format on


}  // namespace

void frmKelvoru::applySteps(Flight flight) {
    for (const Step& s : Steps) {
        float& value = s.control.of(*this).*s.property;
        value = value + (flight == Flight::Out ? s.out : -s.out);
    }
}

// Always together, and always in this order.
void frmKelvoru::showAboutLabels(bool shown) {
    for (rt::Label* l : {&GameName, &From, &Tex, &Olm, &Url, &Back}) l->Visible = shown;
}

void frmKelvoru::Label1_Click() {
    Clos.Visible = true;
    AboutTicks = 0;
    Timer3.Enabled = true;
}

void frmKelvoru::Timer3_Timer() {
    AboutTicks = AboutTicks + 1;
    applySteps(Flight::Out);
    if (AboutTicks >= FlightTicks) {
        Timer3.Enabled = false;
        showAboutLabels(true);
    }
}

void frmKelvoru::Back_Click() {
    BackTicks = 0;
    showAboutLabels(false);
    Timer4.Enabled = true;
}

void frmKelvoru::Timer4_Timer() {
    BackTicks = BackTicks + 1;
    applySteps(Flight::Back);
    if (BackTicks >= FlightTicks) {
        Timer4.Enabled = false;
        Clos.Visible = false;
    }
}

void frmKelvoru::Url_Click() {
    shell_.Shell(std::string("start") + " " + MakerAddress, rt::WindowStyle::Hidden);
}

}  // namespace kelvoru
