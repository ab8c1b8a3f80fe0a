// Colours, fonts, borders and alignment: what a control looks like, as plain data.
#pragma once

#include <cstdint>
#include <string>

namespace rt {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

// The classic desktop's system colours.
namespace SystemColor {
inline constexpr Color Window{255, 255, 255};
inline constexpr Color WindowText{0, 0, 0};
inline constexpr Color ButtonText{0, 0, 0};
inline constexpr Color WindowFrame{0, 0, 0};
inline constexpr Color ButtonFace{192, 192, 192};
inline constexpr Color ButtonShadow{128, 128, 128};
inline constexpr Color DarkShadow{64, 64, 64};
inline constexpr Color Highlight{255, 255, 255};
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
