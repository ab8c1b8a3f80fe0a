#include "window/design.h"

namespace kelvoru::design {

namespace {

using rt::Alignment;
using rt::Border;
using rt::Charset;
using rt::Color;
using rt::Font;
namespace Sys = rt::SystemColor;

constexpr Color Grey{128, 128, 128};
constexpr Color Green{0, 255, 0};

Font font(const char* name, float points, bool bold, bool underline = false,
          Charset charset = Charset::Cyrillic) {
    return Font{name, points, bold, underline, charset};
}

// A row with its kind, name, container and rectangle; the callers fill in the rest.
ControlRow placed(Kind kind, const char* name, int index, const char* in, float l, float t, float w,
                  float h) {
    return {.kind = kind,
            .name = name,
            .index = index,
            .in = in,
            .left = l,
            .top = t,
            .width = w,
            .height = h};
}

ControlRow box(const char* name, const char* in, float l, float t, float w, float h, Color back,
               const char* picture, MouseBinding mouse, bool dockTop) {
    ControlRow row = placed(Kind::PictureBox, name, -1, in, l, t, w, h);
    row.border = Border::Single;
    row.picture = picture;
    row.color = back;
    row.mouse = mouse;
    row.dockTop = dockTop;
    return row;
}

ControlRow image(const char* name, int index, const char* in, float l, float t, float w, float h,
                 bool visible, Border border, const char* picture, bool stretch,
                 Click click = nullptr, IndexedClick indexedClick = nullptr) {
    ControlRow row = placed(Kind::Image, name, index, in, l, t, w, h);
    row.visible = visible;
    row.border = border;
    row.picture = picture;
    row.stretch = stretch;
    row.click = click;
    row.indexedClick = indexedClick;
    return row;
}

ControlRow label(const char* name, const char* in, float l, float t, float w, float h, bool visible,
                 bool enabled, const char* caption, Font f, Color color,
                 Alignment align = Alignment::Left, Border border = Border::None,
                 Click click = nullptr, MouseBinding mouse = {}) {
    ControlRow row = placed(Kind::Label, name, -1, in, l, t, w, h);
    row.visible = visible;
    row.enabled = enabled;
    row.border = border;
    row.color = color;
    row.caption = caption;
    row.font = f;
    row.align = align;
    row.click = click;
    row.mouse = mouse;
    return row;
}

ControlRow cell(int i, float l, float t) {
    return image("Img", i, "pic2", l, t, 540, 540, true, Border::Sunken, "", false, nullptr,
                 &frmKelvoru::Img_Click);
}

const FormRow formRow{"Kelvoru", 3690, 3720, "icon256.ico"};

const TimerRow timerRows[] = {
    {"Timer1", 4000, true, &frmKelvoru::Timer1_Timer},
    {"Timer4", 1, false, &frmKelvoru::Timer4_Timer},
    {"Timer3", 1, false, &frmKelvoru::Timer3_Timer},
    {"Timer2", 1000, false, &frmKelvoru::Timer2_Timer},
};

const MouseBinding picMenuMouse{&frmKelvoru::picMenu_MouseDown, &frmKelvoru::picMenu_MouseMove,
                                &frmKelvoru::picMenu_MouseUp};
const MouseBinding lblVerMouse{&frmKelvoru::lblVer_MouseDown, &frmKelvoru::lblVer_MouseMove,
                               &frmKelvoru::lblVer_MouseUp};
const MouseBinding pic2Mouse{&frmKelvoru::pic2_MouseDown, &frmKelvoru::pic2_MouseMove,
                             &frmKelvoru::pic2_MouseUp};

// clang-format off
const ControlRow controlRows[] = {
    // The form.
    box("picMenu", "", 0, 0, 3690, 255, Grey, "", picMenuMouse, true),
    box("pic2", "", 0, 240, 3735, 3495, Sys::Window, "background.jpg", pic2Mouse, false),
    image("imgG", 0, "", 3720, 720, 480, 480, false, Border::None, "face0.ico", false),
    image("imgG", 1, "", 3720, 1200, 480, 480, false, Border::None, "face1.ico", false),
    image("imgG", 2, "", 3720, 1680, 480, 480, false, Border::None, "face2.ico", false),
    image("imgG", 3, "", 3720, 2160, 480, 480, false, Border::None, "face3.ico", false),

    // The title strip.
    label("lblVer", "picMenu", 240, 0, 645, 255, true, true, "Kelvoru",
          font("Comic Sans MS", 9, false), Green, Alignment::Left, Border::None, nullptr, lblVerMouse),
    image("Image1", -1, "picMenu", 0, 0, 210, 210, true, Border::None, "face0.ico", true),
    image("picCmdClose", -1, "picMenu", 3360, 30, 195, 165, true, Border::Single, "close.bmp", true,
          &frmKelvoru::picCmdClose_Click),
    image("picCmdMin", -1, "picMenu", 3090, 30, 195, 165, true, Border::Single, "minimise.bmp", true,
          &frmKelvoru::picCmdMin_Click),

    // The play area.
    label("Url", "pic2", 480, 2760, 2655, 255, false, true, frmKelvoru::MakerAddress,
          font("MS Sans Serif", 8.25f, true, true), Color{128, 128, 255}, Alignment::Left,
          Border::None, &frmKelvoru::Url_Click),
    label("Back", "pic2", 1440, 3000, 975, 375, false, true, "Назад",
          font("Comic Sans MS", 14.25f, true, true), Color{192, 255, 192}, Alignment::Left,
          Border::None, &frmKelvoru::Back_Click),
    image("Clos", -1, "pic2", 0, 0, 3735, 3495, false, Border::None, "", false),
    label("From", "pic2", 2400, 1200, 735, 495, false, true, "От",
          font("MS Serif", 24, true), Green),
    label("Olm", "pic2", 120, 1680, 3615, 495, false, true, "OLM SOFTWARE",
          font("Tahoma", 21.75f, true), Color{255, 0, 255}),
    cell(8, 2220, 2160), cell(7, 1530, 2160), cell(6, 840, 2160),
    cell(5, 2220, 1440), cell(4, 1530, 1440), cell(3, 840, 1440),
    cell(2, 2220, 720),  cell(1, 1530, 720),  cell(0, 840, 720),
    label("Tex", "pic2", 240, 2280, 3255, 495, false, true,
          "Следите за обновлениями, новыми версиями и новыми программами",
          font("MS Sans Serif", 8.25f, true), Color{255, 192, 255}),
    label("GameName", "pic2", 2040, 600, 1695, 495, false, true, "Kelvoru",
          font("Comic Sans MS", 20.25f, true), Color{128, 255, 255}),
    label("cmd1", "pic2", 120, 2640, 615, 375, true, false, "New",
          font("Comic Sans MS", 11.25f, true), Color{255, 128, 255}, Alignment::Left,
          Border::None, &frmKelvoru::cmd1_Click),
    label("Label1", "pic2", 2880, 2640, 735, 375, true, true, "About",
          font("Comic Sans MS", 11.25f, true), Green, Alignment::Left, Border::None,
          &frmKelvoru::Label1_Click),
    label("lblStatus", "pic2", 30, 3120, 3585, 255, true, true, "lblStatus",
          font("MS Sans Serif", 8.25f, true), Sys::ButtonText, Alignment::Center, Border::Sunken),
    image("imgPiop", -1, "pic2", 120, 240, 480, 480, true, Border::None, "player.ico", false),
    image("imgComp", -1, "pic2", 2970, 240, 480, 480, true, Border::None, "computer.ico", false),
    label("lblNPiop", "pic2", 120, 720, 495, 375, true, true, "Вы",
          font("Tahoma", 14.25f, true), Sys::WindowText),
    label("lblNComp", "pic2", 2880, 720, 735, 375, true, true, "Комп",
          font("Tahoma", 14.25f, true), Sys::WindowText),
    image("imgGeneral", -1, "pic2", 1530, 120, 480, 480, true, Border::None, "face0.ico", true),
    label("lbl1", "pic2", 0, 1080, 705, 615, true, true, "0",
          font("Times New Roman", 26.25f, true, false, Charset::Western), Sys::ButtonText,
          Alignment::Center),
    label("lbl2", "pic2", 2910, 1080, 825, 615, true, true, "0",
          font("Times New Roman", 26.25f, true, false, Charset::Western), Sys::ButtonText,
          Alignment::Center),
    image("Image2", -1, "pic2", 750, 630, 2100, 2175, true, Border::Sunken, "", false),
};
// clang-format on

}  // namespace

const FormRow& form() { return formRow; }
std::span<const TimerRow> timers() { return timerRows; }
std::span<const ControlRow> controls() { return controlRows; }

}  // namespace kelvoru::design
