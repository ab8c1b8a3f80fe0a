// Breaking a caption into lines at word boundaries and placing them.
#include "runtime/text_layout.h"

#include <cmath>

namespace rt {
namespace {

// Splits a caption at line feeds, fills lines word by word within each paragraph, then gives each
// line its place. `measure` supplies the widths, so no font is needed here. `layOutText` runs the
// whole path and measures each finished line again to align it.
void breakParagraph(std::string_view text, int widthPx, const MeasureText& measure,
                    std::vector<std::string>& lines) {
    std::string line;
    bool lineHasWord = false;
    while (true) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        std::string candidate = lineHasWord ? line + " " + std::string(word) : std::string(word);
        // A line's first word is never measured, so one that is too wide still gets a line. At 10
        // pixels a character and a width of 50, "ab cde" measures 60: "ab" is pushed and "cde"
        // starts the next line.
        if (lineHasWord && measure(candidate) > widthPx) {
            lines.push_back(std::move(line));
            candidate = std::string(word);
        }
        line = std::move(candidate);
        lineHasWord = true;
        if (space == std::string_view::npos) break;
        text.remove_prefix(space + 1);
    }
    // Runs even for empty text, so a blank paragraph still yields one line.
    lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> breakLines(std::string_view caption, int widthPx,
                                    const MeasureText& measure) {
    std::vector<std::string> lines;
    while (true) {
        const std::size_t feed = caption.find('\n');
        std::string_view paragraph = caption.substr(0, feed);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        breakParagraph(paragraph, widthPx, measure, lines);
        if (feed == std::string_view::npos) break;
        caption.remove_prefix(feed + 1);
    }
    return lines;
}

std::vector<PlacedLine> layOutText(std::string_view caption, int widthPx, Alignment alignment,
                                   int lineHeight, const MeasureText& measure) {
    std::vector<PlacedLine> placed;
    int y = 0;
    for (std::string& text : breakLines(caption, widthPx, measure)) {
        if (!text.empty()) {
            const int width = measure(text);
            // Dividing by 2.0 and flooring rounds down below zero too: (50 - 53) / 2.0 is -1.5 and
            // gives -2, where integer division would give -1.
            const int x = alignment == Alignment::Center
                              ? static_cast<int>(std::floor((widthPx - width) / 2.0))
                              : 0;
            placed.push_back({std::move(text), x, y, width});
        }
        y += lineHeight;
    }
    return placed;
}

}  // namespace rt
