// The about screen: the play area flies apart, the about labels show, and it all flies home.
#include <array>

#include "window/frmKelvoru.h"

namespace kelvoru {

namespace {

struct Step {
    const char* control;
    int index;
    float rt::Control::*property;
    float out;  // twips per tick on the way out; the way back is its negative
};

constexpr float rt::Control::*Left = &rt::Control::Left;
constexpr float rt::Control::*Top = &rt::Control::Top;
constexpr float rt::Control::*Width = &rt::Control::Width;
constexpr float rt::Control::*Height = &rt::Control::Height;

// Applied in this order on every tick.
constexpr Step steps[] = {
    {"imgPiop", -1, Top, 100},     {"imgComp", -1, Left, -150},
    {"lblStatus", -1, Left, 50},   {"lblStatus", -1, Top, -100},
    {"Image2", -1, Top, 50},       {"Image2", -1, Left, -50},
    {"Img", 0, Top, -20},          {"Img", 0, Left, -20},
    {"Img", 1, Top, -30},          {"Img", 2, Top, 60},
    {"Img", 2, Left, 60},          {"Img", 3, Top, 70},
    {"Img", 3, Left, 40},          {"Img", 4, Top, 60},
    {"Img", 4, Left, -90},         {"Img", 5, Top, 70},
    {"Img", 5, Left, 70},          {"Img", 6, Top, -40},
    {"Img", 6, Left, -20},         {"Img", 7, Top, -30},
    {"Img", 7, Left, 80},          {"Img", 8, Top, 40},
    {"Img", 8, Left, -90},         {"lbl2", -1, Left, -70},
    {"lbl2", -1, Top, 50},         {"lbl1", -1, Left, 60},
    {"lbl1", -1, Top, -30},        {"lblNPiop", -1, Left, 50},
    {"lblNComp", -1, Top, 70},     {"cmd1", -1, Left, -30},
    {"Label1", -1, Top, -23},      {"Label1", -1, Left, -5},
    {"imgGeneral", -1, Left, -13}, {"imgGeneral", -1, Height, 10},
    {"imgGeneral", -1, Width, 10},
};

constexpr int FlightTicks = 100;

}  // namespace

void frmKelvoru::applySteps(bool out) {
    if (flightTargets_.empty()) {
        for (const Step& s : steps)
            flightTargets_.push_back(&(form_.get<rt::Control>(s.control, s.index).*s.property));
    }
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        float& value = *flightTargets_[i];
        value = value + (out ? steps[i].out : -steps[i].out);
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
    applySteps(true);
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
    applySteps(false);
    if (BackTicks >= FlightTicks) {
        Timer4.Enabled = false;
        Clos.Visible = false;
    }
}

void frmKelvoru::Url_Click() {
    shell_.Shell(std::string("start") + " " + MakerAddress, rt::WindowStyle::Hidden);
}

}  // namespace kelvoru
