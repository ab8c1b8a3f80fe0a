// The game's one window: its controls and timers, its state, and its event handlers.
#pragma once

#include <functional>

#include "rules/modKelvoru.h"
#include "runtime/command_starter.h"
#include "runtime/control_array.h"
#include "runtime/form.h"
#include "runtime/random.h"

namespace kelvoru {

class frmKelvoru {
public:
    // The maker's web address: the caption of Url and the address it opens.
    static constexpr const char* MakerAddress = KELVORU_MAKER_ADDRESS;
    // The about screen's flight out, and back: one step a tick of its timer.
    static constexpr int FlightTicks = 100;

    // `timeOfDay` gives the seconds since local midnight, with fractions.
    frmKelvoru(const rt::Clock& clock, rt::CommandStarter& shell,
               std::function<float()> timeOfDay);
    frmKelvoru(const frmKelvoru&) = delete;
    frmKelvoru& operator=(const frmKelvoru&) = delete;

    // Every control in its design state; Load is bound to Form_Load.
    rt::Form& form() { return form_; }
    const rt::Form& form() const { return form_; }
    modKelvoru& rules() { return mod_; }
    const modKelvoru& rules() const { return mod_; }
    rt::Random& random() { return rng_; }

    // Turns and the match.
    void Form_Load();
    void Img_Click(int Index);
    void Timer2_Timer();
    void cmd1_Click();

    // Dragging and the title strip's buttons.
    void picMenu_MouseDown(int Button, int Shift, float X, float Y);
    void picMenu_MouseMove(int Button, int Shift, float X, float Y);
    void picMenu_MouseUp(int Button, int Shift, float X, float Y);
    void lblVer_MouseDown(int Button, int Shift, float X, float Y);
    void lblVer_MouseMove(int Button, int Shift, float X, float Y);
    void lblVer_MouseUp(int Button, int Shift, float X, float Y);
    void pic2_MouseDown(int Button, int Shift, float X, float Y);
    void pic2_MouseMove(int Button, int Shift, float X, float Y);
    void pic2_MouseUp(int Button, int Shift, float X, float Y);
    void picCmdClose_Click();
    void picCmdMin_Click();

    // The changing face.
    void Timer1_Timer();

    // The about screen.
    void Label1_Click();
    void Timer3_Timer();
    void Back_Click();
    void Timer4_Timer();
    void Url_Click();

private:
    rt::Form form_;
    rt::CommandStarter& shell_;
    rt::Random rng_;

public:
    // The timers and controls by their design names. The design table
    // (design.cpp) gives each its container, place and initial state.
    rt::Timer Timer1{form_.timers(), "Timer1"};
    rt::Timer Timer2{form_.timers(), "Timer2"};
    rt::Timer Timer3{form_.timers(), "Timer3"};
    rt::Timer Timer4{form_.timers(), "Timer4"};

    rt::PictureBox picMenu{"picMenu"};
    rt::PictureBox pic2{"pic2"};
    rt::ControlArray<rt::Image> imgG{"imgG", 4};

    rt::Label lblVer{"lblVer"};
    rt::Image Image1{"Image1"};
    rt::Image picCmdClose{"picCmdClose"};
    rt::Image picCmdMin{"picCmdMin"};

    rt::Label Url{"Url"};
    rt::Label Back{"Back"};
    rt::Image Clos{"Clos"};
    rt::Label From{"From"};
    rt::Label Olm{"Olm"};
    rt::ControlArray<rt::Image> Img{"Img", 9};
    rt::Label Tex{"Tex"};
    rt::Label GameName{"GameName"};
    rt::Label cmd1{"cmd1"};
    rt::Label Label1{"Label1"};
    rt::Label lblStatus{"lblStatus"};
    rt::Image imgPiop{"imgPiop"};
    rt::Image imgComp{"imgComp"};
    rt::Label lblNPiop{"lblNPiop"};
    rt::Label lblNComp{"lblNComp"};
    rt::Image imgGeneral{"imgGeneral"};
    rt::Label lbl1{"lbl1"};
    rt::Label lbl2{"lbl2"};
    rt::Image Image2{"Image2"};

private:
    enum class Flight { Out, Back };

    void buildDesign();
    void applySteps(Flight flight);
    void showAboutLabels(bool shown);

    modKelvoru mod_;

    // Dragging.
    bool Dragging = false;
    float DragX = 0, DragY = 0;
    // The about screen's flights.
    int AboutTicks = 0, BackTicks = 0;
};

}  // namespace kelvoru
