/*
 * Checks how a face name becomes an ordered list of families, and how one of them is picked for a
 * font and a text. The lists are compared whole, so their order counts. chooseFamily asks a
 * callable whether a family exists at a weight and has the text's characters; Catalogue plays that
 * part here, so the choices do not depend on the fonts installed on the machine.
 */
#include "runtime/font_substitutes.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

TEST(FontSubstitutes, EachFaceNameHasItsListEndingInAPlainSans) {
    struct Case {
        const char* face;
        std::vector<std::string> families;
    } cases[] = {
        {"Comic Sans MS", {"Comic Neue", "Liberation Sans", "DejaVu Sans"}},
        {"comic sans ms", {"Comic Neue", "Liberation Sans", "DejaVu Sans"}},  // any case
        {"MS Serif", {"Liberation Serif", "DejaVu Serif", "DejaVu Sans"}},
        {"Times New Roman", {"Liberation Serif", "DejaVu Serif", "DejaVu Sans"}},
        {"Tahoma", {"Liberation Sans", "DejaVu Sans"}},
        {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
        {"Courier", {"Courier", "DejaVu Sans"}},  // a face of no row is tried itself first
        {"DejaVu Sans", {"DejaVu Sans"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt::substituteFamilies(c.face), c.families) << c.face;
    }
}

// A host's faces: each family at a weight, with the characters it has.
struct Catalogue {
    // The bool is true for bold; a family listed at one weight only is refused at the other.
    std::set<std::pair<std::string, bool>> faces;
    std::string latinOnly;  // a family that lacks everything beyond ASCII

    bool operator()(const std::string& family, bool bold, std::string_view text) const {
        if (!faces.count({family, bold})) return false;
        if (family != latinOnly) return true;
        // Read as unsigned because UTF-8 bytes beyond ASCII are 0x80 or more, which a signed char
        // would hold as negative.
        for (unsigned char c : text) {
            if (c >= 0x80) return false;
        }
        return true;
    }
};

TEST(FontSubstitutes, TheFirstFamilyWithTheWeightAndEveryCharacterIsChosen) {
    const Catalogue host{{{"Comic Neue", true},
                          {"Comic Neue", false},
                          {"Liberation Sans", false},
                          {"DejaVu Sans", true}},
                         "Comic Neue"};
    const rt::Font bold{"Comic Sans MS", 11.25f, true, false};
    const rt::Font regular{"Comic Sans MS", 9, false, false};
    EXPECT_EQ(rt::chooseFamily(bold, "New", host), "Comic Neue");
    // Comic Neue has no Cyrillic; Liberation Sans has no bold here.
    EXPECT_EQ(rt::chooseFamily(bold, "Назад", host), "DejaVu Sans");
    EXPECT_EQ(rt::chooseFamily(regular, "Назад", host), "Liberation Sans");
    // Empty text has no character to lack, so the first family with the weight wins.
    EXPECT_EQ(rt::chooseFamily(regular, "", host), "Comic Neue");
}

// Refused in turn for a character, for the weight, and because Tahoma's list does not name the
// host's only family.
TEST(FontSubstitutes, NoFamilyWhenNoSubstituteCovers) {
    const Catalogue host{{{"Comic Neue", false}}, "Comic Neue"};
    EXPECT_EQ(rt::chooseFamily({"Comic Sans MS", 9, false, false}, "Ход", host), std::nullopt);
    EXPECT_EQ(rt::chooseFamily({"Comic Sans MS", 9, true, false}, "New", host), std::nullopt);
    EXPECT_EQ(rt::chooseFamily({"Tahoma", 9, false, false}, "New", host), std::nullopt);
}

}  // namespace
