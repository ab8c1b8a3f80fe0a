#include "runtime/sdl_raster/text_layout.h"

#include <gtest/gtest.h>

namespace {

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
        EXPECT_EQ(rt::sdl_raster::breakLines(c.caption, c.width, tenPerByte), c.lines);
    }
}

}  // namespace
