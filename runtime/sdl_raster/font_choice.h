// Which installed font file draws a caption: the core's substitutes for each named
// face (runtime/font_substitutes.h), looked up through fontconfig.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/appearance.h"

namespace rt::sdl_raster {

struct FontFace {
    std::string family;
    std::string file;
    int index = 0;  // face within the file
    friend bool operator==(const FontFace&, const FontFace&) = default;
};

// The Debian packages that bring these families.
std::vector<std::string> packagesFor(const std::vector<std::string>& families);

class FontChooser {
public:
    FontChooser();
    ~FontChooser();
    FontChooser(const FontChooser&) = delete;
    FontChooser& operator=(const FontChooser&) = delete;

    // Loads fontconfig's configuration and its list of fonts, once; the first use loads
    // it otherwise. It may run on another thread, if nothing else uses the chooser then.
    void load();
    // False when fontconfig could not load its configuration.
    bool ready() const;
    // Whether the configuration lists any font at all: one whose directories hold none
    // (or name none) finds nothing, however many fonts are installed.
    bool findsAnyFont() const;
    // The first substitute family installed at the font's weight (regular or bold,
    // upright, normal width) whose character set covers every character of `utf8Text`
    // (rt::chooseFamily).
    std::optional<FontFace> choose(const rt::Font& font, std::string_view utf8Text);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt::sdl_raster
