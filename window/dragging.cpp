// Moving the window by its title strip, its title and the play area; the strip's buttons.
#include "window/frmKelvoru.h"

namespace kelvoru {

void frmKelvoru::picMenu_MouseDown(int, int, float X, float Y) {
    Dragging = true;
    DragX = X;
    DragY = Y;
}

// X and Y are measured from the pressed surface, which moves with the window,
// so each move carries only the pointer's displacement since the last one.
void frmKelvoru::picMenu_MouseMove(int, int, float X, float Y) {
    if (!Dragging) return;
    form_.Left = form_.Left + (X - DragX);
    form_.Top = form_.Top + (Y - DragY);
}

void frmKelvoru::picMenu_MouseUp(int, int, float, float) { Dragging = false; }

void frmKelvoru::lblVer_MouseDown(int Button, int Shift, float X, float Y) {
    picMenu_MouseDown(Button, Shift, X, Y);
}
void frmKelvoru::lblVer_MouseMove(int Button, int Shift, float X, float Y) {
    picMenu_MouseMove(Button, Shift, X, Y);
}
void frmKelvoru::lblVer_MouseUp(int Button, int Shift, float X, float Y) {
    picMenu_MouseUp(Button, Shift, X, Y);
}

void frmKelvoru::pic2_MouseDown(int Button, int Shift, float X, float Y) {
    picMenu_MouseDown(Button, Shift, X, Y);
}
void frmKelvoru::pic2_MouseMove(int Button, int Shift, float X, float Y) {
    picMenu_MouseMove(Button, Shift, X, Y);
}
void frmKelvoru::pic2_MouseUp(int Button, int Shift, float X, float Y) {
    picMenu_MouseUp(Button, Shift, X, Y);
}

void frmKelvoru::picCmdClose_Click() { form_.Unload(); }

void frmKelvoru::picCmdMin_Click() { form_.WindowState = rt::WindowState::Minimized; }

}  // namespace kelvoru
