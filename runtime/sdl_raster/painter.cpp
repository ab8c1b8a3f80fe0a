// Drawing commands through SDL's renderer: fills, pictures, text, borders and edges.
#include "runtime/sdl_raster/painter.h"

#include <SDL.h>

#include <cmath>
#include <span>
#include <vector>

#include "runtime/sdl_raster/edges.h"
#include "runtime/sdl_raster/picture_cache.h"
#include "runtime/sdl_raster/text_renderer.h"

namespace rt::sdl_raster {
namespace {

// The texture's top-left dst.w x dst.h pixels, unscaled.
void copy(SDL_Renderer* renderer, SDL_Texture* texture, const PixelRect& dst) {
    const SDL_Rect from{0, 0, dst.w, dst.h};
    const SDL_Rect rect{dst.x, dst.y, dst.w, dst.h};
    SDL_RenderCopy(renderer, texture, &from, &rect);
}

}  // namespace

void Painter::draw(const rt::DrawList& list, std::span<const rt::PixelRect> damage) {
    // Each command's picture is looked up once, with what it paints over whole: a
    // command drawn wholly beneath a later one's is not drawn at all (mostly fills under
    // pictures, which would double the pixels written).
    pictures_.beginDrawing();
    std::vector<Prepared> prepared(list.size());
    const auto cover = [&](std::size_t i) {
        prepared[i] = prepare(list[i]);
        return prepared[i].cover;
    };
    const auto draw = [&](std::size_t i, const PixelRect& clip) {
        const SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
        SDL_RenderSetClipRect(renderer_, &rect);
        const Prepared& p = prepared[i];
        std::visit([this, &p](const auto& c) { execute(c, p); }, list[i]);
    };
    rt::forEachDamagedPart(list, damage, draw, cover);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

Painter::Prepared Painter::prepare(const rt::DrawCommand& command) {
    Prepared p;
    if (std::holds_alternative<rt::FillCommand>(command)) p.cover = bounds(command);
    if (const auto* c = std::get_if<rt::PictureCommand>(&command)) {
        const PictureTexture natural = pictures_.get(c->picture);
        if (natural.texture) {
            p.picture = pictures_.scaled(c->picture, pictureSizes(*c, {natural.width, natural.height}),
                                         c->filter);
        }
        if (p.picture.texture && p.picture.opaque) {
            p.cover = intersect(c->clip, {c->rect.x, c->rect.y, p.picture.width, p.picture.height});
        }
    }
    return p;
}

void Painter::execute(const rt::FillCommand& c, const Prepared&) {
    fillRect(renderer_, c.rect, c.color);
}

void Painter::execute(const rt::PictureCommand& c, const Prepared& p) {
    if (p.picture.texture) {
        copy(renderer_, p.picture.texture, {c.rect.x, c.rect.y, p.picture.width, p.picture.height});
    }
}

void Painter::execute(const rt::TextCommand& c, const Prepared&) {
    const TextBlock& block = text_.layout(c.font, c.sizePixels, c.text, c.rect.w, c.alignment);
    for (const rt::TextPass& pass : rt::textPasses(c)) {
        for (const TextLine& line : block.lines) {
            SDL_SetTextureColorMod(line.texture, pass.color.r, pass.color.g, pass.color.b);
            copy(renderer_, line.texture,
                 {c.rect.x + line.x + pass.offset, c.rect.y + line.y + pass.offset, line.width,
                  line.height});
        }
    }
}

void Painter::execute(const rt::BorderCommand& c, const Prepared&) {
    drawBorder(renderer_, c);
}

}  // namespace rt::sdl_raster
