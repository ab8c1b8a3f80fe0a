#include "runtime/text_layout.h"

#include <gtest/gtest.h>

namespace {

using rt::Alignment;
using rt::PlacedLine;

// Every byte is 10 px wide.
int tenPerByte(std::string_view text) { return static_cast<int>(text.size()) * 10; }

TEST(TextLayout, BreaksAtSpacesWithinTheWidth) {
    struct Case {
        const char* caption;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"New", 100, {"New"}},
        {"", 100, {""}},
        {"ab cd ef", 80, {"ab cd ef"}},  // exactly the width fits
        {"ab cd ef", 79, {"ab cd", "ef"}},
        {"ab cd ef", 20, {"ab", "cd", "ef"}},
        {"abcdef gh", 30, {"abcdef", "gh"}},  // a long word is kept whole, to be cut off
        {"Комп", 10, {"Комп"}},               // never broken inside a word
        {"ab\ncd", 100, {"ab", "cd"}},
        {"ab\r\ncd ef", 40, {"ab", "cd", "ef"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.caption << "\" in " << c.width);
        EXPECT_EQ(rt::breakLines(c.caption, c.width, tenPerByte), c.lines);
    }
}

TEST(TextLayout, PlacesEachLineByTheAlignment) {
    struct Case {
        const char* caption;
        int width;
        Alignment alignment;
        std::vector<PlacedLine> lines;
    } cases[] = {
        {"ab cd", 50, Alignment::Left, {{"ab cd", 0, 0, 50}}},
        {"ab cd", 40, Alignment::Left, {{"ab", 0, 0, 20}, {"cd", 0, 14, 20}}},
        {"ab cd", 35, Alignment::Center, {{"ab", 7, 0, 20}, {"cd", 7, 14, 20}}},  // 7.5 down
        {"abc d", 35, Alignment::Center, {{"abc", 2, 0, 30}, {"d", 12, 14, 10}}},
        // wider than the label: it starts left of it, by half the excess rounded out
        {"abcd", 35, Alignment::Center, {{"abcd", -3, 0, 40}}},
        // an empty line is not listed but keeps its room
        {"ab\n\ncd", 100, Alignment::Left, {{"ab", 0, 0, 20}, {"cd", 0, 28, 20}}},
        {"", 100, Alignment::Center, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.caption << "\" in " << c.width);
        EXPECT_EQ(rt::layOutText(c.caption, c.width, c.alignment, 14, tenPerByte), c.lines);
    }
}

// The face's own widths decide the breaks: a narrower face fits more on a line.
TEST(TextLayout, BreaksByTheWidthsItIsGiven) {
    const auto fivePerByte = [](std::string_view text) { return static_cast<int>(text.size()) * 5; };
    EXPECT_EQ(rt::breakLines("ab cd ef", 40, fivePerByte),
              (std::vector<std::string>{"ab cd ef"}));
    EXPECT_EQ(rt::breakLines("ab cd ef", 40, tenPerByte),
              (std::vector<std::string>{"ab", "cd", "ef"}));
}

}  // namespace
