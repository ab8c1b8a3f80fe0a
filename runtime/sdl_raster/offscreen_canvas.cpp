// The offscreen host: the midend's answers carried out on a plain surface.
#include "runtime/sdl_raster/offscreen_canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cassert>
#include <cstring>

#include "runtime/form.h"
#include "runtime/host.h"
#include "runtime/sdl_raster/font_cache.h"
#include "runtime/sdl_raster/font_choice.h"
#include "runtime/sdl_raster/painter.h"
#include "runtime/sdl_raster/picture_cache.h"
#include "runtime/sdl_raster/resources_check.h"
#include "runtime/sdl_raster/sdl_handles.h"
#include "runtime/sdl_raster/text_renderer.h"

namespace rt::sdl_raster {

// Teardown runs bottom up: textures and fonts before the renderer and the libraries.
struct OffscreenCanvas::State final : rt::Host {
    rt::Form& form;
    // Takes *this as its host while the members declared below are not yet constructed, so its
    // constructor must not call back into them.
    rt::Midend midend;
    // Which libraries open() has started, so that the destructor shuts down just those, also after
    // an open() that failed halfway.
    bool ttf = false, image = false;
    SurfacePtr surface;
    RendererPtr renderer;
    FontChooser fontChooser;
    FontCache fonts;
    std::unique_ptr<PictureCache> pictures;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<Painter> painter;

    State(rt::Form& f, double scale) : form(f), midend(f, *this, PixelGeometry::atScale(scale)) {}
    ~State() {
        // The painter refers to the text renderer and the picture cache, and the text renderer to
        // the fonts, so users go before what they use.
        painter.reset();
        text.reset();
        pictures.reset();
        // The cache is a plain member that would otherwise be destroyed after this body, when
        // TTF_Quit has already run; assigning an empty one closes the fonts now. The surface can
        // wait for its own destructor, as the renderer drawing into it is gone by then.
        fonts = FontCache();
        renderer.reset();
        if (image) IMG_Quit();
        if (ttf) TTF_Quit();
    }

    // Dereferences pictures, as draw() does painter, so the midend may call these only once open()
    // has made them.
    std::optional<Failure> checkPicture(const rt::Picture& p) override {
        return sdl_raster::checkPicture(*pictures, p);
    }
    std::optional<Failure> checkText(const rt::Font& font, int sizePixels,
                                     const std::string& caption) override {
        return sdl_raster::checkText(fontChooser, fonts, font, sizePixels, caption);
    }
    // With no window there is nothing to carry out for these requests.
    void setIcon(const rt::Picture&) override {}
    void show() override {}
    void captureMouse(bool) override {}
    void moveTo(PixelPoint) override {}
    void reshape(const PixelRect&) override {}
    void minimise() override {}
    void draw(const rt::DrawList& list, std::span<const PixelRect> damage) override {
        painter->draw(list, damage);
    }
};

OffscreenCanvas::OffscreenCanvas(rt::Form& form, double scale)
    : state_(std::make_unique<State>(form, scale)) {}
OffscreenCanvas::~OffscreenCanvas() = default;

std::optional<Failure> OffscreenCanvas::open() {
    State& s = *state_;
    if (TTF_Init() != 0) {
        return Failure{std::string("cannot start SDL_ttf: ") + TTF_GetError(),
                       "install libsdl2-ttf-2.0-0 (sudo apt-get install libsdl2-ttf-2.0-0)"};
    }
    s.ttf = true;
    IMG_Init(IMG_INIT_JPG);
    s.image = true;
    const PixelRect size = s.midend.windowRect();
    s.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_RGB888));
    // Without a surface the renderer stays null, so the one check below catches both failures, and
    // SDL_GetError gives the reason for whichever it was.
    if (s.surface) s.renderer.reset(SDL_CreateSoftwareRenderer(s.surface.get()));
    if (!s.renderer) {
        return Failure{std::string("cannot make a software renderer: ") + SDL_GetError(),
                       "install libsdl2-2.0-0 (sudo apt-get install libsdl2-2.0-0)"};
    }
    if (auto failed = checkFontconfig(s.fontChooser)) return failed;
    s.pictures = std::make_unique<PictureCache>(s.renderer.get(), s.surface->format->format);
    s.text = std::make_unique<TextRenderer>(s.renderer.get(), s.fontChooser, s.fonts);
    s.painter = std::make_unique<Painter>(s.renderer.get(), *s.pictures, *s.text);
    // Must come last: starting the form brings the midend's calls to checkPicture, checkText and
    // draw, which need everything made above.
    return s.midend.start({0, 0});
}

void OffscreenCanvas::paint() {
    // Needs an open() that got as far as making the painter. The drawing itself comes back through
    // State::draw.
    assert(state_->painter);
    state_->midend.afterEvents();
}

Color OffscreenCanvas::pixel(int x, int y) const {
    SDL_Surface* s = state_->surface.get();
    assert(x >= 0 && y >= 0 && x < s->w && y < s->h);
    // The pitch is in bytes and may be more than width times 4, so rows are found by it: with a
    // pitch of 400, pixel (3, 2) starts at byte 2 * 400 + 3 * 4 = 812.
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    std::uint32_t value;
    // Four bytes because the surface is made with 32 bits per pixel; memcpy reads them without
    // assuming alignment.
    std::memcpy(&value, row + x * 4, 4);
    std::uint8_t r, g, b;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return {r, g, b};
}

// The size and the surface exist only after open() has created it; the canvas keeps ownership of
// the surface it hands out.
int OffscreenCanvas::width() const { return state_->surface->w; }
int OffscreenCanvas::height() const { return state_->surface->h; }
SDL_Surface* OffscreenCanvas::surface() const { return state_->surface.get(); }
FontChooser& OffscreenCanvas::fontChooser() { return state_->fontChooser; }

bool OffscreenCanvas::savePng(const std::string& path, std::string* error) const {
    if (IMG_SavePNG(state_->surface.get(), path.c_str()) == 0) return true;
    if (error) *error = IMG_GetError();
    return false;
}

}  // namespace rt::sdl_raster
