#include "runtime/sdl/painter.h"

#include <SDL.h>

#include <cmath>
#include <span>

#include "runtime/form.h"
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

void Painter::paint(const rt::Form& form) {
    const PixelRect window = pixelRect(0, 0, form.Width, form.Height);
    SDL_RenderSetClipRect(renderer_, nullptr);
    fillRect(renderer_, window, SystemColor::ButtonFace);
    paintChildren(form, 0, 0, window);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderPresent(renderer_);
}

bool Painter::clipTo(const PixelRect& clip) {
    if (clip.empty()) return false;
    const SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer_, &rect);
    return true;
}

void Painter::paintChildren(const rt::Container& box, float originX, float originY,
                            const PixelRect& clip) {
    const auto& children = box.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const Control& c = **it;
        if (!c.Visible) continue;
        const PixelRect outer = pixelRect(originX + c.Left, originY + c.Top, c.Width, c.Height);
        if (intersect(outer, clip).empty()) continue;
        switch (c.kind()) {
            case ControlKind::PictureBox:
                paintBox(static_cast<const PictureBox&>(c), outer, originX, originY, clip);
                break;
            case ControlKind::Image:
                paintImage(static_cast<const Image&>(c), outer, clip);
                break;
            case ControlKind::Label:
                paintLabel(static_cast<const Label&>(c), outer, clip);
                break;
        }
    }
}

void Painter::paintBox(const rt::PictureBox& box, const PixelRect& outer, float originX,
                       float originY, const PixelRect& clip) {
    const PixelRect inner = outer.inset(borderPixels(box.BorderStyle));
    const PixelRect innerClip = intersect(inner, clip);
    if (clipTo(innerClip)) {
        // The picture keeps its own pixel size from the inner corner, never scaled.
        const PictureTexture picture = pictures_.get(box.Picture);
        const bool covered = picture.texture && picture.opaque && picture.width >= inner.w &&
                             picture.height >= inner.h;
        if (!covered) fillRect(renderer_, inner, box.BackColor);
        if (picture.texture)
            copy(renderer_, picture.texture, {inner.x, inner.y, picture.width, picture.height});
    }
    if (clipTo(intersect(outer, clip))) drawBorder(renderer_, outer, box.BorderStyle);
    if (innerClip.empty()) return;
    const float inset = box.innerOffset();
    paintChildren(box, originX + box.Left + inset, originY + box.Top + inset, innerClip);
}

void Painter::paintImage(const rt::Image& image, const PixelRect& outer, const PixelRect& clip) {
    const PixelRect inner = outer.inset(borderPixels(image.BorderStyle));
    const PictureTexture picture = image.Stretch ? pictures_.scaled(image.Picture, inner.w, inner.h)
                                                 : pictures_.get(image.Picture);
    if (picture.texture && clipTo(intersect(inner, clip))) {
        copy(renderer_, picture.texture, {inner.x, inner.y, picture.width, picture.height});
    }
    if (clipTo(intersect(outer, clip))) drawBorder(renderer_, outer, image.BorderStyle);
}

void Painter::paintLabel(const rt::Label& label, const PixelRect& outer, const PixelRect& clip) {
    const PixelRect inner = outer.inset(borderPixels(label.BorderStyle));
    if (clipTo(intersect(inner, clip))) {
        const TextBlock& block = text_.layout(label.Font, label.Caption, inner.w);
        // Disabled text is embossed: a highlight copy one pixel down and right, the
        // shadow-grey text over it.
        struct Pass {
            int offset;
            Color color;
        };
        const Pass enabled[] = {{0, label.ForeColor}};
        const Pass disabled[] = {{1, SystemColor::Highlight}, {0, SystemColor::ButtonShadow}};
        const std::span<const Pass> passes =
            label.Enabled ? std::span<const Pass>(enabled) : std::span<const Pass>(disabled);
        for (const Pass& pass : passes) {
            int y = inner.y;
            for (const TextLine& line : block.lines) {
                if (line.texture) {
                    int x = inner.x;
                    if (label.Alignment == Alignment::Center) {
                        x += static_cast<int>(std::floor((inner.w - line.width) / 2.0));
                    }
                    SDL_SetTextureColorMod(line.texture, pass.color.r, pass.color.g, pass.color.b);
                    copy(renderer_, line.texture,
                         {x + pass.offset, y + pass.offset, line.width, line.height});
                }
                y += block.lineHeight;
            }
        }
    }
    if (clipTo(intersect(outer, clip))) drawBorder(renderer_, outer, label.BorderStyle);
}

}  // namespace rt::sdl
