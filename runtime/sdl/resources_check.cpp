/*
 * Walks a form's icon and its tree of controls and returns the first problem as a Failure, which
 * pairs what went wrong with advice on what to install; an empty optional means that everything
 * passed. checkResources first asks whether the font chooser is ready, then gives the icon and the
 * form to a Checker. Pictures go to the picture cache, while captions go through the chooser to
 * find a face and then to the font cache to open it.
 */
#include "runtime/sdl/resources_check.h"

#include <string>

#include "runtime/form.h"
#include "runtime/sdl/font_cache.h"
#include "runtime/sdl/font_choice.h"
#include "runtime/sdl/picture_cache.h"

namespace rt::sdl {
namespace {

std::string joined(const std::vector<std::string>& items, const char* separator) {
    std::string out;
    // The separator goes in front of an item once there is text before it, so "a" and "b" with ",
    // " give "a, b" and an empty list gives an empty string.
    for (const std::string& item : items) out += (out.empty() ? "" : separator) + item;
    return out;
}

// Holds references only, so the chooser and both caches must outlive it.
class Checker {
public:
    Checker(FontChooser& chooser, FontCache& fonts, PictureCache& pictures)
        : chooser_(chooser), fonts_(fonts), pictures_(pictures) {}

    std::optional<Failure> picture(const rt::Picture& p) {
        std::string why;
        if (pictures_.decodes(p, &why)) return std::nullopt;
        return Failure{"cannot decode the picture " + p.name() + ": " + why,
                       "reinstall libsdl2-image-2.0-0 (sudo apt-get install --reinstall "
                       "libsdl2-image-2.0-0), which decodes icons, bitmaps and JPEG"};
    }

    // Fails in two ways with different advice: when no face can draw the text, the packages of all
    // the substitute families are named; when a chosen file will not load, only those of that
    // face's family.
    std::optional<Failure> caption(const rt::Label& label) {
        if (label.Caption.empty()) return std::nullopt;
        const std::optional<FontFace> face = chooser_.choose(label.Font, label.Caption);
        if (!face) {
            const std::vector<std::string> families = substituteFamilies(label.Font.name);
            const std::string packages = joined(packagesFor(families), " ");
            return Failure{"no installed font can draw \"" + label.Caption + "\" for the face \"" +
                               label.Font.name + "\"" + (label.Font.bold ? " (bold)" : "") +
                               "; tried " + joined(families, ", "),
                           "install the fonts: sudo apt-get install " + packages};
        }
        std::string why;
        if (!fonts_.open(*face, fontPixelSize(label.Font.sizePoints), label.Font.underline, &why)) {
            return Failure{"cannot load the font file " + face->file + ": " + why,
                           "reinstall the fonts: sudo apt-get install --reinstall " +
                               joined(packagesFor({face->family}), " ")};
        }
        return std::nullopt;
    }

    // Goes depth first and stops at the first failure, so one problem is reported at a time. Kinds
    // of control without a case here leave `failed` empty and pass.
    std::optional<Failure> children(const rt::Container& box) {
        for (const Control* c : box.children()) {
            std::optional<Failure> failed;
            switch (c->kind()) {
                case ControlKind::Image:
                    failed = picture(static_cast<const Image&>(*c).Picture);
                    break;
                case ControlKind::Label:
                    failed = caption(static_cast<const Label&>(*c));
                    break;
                case ControlKind::PictureBox: {
                    auto& pb = static_cast<const PictureBox&>(*c);
                    failed = picture(pb.Picture);
                    // The box's own picture comes first; its children are looked at only if that
                    // decodes.
                    if (!failed) failed = children(pb);
                    break;
                }
            }
            if (failed) return failed;
        }
        return std::nullopt;
    }

private:
    FontChooser& chooser_;
    FontCache& fonts_;
    PictureCache& pictures_;
};

}  // namespace

std::optional<Failure> checkResources(const rt::Form& form, FontChooser& chooser, FontCache& fonts,
                                      PictureCache& pictures) {
    // This has to come before the walk, which sends captions to the chooser.
    if (!chooser.ready()) {
        return Failure{"fontconfig could not load its configuration",
                       "install fontconfig (sudo apt-get install fontconfig)"};
    }
    Checker check(chooser, fonts, pictures);
    if (auto failed = check.picture(form.Icon)) return failed;
    return check.children(form);
}

}  // namespace rt::sdl
