// The game's one window: its controls, its state, and its event handlers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rules/modKelvoru.h"
#include "runtime/command_starter.h"
#include "runtime/control_array.h"
#include "runtime/form.h"
#include "runtime/random.h"
#include "runtime/time_of_day.h"

namespace kelvoru {

class frmKelvoru {
public:
    // The maker's web address: the caption of Url and the address it opens.
    static constexpr const char* MakerAddress = "https://olm-software.ru";

    frmKelvoru(const rt::Clock& clock, rt::CommandStarter& shell,
               std::function<float()> timeOfDay = rt::SecondsSinceMidnight);
    frmKelvoru(const frmKelvoru&) = delete;
    frmKelvoru& operator=(const frmKelvoru&) = delete;

    // Every control in its design state; Load is bound to Form_Load.
    rt::Form& form() { return form_; }
    modKelvoru& rules() { return mod_; }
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
    void buildDesign();
    void applySteps(bool out);
    void showAboutLabels(bool shown);

    rt::Form form_;
    rt::CommandStarter& shell_;
    rt::Random rng_;
    bool built_ = (buildDesign(), true);

public:
    // The controls, by their design names.
    rt::PictureBox& picMenu = form_.get<rt::PictureBox>("picMenu");
    rt::PictureBox& pic2 = form_.get<rt::PictureBox>("pic2");
    rt::Label& lblVer = form_.get<rt::Label>("lblVer");
    rt::Image& Image1 = form_.get<rt::Image>("Image1");
    rt::Image& picCmdClose = form_.get<rt::Image>("picCmdClose");
    rt::Image& picCmdMin = form_.get<rt::Image>("picCmdMin");
    rt::Label& Url = form_.get<rt::Label>("Url");
    rt::Label& Back = form_.get<rt::Label>("Back");
    rt::Image& Clos = form_.get<rt::Image>("Clos");
    rt::Label& From = form_.get<rt::Label>("From");
    rt::Label& Olm = form_.get<rt::Label>("Olm");
    rt::Label& Tex = form_.get<rt::Label>("Tex");
    rt::Label& GameName = form_.get<rt::Label>("GameName");
    rt::Label& cmd1 = form_.get<rt::Label>("cmd1");
    rt::Label& Label1 = form_.get<rt::Label>("Label1");
    rt::Label& lblStatus = form_.get<rt::Label>("lblStatus");
    rt::Image& imgPiop = form_.get<rt::Image>("imgPiop");
    rt::Image& imgComp = form_.get<rt::Image>("imgComp");
    rt::Label& lblNPiop = form_.get<rt::Label>("lblNPiop");
    rt::Label& lblNComp = form_.get<rt::Label>("lblNComp");
    rt::Image& imgGeneral = form_.get<rt::Image>("imgGeneral");
    rt::Label& lbl1 = form_.get<rt::Label>("lbl1");
    rt::Label& lbl2 = form_.get<rt::Label>("lbl2");
    rt::Image& Image2 = form_.get<rt::Image>("Image2");
    rt::ControlArray<rt::Image> Img = array("Img", 9);
    rt::ControlArray<rt::Image> imgG = array("imgG", 4);
    rt::Timer& Timer1 = *form_.timers().find("Timer1");
    rt::Timer& Timer2 = *form_.timers().find("Timer2");
    rt::Timer& Timer3 = *form_.timers().find("Timer3");
    rt::Timer& Timer4 = *form_.timers().find("Timer4");

private:
    rt::ControlArray<rt::Image> array(const char* name, int count) const;

    modKelvoru mod_;

    // Dragging.
    bool Dragging = false;
    float DragX = 0, DragY = 0;
    // The about screen's flights.
    int AboutTicks = 0, BackTicks = 0;
    std::vector<float*> flightTargets_;  // the property of each flight step, found once
};

}  // namespace kelvoru
