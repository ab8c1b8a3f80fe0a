// Colours, fonts, borders and alignment: what a control looks like, as plain data.
#pragma once

#include <cstdint>
#include <string>

namespace rt {

// The desktop's colours that a control may take instead of one of its own, by the
// numbers the classic desktop gives them.
enum class SystemColorIndex : std::int8_t {
    None = -1,
    Window = 5,
    WindowFrame = 6,
    WindowText = 8,
    ButtonFace = 15,
    ButtonShadow = 16,
    ButtonText = 18,
    Highlight = 20,  // the light edge of 3-D objects
    DarkShadow = 21,
};

// A colour as red, green and blue. One that names a system colour is drawn in the
// system's colour of that name where the host has one, and in `r, g, b`, the classic
// desktop's, where it has not.
struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    SystemColorIndex system = SystemColorIndex::None;

    // The same red, green and blue, naming no system colour.
    constexpr Color rgb() const { return {r, g, b}; }
    friend bool operator==(const Color&, const Color&) = default;
};

// The system colours the forms and their borders are drawn in, at the classic desktop's
// values.
namespace SystemColor {
inline constexpr Color Window{255, 255, 255, SystemColorIndex::Window};
inline constexpr Color WindowText{0, 0, 0, SystemColorIndex::WindowText};
inline constexpr Color ButtonText{0, 0, 0, SystemColorIndex::ButtonText};
inline constexpr Color WindowFrame{0, 0, 0, SystemColorIndex::WindowFrame};
inline constexpr Color ButtonFace{192, 192, 192, SystemColorIndex::ButtonFace};
inline constexpr Color ButtonShadow{128, 128, 128, SystemColorIndex::ButtonShadow};
inline constexpr Color DarkShadow{64, 64, 64, SystemColorIndex::DarkShadow};
inline constexpr Color Highlight{255, 255, 255, SystemColorIndex::Highlight};
}  // namespace SystemColor

enum class Charset { Western, Cyrillic };

struct Font {
    std::string name = "MS Sans Serif";
    float sizePoints = 8.25f;
    bool bold = false;
    bool underline = false;
    Charset charset = Charset::Cyrillic;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class Border {
    None,
    Single,  // one pixel in the window-frame colour
    Sunken,  // two-pixel 3-D edge
};

enum class Alignment { Left, Center };

// Twips per pixel on a 96-dpi screen; the model measures borders with it.
inline constexpr float TwipsPerPixel = 15.0f;

inline float borderTwips(Border b) {
    switch (b) {
        case Border::None:
            return 0.0f;
        case Border::Single:
            return TwipsPerPixel;
        case Border::Sunken:
            return 2 * TwipsPerPixel;
    }
    return 0.0f;
}

}  // namespace rt
