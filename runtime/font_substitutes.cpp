// The substitute table for the faces the controls name.
#include "runtime/font_substitutes.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace rt {
namespace {

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Not left to a font library's own substitution: fontconfig offers Comic Neue for
// "Comic Sans MS" even for Cyrillic text, which Comic Neue lacks. Plain arrays, read in
// place: no table is built at the start, on any host.
struct Substitutes {
    std::array<std::string_view, 2> faceNames;  // the empty ones unused
    std::array<std::string_view, 3> families;
};
constexpr Substitutes SubstituteTable[] = {
    {{"Comic Sans MS"}, {"Comic Neue", "Liberation Sans", "DejaVu Sans"}},
    {{"Times New Roman", "MS Serif"}, {"Liberation Serif", "DejaVu Serif"}},
    {{"MS Sans Serif", "Tahoma"}, {"Liberation Sans", "DejaVu Sans"}},
};
constexpr std::string_view PlainSans = "DejaVu Sans";

const Substitutes* rowFor(std::string_view faceName) {
    for (const Substitutes& row : SubstituteTable) {
        for (std::string_view name : row.faceNames) {
            if (!name.empty() && sameName(name, faceName)) return &row;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> substituteFamilies(std::string_view faceName) {
    std::vector<std::string> families;
    if (const Substitutes* row = rowFor(faceName)) {
        for (std::string_view family : row->families) {
            if (!family.empty()) families.emplace_back(family);
        }
    } else {
        families.emplace_back(faceName);
    }
    if (std::find(families.begin(), families.end(), PlainSans) == families.end()) {
        families.emplace_back(PlainSans);
    }
    return families;
}

std::optional<std::string> chooseFamily(const Font& font, std::string_view utf8Text,
                                        const FaceCovers& covers) {
    for (std::string& family : substituteFamilies(font.name)) {
        if (covers(family, font.bold, utf8Text)) return std::move(family);
    }
    return std::nullopt;
}

}  // namespace rt
