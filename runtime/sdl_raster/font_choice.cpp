// Choosing an installed font file for a caption through fontconfig.
#include "runtime/sdl_raster/font_choice.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "runtime/font_substitutes.h"

namespace rt::sdl_raster {
namespace {

// Code points of UTF-8 text; a malformed byte becomes a value no font covers.
std::vector<FcChar32> codePoints(std::string_view text) {
    std::vector<FcChar32> out;
    const auto* p = reinterpret_cast<const FcChar8*>(text.data());
    int left = static_cast<int>(text.size());
    while (left > 0) {
        FcChar32 c;
        // FcUtf8ToUcs4 returns the number of bytes it took for one character, and zero or less
        // when the bytes are malformed or cut short.
        const int used = FcUtf8ToUcs4(p, &c, left);
        if (used <= 0) {
            // 0x110000 is one past the last Unicode code point, so the coverage test in choose()
            // fails on it for every family. Stepping a single byte lets decoding pick up again:
            // the bytes 41 FF 42 give 0x41, 0x110000, 0x42.
            out.push_back(0x110000);
            ++p, --left;
            continue;
        }
        out.push_back(c);
        p += used, left -= used;
    }
    return out;
}

}  // namespace

// Packages come out in the order their families first appear, each once; a family with no matching
// prefix adds nothing. "Liberation Sans", "Liberation Serif", "DejaVu Sans" gives
// fonts-liberation2, then fonts-dejavu-core.
std::vector<std::string> packagesFor(const std::vector<std::string>& families) {
    static const std::pair<std::string_view, std::string_view> byPrefix[] = {
        {"Comic Neue", "fonts-comic-neue"},
        {"Liberation", "fonts-liberation2"},
        {"DejaVu", "fonts-dejavu-core"},
    };
    std::vector<std::string> packages;
    for (const std::string& family : families) {
        for (auto [prefix, package] : byPrefix) {
            if (family.starts_with(prefix) &&
                std::find(packages.begin(), packages.end(), package) == packages.end()) {
                packages.emplace_back(package);
            }
        }
    }
    return packages;
}

struct FontChooser::Impl {
    struct Face {
        std::string file;
        int index = 0;
        int weight = 0;
        // Copying a Face copies this pointer without taking another reference, so only the faces
        // kept in facesByFamily may be destroyed, once each.
        FcCharSet* charset = nullptr;  // owned
    };

    bool loaded = false;
    FcConfig* config = nullptr;
    // Map entries stay put when other families are added, so choose() can hold a pointer to a face
    // while facesOf() fills in more.
    std::map<std::string, std::vector<Face>> facesByFamily;

    ~Impl() {
        for (auto& [family, faces] : facesByFamily) {
            for (Face& f : faces) FcCharSetDestroy(f.charset);
        }
        if (config) FcConfigDestroy(config);
    }

    void load() {
        if (loaded) return;
        config = FcInitLoadConfigAndFonts();
        // Set even when the load failed, so a failure is not retried; the null config is what
        // ready() reports. Nothing here locks, hence one thread at a time.
        loaded = true;
    }

    // The upright, normal-width faces of one family, as fontconfig lists them.
    const std::vector<Face>& facesOf(const std::string& family) {
        auto found = facesByFamily.find(family);
        // An empty list is kept as well, so a family that is not installed costs one query only.
        if (found != facesByFamily.end()) return found->second;
        std::vector<Face> faces;
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
        FcObjectSet* objects =
            FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, FC_WIDTH, FC_CHARSET, nullptr);
        if (FcFontSet* set = FcFontList(config, pattern, objects)) {
            for (int i = 0; i < set->nfont; ++i) {
                FcPattern* p = set->fonts[i];
                FcChar8* file = nullptr;
                FcCharSet* charset = nullptr;
                // These defaults stand when the pattern has no integer for the property, so a face
                // that states no width counts as normal. A face without a file or character set is
                // skipped.
                int index = 0, weight = FC_WEIGHT_REGULAR, width = FC_WIDTH_NORMAL;
                if (FcPatternGetString(p, FC_FILE, 0, &file) != FcResultMatch) continue;
                if (FcPatternGetCharSet(p, FC_CHARSET, 0, &charset) != FcResultMatch) continue;
                FcPatternGetInteger(p, FC_INDEX, 0, &index);
                FcPatternGetInteger(p, FC_WEIGHT, 0, &weight);
                FcPatternGetInteger(p, FC_WIDTH, 0, &width);
                if (width != FC_WIDTH_NORMAL) continue;
                // The file name is copied and the character set gets its own reference, because
                // the pattern's strings and sets go when the font set is destroyed below.
                faces.push_back(
                    {reinterpret_cast<const char*>(file), index, weight, FcCharSetCopy(charset)});
            }
            FcFontSetDestroy(set);
        }
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        // A stable order, so that the same fonts give the same choice on every run.
        std::sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) {
            return std::tie(a.file, a.index) < std::tie(b.file, b.index);
        });
        return facesByFamily.emplace(family, std::move(faces)).first->second;
    }

    // The face of the wanted weight: bold means a real bold face file, never a regular
    // one to be smeared; regular means book to medium.
    static const Face* atWeight(const std::vector<Face>& faces, bool bold) {
        const int wanted = bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR;
        const Face* best = nullptr;
        for (const Face& f : faces) {
            const bool fits = bold ? f.weight >= FC_WEIGHT_DEMIBOLD
                                   : f.weight >= FC_WEIGHT_BOOK && f.weight <= FC_WEIGHT_MEDIUM;
            if (!fits) continue;
            // Nearest weight wins: for bold (200), a black face at 210 beats a demibold one at
            // 180. The strict comparison leaves a tie with the earlier face in file order.
            if (!best || std::abs(f.weight - wanted) < std::abs(best->weight - wanted)) best = &f;
        }
        // Null when no face fits, which choose() treats as the family not being there.
        return best;
    }
};

FontChooser::FontChooser() : impl_(std::make_unique<Impl>()) {}

FontChooser::~FontChooser() = default;

void FontChooser::load() { impl_->load(); }

bool FontChooser::ready() const {
    // Loads on first use even though the method is const: impl_ is a pointer, so what it points to
    // can still change.
    impl_->load();
    return impl_->config != nullptr;
}

bool FontChooser::findsAnyFont() const {
    if (!ready()) return false;
    // The set belongs to the configuration and must not be destroyed here.
    const FcFontSet* fonts = FcConfigGetFonts(impl_->config, FcSetSystem);
    return fonts && fonts->nfont > 0;
}

std::optional<FontFace> FontChooser::choose(const rt::Font& font, std::string_view utf8Text) {
    if (!ready()) return std::nullopt;
    const std::vector<FcChar32> chars = codePoints(utf8Text);
    const Impl::Face* chosen = nullptr;
    // Handed to rt::chooseFamily as its test of a family; it also notes the face that passed,
    // since only the family name comes back. The result below therefore relies on the returned
    // family being the last one accepted here. The text parameter goes unused because chars
    // already holds it decoded.
    const auto covers = [&](const std::string& family, bool bold, std::string_view) {
        const Impl::Face* face = Impl::atWeight(impl_->facesOf(family), bold);
        if (!face) return false;
        const bool all = std::all_of(chars.begin(), chars.end(), [&](FcChar32 c) {
            // Control characters such as line breaks need no glyph. With empty text every family
            // that has a face of the right weight passes.
            return c < 0x20 || FcCharSetHasChar(face->charset, c);
        });
        if (all) chosen = face;
        return all;
    };
    const std::optional<std::string> family = rt::chooseFamily(font, utf8Text, covers);
    if (!family) return std::nullopt;
    return FontFace{*family, chosen->file, chosen->index};
}

}  // namespace rt::sdl_raster
