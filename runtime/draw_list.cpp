// Turning a form into drawing commands, and the damage between two lists.
#include "runtime/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "runtime/form.h"

namespace rt {
namespace {

// Turns a form into a flat list of drawing commands, lowest first, and works out which parts of it
// need drawing again. Builder walks the container tree, turning twips into clipped pixel
// rectangles; pictureSizes, textPasses and borderFills break one command down into sizes, passes
// and fills. damage compares two lists and gives disjoint rectangles, and forEachDamagedPart goes
// through a list inside such rectangles, skipping what later commands hide. Throughout, list order
// is stacking order: a later command lies over an earlier one.
class Builder {
public:
    explicit Builder(const PixelGeometry& g)
        : g_(g), filter_(g.wholeScale() ? PictureFilter::Nearest : PictureFilter::Smooth) {}

    DrawList take(const Form& form) {
        const PixelRect window = g_.rect(0, 0, form.Width, form.Height);
        if (!window.empty()) list_.push_back(FillCommand{window, window, SystemColor::ButtonFace});
        children(form, {}, window);
        return std::move(list_);
    }

private:
    using ControlPixels = PixelGeometry::ControlPixels;

    // `origin`: the container's inner top-left in form twips; `clip`: what of its inner
    // area shows.
    void children(const Container& box, PixelGeometry::TwipPoint origin, const PixelRect& clip) {
        const auto& all = box.children();
        // Children are stored topmost first, so going backwards puts the lowest first in the list.
        // A hidden or fully clipped picture box is skipped with everything inside it.
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            const Control& c = **it;
            if (!c.Visible) continue;
            const ControlPixels p =
                g_.control(origin, c.Left, c.Top, c.Width, c.Height, borderOf(c), clip);
            if (p.shown.empty()) continue;
            switch (c.kind()) {
                case ControlKind::PictureBox:
                    pictureBox(static_cast<const PictureBox&>(c), p, origin);
                    break;
                case ControlKind::Image:
                    image(static_cast<const Image&>(c), p);
                    break;
                case ControlKind::Label:
                    label(static_cast<const Label&>(c), p);
                    break;
            }
        }
    }

    void pictureBox(const PictureBox& box, const ControlPixels& p,
                    PixelGeometry::TwipPoint origin) {
        if (!p.innerShown.empty()) {
            list_.push_back(FillCommand{p.innerShown, p.inner, box.BackColor});
            // The picture keeps its own size from the inner corner: scaled only with the
            // window.
            if (!box.Picture.empty()) {
                list_.push_back(PictureCommand{p.innerShown, p.inner, box.Picture,
                                               PictureFit::Natural, g_.scale(), filter_});
            }
        }
        // A box whose edge alone shows still gets its border. The children come last, over the
        // picture, and are clipped to the visible inner area.
        border(box.BorderStyle, p);
        if (p.innerShown.empty()) return;
        children(box, PixelGeometry::innerOrigin(origin, box.Left, box.Top, box.BorderStyle),
                 p.innerShown);
    }

    void image(const Image& image, const ControlPixels& p) {
        if (!image.Picture.empty() && !p.innerShown.empty()) {
            list_.push_back(PictureCommand{
                p.innerShown, p.inner, image.Picture,
                image.Stretch ? PictureFit::Stretch : PictureFit::Natural, g_.scale(), filter_});
        }
        border(image.BorderStyle, p);
    }

    void label(const Label& label, const ControlPixels& p) {
        if (!label.Caption.empty() && !p.innerShown.empty()) {
            list_.push_back(TextCommand{p.innerShown, p.inner, label.Caption, label.Font,
                                        g_.fontPixels(label.Font.sizePoints), label.ForeColor,
                                        label.Alignment, !label.Enabled, g_.linePixels()});
        }
        border(label.BorderStyle, p);
    }

    void border(Border style, const ControlPixels& p) {
        if (style == Border::None) return;
        list_.push_back(BorderCommand{p.shown, p.outer, style, g_.linePixels()});
    }

    const PixelGeometry& g_;
    const PictureFilter filter_;
    DrawList list_;
};

// Adds `r` to disjoint rectangles, merging it with every one it overlaps.
void addMerged(std::vector<PixelRect>& rects, PixelRect r) {
    if (r.empty()) return;
    // Merging makes `r` larger, so it may now reach a rectangle already passed over; the search
    // starts again after each merge until nothing overlaps. The break is also needed because erase
    // invalidates the iterator.
    for (bool merged = true; merged;) {
        merged = false;
        for (auto it = rects.begin(); it != rects.end(); ++it) {
            if (intersect(*it, r).empty()) continue;
            r = unite(*it, r);
            rects.erase(it);
            merged = true;
            break;
        }
    }
    rects.push_back(r);
}

}  // namespace

PictureSizes pictureSizes(const PictureCommand& c, PixelSize natural) {
    auto times = [&](int pixels, double by) {
        // At least one pixel, so a small picture never shrinks to nothing: 1 pixel at scale 0.4
        // rounds to 0 and is held at 1.
        return std::max(1, static_cast<int>(std::lround(pixels * by)));
    };
    if (natural.w <= 0 || natural.h <= 0) return {};
    const double scale = c.scale > 0 ? c.scale : 1;
    if (c.fit == PictureFit::Natural) {
        // A 32 by 32 picture at scale 2 gives 32 by 32 and 64 by 64 with Nearest; at scale 1.5
        // with Smooth both sizes are 48 by 48.
        const PixelSize drawn{times(natural.w, scale), times(natural.h, scale)};
        return {c.filter == PictureFilter::Smooth ? drawn : natural, drawn};
    }
    if (c.rect.empty()) return {};
    const PixelSize drawn{c.rect.w, c.rect.h};
    if (c.filter == PictureFilter::Smooth) return {drawn, drawn};
    // The target is in scaled pixels, so dividing by the scale gives the size before enlargement:
    // 64 by 64 at scale 2 gives 32 by 32, then 64 by 64.
    return {{times(drawn.w, 1 / scale), times(drawn.h, 1 / scale)}, drawn};
}

std::vector<TextPass> textPasses(const TextCommand& c) {
    if (!c.greyed) return {{0, c.color}};
    // The light copy, shifted by reliefPixels, goes first so that the shadow-coloured text at 0
    // lies over it.
    return {{c.reliefPixels, SystemColor::Highlight}, {0, SystemColor::ButtonShadow}};
}

std::vector<BorderFill> borderFills(const BorderCommand& c) {
    const int w = std::max(1, c.linePixels);
    std::vector<BorderFill> fills;
    // The top and left strips stop `w` short, leaving the top-right and bottom-left corners to the
    // second colour: at 10 by 10 with `w` 1 the top strip is 9 long and the bottom one 10.
    const auto bevel = [&](const PixelRect& r, Color topLeft, Color bottomRight) {
        if (r.empty()) return;
        for (const BorderFill& f : {BorderFill{{r.x, r.y, r.w - w, w}, topLeft},
                                    BorderFill{{r.x, r.y, w, r.h - w}, topLeft},
                                    BorderFill{{r.x, r.bottom() - w, r.w, w}, bottomRight},
                                    BorderFill{{r.right() - w, r.y, w, r.h}, bottomRight}}) {
            if (!f.rect.empty()) fills.push_back(f);
        }
    };
    switch (c.style) {
        case Border::None:
            break;
        case Border::Single:
            bevel(c.rect, SystemColor::WindowFrame, SystemColor::WindowFrame);
            break;
        case Border::Sunken:
            bevel(c.rect, SystemColor::ButtonShadow, SystemColor::Highlight);
            bevel(c.rect.inset(w), SystemColor::DarkShadow, SystemColor::ButtonFace);
            break;
    }
    return fills;
}

PixelRect bounds(const DrawCommand& command) {
    return std::visit([](const auto& c) { return intersect(c.clip, c.rect); }, command);
}

DrawList drawList(const Form& form, const PixelGeometry& geometry) {
    return Builder(geometry).take(form);
}

// A command kept in the longest common subsequence of the two lists is drawn over
// the same kept commands in both, in the same order; every pixel outside the bounds
// of the others is therefore unchanged.
std::vector<PixelRect> damage(const DrawList& before, const DrawList& after) {
    const std::size_t n = before.size(), m = after.size();
    // common[i][j]: the longest common subsequence of before[i..] and after[j..].
    std::vector<std::uint16_t> common((n + 1) * (m + 1), 0);
    auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& {
        return common[i * (m + 1) + j];
    };
    // Filled from the ends backwards, since each cell reads the ones after it; the extra row and
    // column stay 0 for an exhausted list.
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            at(i, j) =
                before[i] == after[j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
        }
    }
    std::vector<PixelRect> rects;
    std::size_t i = 0, j = 0;
    // Before A B C and after A C: A is kept, B is dropped because skipping it still leaves C in
    // common, then C is kept, so only B's bounds are damaged. A changed command adds both its old
    // and its new bounds.
    while (i < n || j < m) {
        if (i < n && j < m && before[i] == after[j]) {
            ++i, ++j;
        } else if (j == m || (i < n && at(i + 1, j) >= at(i, j + 1))) {
            addMerged(rects, bounds(before[i++]));
        } else {
            addMerged(rects, bounds(after[j++]));
        }
    }
    return rects;
}

void forEachDamagedPart(const DrawList& list, std::span<const PixelRect> damage,
                        const std::function<void(std::size_t, const PixelRect&)>& draw,
                        const std::function<PixelRect(std::size_t)>& cover) {
    std::vector<PixelRect> covers(list.size());
    if (cover) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const PixelRect b = bounds(list[i]);
            const bool reaches = std::any_of(damage.begin(), damage.end(), [&](const PixelRect& area) {
                return !intersect(b, area).empty();
            });
            // Asked once per command, however many areas it reaches, and not at all for those
            // outside the damage.
            if (reaches) covers[i] = cover(i);
        }
    }
    struct Part {
        std::size_t command;
        PixelRect clip;
    };
    std::vector<Part> parts;
    for (const PixelRect& area : damage) {
        parts.clear();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const PixelRect clip = intersect(bounds(list[i]), area);
            if (!clip.empty()) parts.push_back({i, clip});
        }
        for (auto at = parts.begin(); at != parts.end(); ++at) {
            // A part is hidden only when a single later command covers its whole clip; two that
            // cover half each do not count. What `cover` returns must be painted opaque, or the
            // skipped part would be missing.
            const bool hidden = std::any_of(at + 1, parts.end(), [&](const Part& above) {
                return covers[above.command].contains(at->clip);
            });
            if (!hidden) draw(at->command, at->clip);
        }
    }
}

}  // namespace rt
