// The scenes every painter must draw alike: small forms made of the model's controls,
// as draw lists, with the damage each drawing is made for, the pixels the model's own
// rules fix, and where a painter may differ from the reference and by how much.
//
// The reference of a scene is tests/support/painter_scenes/NAME.png, drawn by the SDL
// painter and matched exactly by it; scenes.json beside it is the table as data, for
// the browser tests. Both are written again with
//   KELVORU_WRITE_PAINTER_SCENES=tests/support/painter_scenes
//     build/tests/sdl_raster/sdl_raster_tests --gtest_filter='*PainterScene*'
// (the variable set for the run), and each PNG looked at before it is committed.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "runtime/appearance.h"
#include "runtime/draw_list.h"

namespace testsupport {

// One call of a painter: the list and the damage it is drawn for.
struct SceneDrawing {
    rt::DrawList list;
    std::vector<rt::PixelRect> damage;
};

// A pixel whose colour the model's rules fix, whatever the painter.
struct PixelProbe {
    int x, y;
    rt::Color color;
};

// Pixels of exactly `color`: at least `atLeast` of them inside `area`, none outside it.
struct InkProbe {
    rt::Color color;
    rt::PixelRect area;
    int atLeast;
};

// The painters that may differ from the reference inside a region.
enum class Painters { Gdi = 1, Web = 2, GdiAndWeb = 3 };

// Inside `area`, for `painters`: at most `share` of the pixels differ from the
// reference by more than `channelSlack` in a channel. `why` names the cause.
struct Leeway {
    rt::PixelRect area;
    Painters painters;
    int channelSlack;
    double share;
    std::string why;
};

struct PainterScene {
    std::string name;
    rt::PixelSize size;
    std::vector<SceneDrawing> drawings;  // in order, onto a canvas that starts black
    std::vector<PixelProbe> pixels;
    std::vector<InkProbe> inks;
    std::vector<Leeway> leeways;
    rt::PixelPoint placeOnSheet;  // where the browser test draws it, all on one canvas
};

// As GoogleTest names a scene in a failure.
inline void PrintTo(const PainterScene& s, std::ostream* os) { *os << s.name; }

bool appliesTo(const Leeway& leeway, Painters painter);

// Every scene, in a fixed order; the pictures are the game's embedded ones.
const std::vector<PainterScene>& painterScenes();

// The size of the one canvas all scenes are drawn on side by side.
rt::PixelSize painterSceneSheet();

// What is wrong with a painter's drawing of `scene`: the probes that fail, and pixels
// that differ from `reference` beyond the leeways for `painter` (none for the
// reference's own painter, which must match exactly). Empty when all is well. With
// `figures`, each leeway's count of pixels beyond it is added there, to be printed.
using PixelAt = std::function<rt::Color(int x, int y)>;
std::vector<std::string> sceneFaults(const PainterScene& scene, std::optional<Painters> painter,
                                     const PixelAt& drawn, const PixelAt& reference,
                                     std::vector<std::string>* figures = nullptr);

// The table as JSON (names, sizes, places on the sheet, probes, leeways).
std::string painterScenesJson();

}  // namespace testsupport
