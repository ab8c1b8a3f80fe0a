// The form as drawing commands in pixel space, and what changed between two lists.
//
// The list is made from the form's control tree in painting order: each container's
// background first, its children from the bottom of the stacking order up, each
// clipped to its container's inner area. A host executes the commands and walks no
// tree; two lists that compare equal draw the same pixels.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "runtime/appearance.h"
#include "runtime/picture.h"
#include "runtime/pixel_geometry.h"

namespace rt {

class Form;

// Every command carries the rectangle it may draw into (`clip`), already cut to its
// containers: a command drawn alone, inside any damage, gives the pixels it gives
// within the whole list. Nothing of a command shows outside its clip.

struct FillCommand {
    PixelRect clip;
    PixelRect rect;
    Color color;
    friend bool operator==(const FillCommand&, const FillCommand&) = default;
};

enum class PictureFit {
    Natural,  // at the picture's own pixel size times `scale`, from the rectangle's corner
    Stretch,  // scaled to the rectangle
};

enum class PictureFilter {
    Nearest,  // whole pixels: at a whole scale, each 96-dpi pixel becomes an exact block
    Smooth,   // interpolated, for scales between whole numbers
};

// Transparent pixels of the picture (an icon's mask) let what is beneath show.
//
// With the nearest filter the picture is first fitted at the window's 96-dpi size and
// that is enlarged by `scale`, so that at a whole scale every pixel of the picture
// equals the 96-dpi window's pixel it enlarges. `pictureSize` gives both sizes.
struct PictureCommand {
    PixelRect clip;
    PixelRect rect;
    Picture picture;
    PictureFit fit = PictureFit::Natural;
    double scale = 1;
    PictureFilter filter = PictureFilter::Nearest;
    friend bool operator==(const PictureCommand&, const PictureCommand&) = default;
};

// The sizes a host scales a picture of `natural` pixels to for `command`: first to
// `fitted` (the 96-dpi size; with the smooth filter, the same as `drawn`), then to
// `drawn`, the pixels it covers from the rectangle's corner.
struct PictureSizes {
    PixelSize fitted, drawn;
};
PictureSizes pictureSizes(const PictureCommand& command, PixelSize natural);

// Text broken into lines at word boundaries to fit the rectangle's width, drawn from
// its top. Greyed text is embossed in the system's highlight and shadow colours, the
// highlight `reliefPixels` down and right, and `color` is not used.
struct TextCommand {
    PixelRect clip;
    PixelRect rect;
    std::string text;
    Font font;
    int sizePixels = 0;
    Color color;
    Alignment alignment = Alignment::Left;
    bool greyed = false;
    int reliefPixels = 1;
    friend bool operator==(const TextCommand&, const TextCommand&) = default;
};

// One drawing of a text command's lines, shifted by `offset` pixels right and down.
struct TextPass {
    int offset = 0;
    Color color;
};
// How a text command is drawn: once in its colour, or, greyed, embossed: a highlight
// copy `reliefPixels` down and right, the shadow-grey text over it.
std::vector<TextPass> textPasses(const TextCommand& c);

// A border along the inside of `rect`: Single or Sunken, never None; each of its lines
// (one for Single, two for Sunken) `linePixels` wide.
struct BorderCommand {
    PixelRect clip;
    PixelRect rect;
    Border style = Border::Single;
    int linePixels = 1;
    friend bool operator==(const BorderCommand&, const BorderCommand&) = default;
};

// A border as the filled rectangles that draw it, in order: for each of its lines, the
// top and left in one colour, then the bottom and right over the corners in another.
// Single is one line of the window-frame colour; Sunken is two, shadow then dark shadow
// on the top and left, highlight then face on the bottom and right.
struct BorderFill {
    PixelRect rect;
    Color color;
};
std::vector<BorderFill> borderFills(const BorderCommand& c);

using DrawCommand = std::variant<FillCommand, PictureCommand, TextCommand, BorderCommand>;
using DrawList = std::vector<DrawCommand>;

// The pixels a command may change.
PixelRect bounds(const DrawCommand& command);

// The form as it stands, at `geometry`, with its top-left corner at (0, 0). Commands
// that would draw nothing (wholly clipped, or a picture-less image) are left out.
DrawList drawList(const Form& form, const PixelGeometry& geometry = {});

// The rectangles to draw again for the screen to go from `before` to `after`: the
// bounds of every command of either list that has no equal in the other at the same
// place of the painting order. Overlapping rectangles are merged.
std::vector<PixelRect> damage(const DrawList& before, const DrawList& after);

// How a painter draws `damage` of `list`: for each damaged rectangle in turn, each
// command that reaches into it, in painting order, is handed to `draw` with its index in
// the list and `clip`, its bounds cut to that rectangle; nothing of it may show outside
// `clip`. `cover`, when given, is asked once for each command that reaches into any
// damage, before anything is drawn: the pixels the command paints over whatever lies
// beneath (empty when any of its pixels let what is beneath show). A command whose clip
// lies wholly inside a later command's cover is not handed on for that rectangle.
void forEachDamagedPart(const DrawList& list, std::span<const PixelRect> damage,
                        const std::function<void(std::size_t command, const PixelRect& clip)>& draw,
                        const std::function<PixelRect(std::size_t command)>& cover = {});

}  // namespace rt
