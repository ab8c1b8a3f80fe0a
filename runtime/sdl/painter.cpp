// Drawing commands through SDL's renderer: fills, pictures, text, borders and edges.
#include "runtime/sdl/painter.h"

#include <SDL.h>

#include <cmath>
#include <span>

#include "runtime/sdl/edges.h"
#include "runtime/sdl/picture_cache.h"
#include "runtime/sdl/text_renderer.h"

namespace rt::sdl {
namespace {

void copy(SDL_Renderer* renderer, SDL_Texture* texture, const PixelRect& dst) {
    const SDL_Rect rect{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderCopy(renderer, texture, nullptr, &rect);
}

}  // namespace

// Goes through the whole list once for each damaged area, in list order, so later commands cover
// earlier ones there. A command that does not touch the area is skipped before any renderer call.
void Painter::draw(const rt::DrawList& list, std::span<const rt::PixelRect> damage) {
    for (const PixelRect& area : damage) {
        for (const rt::DrawCommand& command : list) {
            // The clip is the command's own bounds cut to the area, so what a command draws beyond
            // its bounds is cut off as well.
            const PixelRect clip = intersect(bounds(command), area);
            if (clip.empty()) continue;
            const SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
            SDL_RenderSetClipRect(renderer_, &rect);
            std::visit([this](const auto& c) { execute(c); }, command);
        }
    }
    // The clip rectangle stays on the renderer, so it is lifted here; otherwise the last command's
    // clip would limit whatever is drawn next.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Painter::execute(const rt::FillCommand& c) { fillRect(renderer_, c.rect, c.color); }

// The natural size has to be known before the command's sizes can be worked out, so the cache is
// asked twice: first for the picture as it is, then at the computed sizes.
void Painter::execute(const rt::PictureCommand& c) {
    const PictureTexture natural = pictures_.get(c.picture);
    if (!natural.texture) return;
    const PictureTexture picture =
        pictures_.scaled(c.picture, pictureSizes(c, {natural.width, natural.height}), c.filter);
    if (picture.texture) {
        // The destination takes the texture's own size, not that of c.rect, so the copy is never
        // scaled; the clip set in draw cuts off what sticks out.
        copy(renderer_, picture.texture, {c.rect.x, c.rect.y, picture.width, picture.height});
    }
}

void Painter::execute(const rt::TextCommand& c) {
    const TextBlock& block = text_.layout(c.font, c.sizePixels, c.text, c.rect.w);
    // Greyed text is embossed: a highlight copy one pixel down and right, the
    // shadow-grey text over it.
    struct Pass {
        int offset;
        Color color;
    };
    const Pass normal[] = {{0, c.color}};
    const Pass greyed[] = {{c.reliefPixels, SystemColor::Highlight},
                           {0, SystemColor::ButtonShadow}};
    const std::span<const Pass> passes =
        c.greyed ? std::span<const Pass>(greyed) : std::span<const Pass>(normal);
    for (const Pass& pass : passes) {
        int y = c.rect.y;
        for (const TextLine& line : block.lines) {
            // A line without a texture draws nothing but still moves y on by the line height, so
            // the lines after it keep their places.
            if (line.texture) {
                int x = c.rect.x;
                if (c.alignment == Alignment::Center) {
                    // Rounds down even when the line is wider than the box: 10 - 13 gives -1.5 and
                    // then -2, where integer division would give -1.
                    x += static_cast<int>(std::floor((c.rect.w - line.width) / 2.0));
                }
                // The colour stays on the texture, and both passes of greyed text share the same
                // line textures, so it is set before each copy.
                SDL_SetTextureColorMod(line.texture, pass.color.r, pass.color.g, pass.color.b);
                copy(renderer_, line.texture,
                     {x + pass.offset, y + pass.offset, line.width, line.height});
            }
            y += block.lineHeight;
        }
    }
}

void Painter::execute(const rt::BorderCommand& c) {
    drawBorder(renderer_, c.rect, c.style, c.linePixels);
}

}  // namespace rt::sdl
