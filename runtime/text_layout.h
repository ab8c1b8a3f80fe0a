// How a caption is laid out in its label: broken into lines at spaces to fit the
// label's width, each line placed by the alignment. Every painter draws the lines this
// gives, from widths it measures in the face it draws with.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/appearance.h"

namespace rt {

// Width in pixels of a piece of text, as the label's face draws it.
using MeasureText = std::function<int(std::string_view)>;

// Lines of `caption` no wider than `widthPx` where spaces allow: a line breaks at the
// last space that keeps it inside, the space itself dropped. A word wider than the
// label stands on its own line and is cut off later, never broken. Line feeds
// ("\n" or "\r\n") always break.
std::vector<std::string> breakLines(std::string_view caption, int widthPx,
                                    const MeasureText& measure);

// One line as drawn: its text, measured `width`, and its top-left corner from the
// label's top-left.
struct PlacedLine {
    std::string text;
    int x = 0, y = 0;
    int width = 0;
    friend bool operator==(const PlacedLine&, const PlacedLine&) = default;
};

// The lines of `caption` in a label `widthPx` wide, `lineHeight` apart from its top;
// a centred line starts half the room left over in (rounded down, and left of the
// label when the line is wider). Empty lines take their room but are not listed.
std::vector<PlacedLine> layOutText(std::string_view caption, int widthPx, Alignment alignment,
                                   int lineHeight, const MeasureText& measure);

}  // namespace rt
