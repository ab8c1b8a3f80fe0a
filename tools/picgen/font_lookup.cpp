/*
 * Resolves a family name to the path of its bold font file through fontconfig, and refuses any
 * substitute. The request is parsed, completed by the configuration's rules and the defaults, and
 * then matched; the result is checked before its path is returned. Failures are reported as
 * exceptions.
 */
#include "font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <stdexcept>

namespace picgen {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;

std::string stringProperty(FcPattern* pattern, const char* property) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, property, 0, &value) != FcResultMatch || value == nullptr) {
        return {};
    }
    // The string belongs to the pattern, so it is copied out before the pattern is destroyed.
    return reinterpret_cast<const char*>(value);
}

}  // namespace

std::string findBoldFontFile(const std::string& family) {
    ConfigPtr config(FcInitLoadConfigAndFonts());
    if (!config) {
        throw std::runtime_error("fontconfig could not load its configuration");
    }
    const std::string request = family + ":bold";
    PatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>(request.c_str())));
    // Both substitutions must come before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(config.get(), pattern.get(), &result));
    if (!match || result != FcResultMatch) {
        throw std::runtime_error("fontconfig found no font for \"" + request + "\"");
    }
    int weight = 0;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    const std::string matchedFamily = stringProperty(match.get(), FC_FAMILY);
    // FcFontMatch returns the nearest font even when the family is not installed, so the answer
    // itself has to be compared. A missing weight stays 0 and is rejected here too.
    if (matchedFamily != family || weight < FC_WEIGHT_BOLD) {
        throw std::runtime_error("fontconfig offers \"" + matchedFamily + "\" for \"" + request +
                                 "\"; install the font that provides " + family + " Bold");
    }
    return stringProperty(match.get(), FC_FILE);
}

}  // namespace picgen
