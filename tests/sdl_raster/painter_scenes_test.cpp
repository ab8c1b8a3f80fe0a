// The painter scenes drawn by the SDL painter: each equal to its reference, pixel for
// pixel, and the table's data for the browser tests as committed.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "runtime/sdl_raster/font_cache.h"
#include "runtime/sdl_raster/font_choice.h"
#include "runtime/sdl_raster/painter.h"
#include "runtime/sdl_raster/picture_cache.h"
#include "runtime/sdl_raster/resources_check.h"
#include "runtime/sdl_raster/text_renderer.h"
#include "support/painter_scenes.h"

namespace {

using testsupport::PainterScene;

// The directory is a macro that the build has to define.
const std::string ReferenceDir = KELVORU_PAINTER_SCENES_DIR;

// Where the references are written instead of checked, when set.
const char* writeDir() { return std::getenv("KELVORU_WRITE_PAINTER_SCENES"); }

rt::Color pixelOf(SDL_Surface* s, int x, int y) {
    // Copying four bytes avoids a misaligned read and limits this to surfaces with 32-bit pixels.
    std::uint32_t value;
    std::memcpy(&value, static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
    rt::Color c;
    SDL_GetRGB(value, s->format, &c.r, &c.g, &c.b);
    return c;
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A scene drawn by the SDL painter on a surface in a 24-bit X11 window's format.
Surface drawScene(const PainterScene& scene) {
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, scene.size.w, scene.size.h, 32,
                                                   SDL_PIXELFORMAT_RGB888));
    // Starts from black, so pixels that no drawing reaches have a known value.
    SDL_FillRect(surface.get(), nullptr, 0);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
    {
        // The inner block destroys the painter and the caches before the renderer, because
        // textures must not be used or freed after the renderer that made them.
        rt::sdl_raster::FontChooser chooser;
        rt::sdl_raster::FontCache fonts;
        rt::sdl_raster::PictureCache pictures(renderer, surface->format->format);
        rt::sdl_raster::TextRenderer text(renderer, chooser, fonts);
        rt::sdl_raster::Painter painter(renderer, pictures, text);
        // The drawings go onto the same surface in turn, each with its own damage, so a later one
        // builds on what the earlier ones left.
        for (const testsupport::SceneDrawing& d : scene.drawings) painter.draw(d.list, d.damage);
        // SDL may hold drawing commands back in a batch; presenting carries them out on the
        // surface before it is read.
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    return surface;
}

class PainterScenes : public ::testing::TestWithParam<PainterScene> {
protected:
    // Started once for the whole suite, before any scene opens a font or a reference is loaded.
    static void SetUpTestSuite() {
        TTF_Init();
        IMG_Init(IMG_INIT_PNG);
    }
    static void TearDownTestSuite() {
        IMG_Quit();
        TTF_Quit();
    }
};

TEST_P(PainterScenes, DrawnAsTheReference) {
    const PainterScene& scene = GetParam();
    Surface drawn = drawScene(scene);
    // In writing mode the scene is saved and nothing is compared, so such a run says nothing about
    // whether the drawing is right.
    if (const char* dir = writeDir()) {
        ASSERT_EQ(IMG_SavePNG(drawn.get(), (std::string(dir) + "/" + scene.name + ".png").c_str()), 0);
        return;
    }
    const std::string path = ReferenceDir + "/" + scene.name + ".png";
    Surface loaded(IMG_Load(path.c_str()));
    ASSERT_TRUE(loaded) << path << ": " << IMG_GetError();
    // A PNG may load with 24-bit or palette pixels, so it is converted to the format of the drawn
    // surface, which pixelOf can read.
    Surface reference(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB888, 0));
    // The size has to match before pixels are compared, since pixelOf does not check its
    // coordinates.
    ASSERT_EQ(reference->w, scene.size.w);
    ASSERT_EQ(reference->h, scene.size.h);
    const auto faults = testsupport::sceneFaults(
        scene, std::nullopt, [&](int x, int y) { return pixelOf(drawn.get(), x, y); },
        [&](int x, int y) { return pixelOf(reference.get(), x, y); });
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Scenes, PainterScenes, ::testing::ValuesIn(testsupport::painterScenes()),
                         [](const auto& info) { return info.param.name; });

TEST(PainterSceneTable, TheBrowsersReadTheTableAsItIs) {
    const std::string json = testsupport::painterScenesJson();
    if (const char* dir = writeDir()) {
        std::ofstream(std::string(dir) + "/scenes.json") << json;
        return;
    }
    // A file that cannot be opened reads as empty text and so fails the comparison.
    std::ifstream in(ReferenceDir + "/scenes.json");
    std::stringstream committed;
    committed << in.rdbuf();
    EXPECT_EQ(committed.str(), json) << "write it again as painter_scenes.h says";
}

}  // namespace
