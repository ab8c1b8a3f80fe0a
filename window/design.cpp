// The design table of frmKelvoru: every control's container, place, look, initial state
// and handlers, and the timers.
#include "window/design.h"

namespace kelvoru::design {

namespace {

using F = frmKelvoru;
using rt::Alignment;
using rt::Border;
using rt::Charset;
using rt::Color;
namespace Sys = rt::SystemColor;

constexpr Color Grey{128, 128, 128};
constexpr Color Green{0, 255, 0};

// Fields left out keep FontRow's defaults, among them the Cyrillic charset for the Russian
// captions. Every size in this group is a whole number of pixels at 96 dpi, with 72 points to the
// inch: 9 points are 12 pixels, 11.25 are 15 and 8.25 are 11.
constexpr FontRow TitleFont{.name = "Comic Sans MS", .sizePoints = 9};
constexpr FontRow ButtonFont{.name = "Comic Sans MS", .sizePoints = 11.25f, .bold = true};
constexpr FontRow SmallBold{.name = "MS Sans Serif", .sizePoints = 8.25f, .bold = true};
constexpr FontRow NameFont{.name = "Tahoma", .sizePoints = 14.25f, .bold = true};
constexpr FontRow UrlFont{.name = "MS Sans Serif", .sizePoints = 8.25f, .bold = true, .underline = true};
constexpr FontRow BackFont{.name = "Comic Sans MS", .sizePoints = 14.25f, .bold = true, .underline = true};
constexpr FontRow FromFont{.name = "MS Serif", .sizePoints = 24, .bold = true};
constexpr FontRow OlmFont{.name = "Tahoma", .sizePoints = 21.75f, .bold = true};
constexpr FontRow GameNameFont{.name = "Comic Sans MS", .sizePoints = 20.25f, .bold = true};
// The one font here with the Western charset, so it is not meant for Cyrillic text; the two labels
// that use it start with the caption 0.
constexpr FontRow ScoreFont{
    .name = "Times New Roman", .sizePoints = 26.25f, .bold = true, .charset = Charset::Western};

// The order is down, move, up. All three handlers have the same type, so swapping two of them
// would still compile. lblVer lies inside picMenu but is bound to handlers of its own.
constexpr MouseBinding PicMenuMouse{&F::picMenu_MouseDown, &F::picMenu_MouseMove, &F::picMenu_MouseUp};
constexpr MouseBinding LblVerMouse{&F::lblVer_MouseDown, &F::lblVer_MouseMove, &F::lblVer_MouseUp};
constexpr MouseBinding Pic2Mouse{&F::pic2_MouseDown, &F::pic2_MouseMove, &F::pic2_MouseUp};

// One square of the three by three board, 540 twips or 36 pixels a side. The index is row times 3
// plus column, with lefts 840, 1530, 2220 and tops 720, 1440, 2160: cell 5 is row 1, column 2, so
// 2220, 1440. Img_Click receives the same index, so a wrong one would make a click count for
// another square. It is constexpr so that the constant table below can call it.
constexpr ImageRow cell(int index, float left, float top) {
    return {.control = ArrayMember<rt::Image>{&F::Img, index},
            .in = &F::pic2,
            .place = {left, top, 540, 540},
            .border = Border::Sunken,
            .indexedClick = &F::Img_Click};
}

// Holds a face picture without showing it: the image is hidden, and its left edge at 3720 is 30
// twips past the form's width of 3690. The index equals the number in the file name, which
// picture_set.cpp gives to the open, smiling, frowning and flat mouth in turn. With no container
// named, the holder belongs to the form itself.
constexpr ImageRow faceHolder(int index, float top, const char* picture) {
    return {.control = ArrayMember<rt::Image>{&F::imgG, index},
            .place = {3720, top, 480, 480},
            .state = State::Hidden,
            .picture = picture};
}

// At 15 twips to a pixel, 3690 by 3720 is a window of 246 by 248 pixels. pic2 reaches to 3735 both
// ways, so its right and bottom borders fall outside the window.
constexpr FormRow FormDesign{"Kelvoru", 3690, 3720, "icon256.ico"};

// Only Timer1 runs from the start; Label1_Click and Back_Click switch on Timer3 and Timer4, which
// stop themselves after FlightTicks ticks. Keep the intervals of those two equal, since
// window_points derives one flight time for both directions from Timer3 alone.
constexpr TimerRow TimerRows[] = {
    {&F::Timer1, 4000, TimerStart::Enabled, &F::Timer1_Timer},
    {&F::Timer4, 1, TimerStart::Disabled, &F::Timer4_Timer},
    {&F::Timer3, 1, TimerStart::Disabled, &F::Timer3_Timer},
    {&F::Timer2, 1000, TimerStart::Disabled, &F::Timer2_Timer},
};

// An earlier row lies above the later ones in its container, so the order matters. Clos, as large
// as pic2, comes after Url and Back and before the rest: once Label1_Click shows it, it lies over
// the board but under those two labels. Image2 surrounds the cells and comes last, beneath them.
// Places count from the inside of the container, and leaving out .in puts a row on the form. The
// six labels that showAboutLabels switches all start Hidden.
constexpr ControlRow ControlRows[] = {
    // The form.
    BoxRow{.control = &F::picMenu,
           .place = {0, 0, 3690, 255},
           .back = Grey,
           .mouse = PicMenuMouse,
           .docking = Docking::Top},
    BoxRow{.control = &F::pic2,
           .place = {0, 240, 3735, 3495},
           .picture = "background.jpg",
           .mouse = Pic2Mouse},
    faceHolder(0, 720, "face0.ico"),
    faceHolder(1, 1200, "face1.ico"),
    faceHolder(2, 1680, "face2.ico"),
    faceHolder(3, 2160, "face3.ico"),

    // The title strip.
    LabelRow{.control = &F::lblVer,
             .in = &F::picMenu,
             .place = {240, 0, 645, 255},
             .caption = "Kelvoru",
             .font = TitleFont,
             .color = Green,
             .mouse = LblVerMouse},
    ImageRow{.control = &F::Image1,
             .in = &F::picMenu,
             .place = {0, 0, 210, 210},
             .picture = "face0.ico",
             .drawing = Drawing::Stretched},
    ImageRow{.control = &F::picCmdClose,
             .in = &F::picMenu,
             .place = {3360, 30, 195, 165},
             .border = Border::Single,
             .picture = "close.bmp",
             .drawing = Drawing::Stretched,
             .click = &F::picCmdClose_Click},
    ImageRow{.control = &F::picCmdMin,
             .in = &F::picMenu,
             .place = {3090, 30, 195, 165},
             .border = Border::Single,
             .picture = "minimise.bmp",
             .drawing = Drawing::Stretched,
             .click = &F::picCmdMin_Click},

    // The play area.
    LabelRow{.control = &F::Url,
             .in = &F::pic2,
             .place = {480, 2760, 2655, 255},
             .state = State::Hidden,
             .caption = F::MakerAddress,
             .font = UrlFont,
             .color = {128, 128, 255},
             .click = &F::Url_Click},
    LabelRow{.control = &F::Back,
             .in = &F::pic2,
             .place = {1440, 3000, 975, 375},
             .state = State::Hidden,
             .caption = "Назад",
             .font = BackFont,
             .color = {192, 255, 192},
             .click = &F::Back_Click},
    ImageRow{
        .control = &F::Clos, .in = &F::pic2, .place = {0, 0, 3735, 3495}, .state = State::Hidden},
    LabelRow{.control = &F::From,
             .in = &F::pic2,
             .place = {2400, 1200, 735, 495},
             .state = State::Hidden,
             .caption = "От",
             .font = FromFont,
             .color = Green},
    LabelRow{.control = &F::Olm,
             .in = &F::pic2,
             .place = {120, 1680, 3615, 495},
             .state = State::Hidden,
             .caption = "OLM SOFTWARE",
             .font = OlmFont,
             .color = {255, 0, 255}},
    cell(8, 2220, 2160),
    cell(7, 1530, 2160),
    cell(6, 840, 2160),
    cell(5, 2220, 1440),
    cell(4, 1530, 1440),
    cell(3, 840, 1440),
    cell(2, 2220, 720),
    cell(1, 1530, 720),
    cell(0, 840, 720),
    LabelRow{.control = &F::Tex,
             .in = &F::pic2,
             .place = {240, 2280, 3255, 495},
             .state = State::Hidden,
             .caption = "Следите за обновлениями, новыми версиями и новыми программами",
             .font = SmallBold,
             .color = {255, 192, 255}},
    LabelRow{.control = &F::GameName,
             .in = &F::pic2,
             .place = {2040, 600, 1695, 495},
             .state = State::Hidden,
             .caption = "Kelvoru",
             .font = GameNameFont,
             .color = {128, 255, 255}},
    LabelRow{.control = &F::cmd1,
             .in = &F::pic2,
             .place = {120, 2640, 615, 375},
             .state = State::ShownDisabled,
             .caption = "New",
             .font = ButtonFont,
             .color = {255, 128, 255},
             .click = &F::cmd1_Click},
    LabelRow{.control = &F::Label1,
             .in = &F::pic2,
             .place = {2880, 2640, 735, 375},
             .caption = "About",
             .font = ButtonFont,
             .color = Green,
             .click = &F::Label1_Click},
    LabelRow{.control = &F::lblStatus,
             .in = &F::pic2,
             .place = {30, 3120, 3585, 255},
             .caption = "lblStatus",
             .font = SmallBold,
             .color = Sys::ButtonText,
             .align = Alignment::Center,
             .border = Border::Sunken},
    ImageRow{.control = &F::imgPiop,
             .in = &F::pic2,
             .place = {120, 240, 480, 480},
             .picture = "player.ico"},
    ImageRow{.control = &F::imgComp,
             .in = &F::pic2,
             .place = {2970, 240, 480, 480},
             .picture = "computer.ico"},
    LabelRow{.control = &F::lblNPiop,
             .in = &F::pic2,
             .place = {120, 720, 495, 375},
             .caption = "Вы",
             .font = NameFont,
             .color = Sys::WindowText},
    LabelRow{.control = &F::lblNComp,
             .in = &F::pic2,
             .place = {2880, 720, 735, 375},
             .caption = "Комп",
             .font = NameFont,
             .color = Sys::WindowText},
    ImageRow{.control = &F::imgGeneral,
             .in = &F::pic2,
             .place = {1530, 120, 480, 480},
             .picture = "face0.ico",
             .drawing = Drawing::Stretched},
    LabelRow{.control = &F::lbl1,
             .in = &F::pic2,
             .place = {0, 1080, 705, 615},
             .caption = "0",
             .font = ScoreFont,
             .color = Sys::ButtonText,
             .align = Alignment::Center},
    LabelRow{.control = &F::lbl2,
             .in = &F::pic2,
             .place = {2910, 1080, 825, 615},
             .caption = "0",
             .font = ScoreFont,
             .color = Sys::ButtonText,
             .align = Alignment::Center},
    ImageRow{.control = &F::Image2,
             .in = &F::pic2,
             .place = {750, 630, 2100, 2175},
             .border = Border::Sunken},
};

}  // namespace

// These three hand out views of constant data with static storage, so a caller may keep the
// reference or span for the whole run.
const FormRow& form() { return FormDesign; }
std::span<const TimerRow> timers() { return TimerRows; }
// windowPoints looks for containers among these rows, so a box named in .in needs a BoxRow of its
// own here, or the lookup throws.
std::span<const ControlRow> controls() { return ControlRows; }

}  // namespace kelvoru::design
