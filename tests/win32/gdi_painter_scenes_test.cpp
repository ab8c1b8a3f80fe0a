// The painter scenes drawn by the GDI painter into a memory bitmap: each as its
// reference, but for the regions where GDI may differ.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "runtime/win32/font_cache.h"
#include "runtime/win32/gdi_painter.h"
#include "runtime/win32/memory_canvas.h"
#include "runtime/win32/picture_cache.h"
#include "runtime/win32/system_codec.h"
#include "support/painter_scenes.h"

namespace {

using testsupport::PainterScene;

// Red is taken from bits 16 to 23, green from 8 to 15 and blue from the lowest eight; the casts
// drop the rest, so 0x0A141E gives {10, 20, 30}. Canvas and reference both pass through here, so
// they are compared in one form.
rt::Color colorOf(std::uint32_t p) {
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p)};
}

class GdiPainterScenes : public ::testing::TestWithParam<PainterScene> {};

TEST_P(GdiPainterScenes, DrawnAsTheReference) {
    const PainterScene& scene = GetParam();
    rt::win32::PictureCache pictures;
    rt::win32::FontCache fonts;
    rt::win32::GdiPainter painter{pictures, fonts};
    rt::win32::MemoryCanvas canvas{scene.size.w, scene.size.h};
    // All drawings share one canvas and must keep their order: a later one paints over what the
    // earlier ones left.
    for (const testsupport::SceneDrawing& d : scene.drawings) {
        painter.draw(canvas.dc(), d.list, d.damage);
    }

    const std::string path = std::string(KELVORU_PAINTER_SCENES_DIR) + "/" + scene.name + ".png";
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as no bytes, without throwing.
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::string error;
    const auto reference = rt::win32::decodeWithSystemCodec(bytes, &error);
    ASSERT_TRUE(reference) << path << ": " << error;
    // The sizes are asserted first, because the comparison reads both pictures at the same
    // coordinates.
    ASSERT_EQ(reference->width(), scene.size.w);
    ASSERT_EQ(reference->height(), scene.size.h);
    std::vector<std::string> figures;
    const auto faults = testsupport::sceneFaults(
        scene, testsupport::Painters::Gdi,
        [&](int x, int y) { return colorOf(canvas.pixel(x, y)); },
        [&](int x, int y) { return colorOf(reference->pixel(x, y)); }, &figures);
    for (const std::string& f : figures) std::cout << scene.name << ": " << f << '\n';
    // ADD_FAILURE does not stop the test, so one run reports each fault.
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

// The scene's name becomes the test's suffix, so GoogleTest needs it unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, GdiPainterScenes, ::testing::ValuesIn(testsupport::painterScenes()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
