#pragma once

#include <string>
#include <vector>

namespace picgen {

// Antialiased ink coverage (0..1) of a line of text, in rows from the top.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<double> values;

    Coverage(int w, int h) : width(w), height(h), values(std::size_t(w) * h, 0.0) {}
    double& at(int x, int y) { return values[std::size_t(y) * width + x]; }
    double at(int x, int y) const { return values[std::size_t(y) * width + x]; }
};

// Renders the text with FreeType from the font file and scales its ink so that
// it exactly fills a box of boxWidth x boxHeight pixels.
Coverage renderTextToBox(const std::string& fontFile, const std::string& text, int boxWidth,
                         int boxHeight);

}  // namespace picgen
