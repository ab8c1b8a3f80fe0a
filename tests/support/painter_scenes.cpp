// The painter scenes: each a form built here, drawn at its scale.
#include "support/painter_scenes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "assets/embedded_pictures.h"
#include "support/scene_form.h"

namespace testsupport {
namespace {

using rt::Color;
using rt::PixelRect;

constexpr Color Red{200, 40, 40};
constexpr Color ClippedCyan{0, 250, 250};

rt::Picture embedded(const char* name) {
    const assets::EmbeddedFile& file = assets::picture(name);
    return rt::Picture(name, {file.data, file.size});
}

// An uncompressed 24-bit BMP, which every painter's decoder reads the same.
std::vector<unsigned char> bmp(int w, int h, const std::function<Color(int, int)>& at) {
    const int row = (w * 3 + 3) / 4 * 4;
    const std::uint32_t size = 54 + row * h;
    std::vector<unsigned char> b(size, 0);
    auto put = [&](int offset, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b[offset + i] = static_cast<unsigned char>(v >> (8 * i));
    };
    b[0] = 'B', b[1] = 'M';
    put(2, size, 4), put(10, 54, 4), put(14, 40, 4), put(18, w, 4), put(22, h, 4);
    put(26, 1, 2), put(28, 24, 2), put(34, row * h, 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Color c = at(x, y);
            const int p = 54 + (h - 1 - y) * row + 3 * x;
            b[p] = c.b, b[p + 1] = c.g, b[p + 2] = c.r;
        }
    }
    return b;
}

// The scenes' own pictures, made once and kept for the program's life.
const rt::Picture& gradient() {
    static const std::vector<unsigned char> bytes = bmp(12, 12, [](int x, int y) {
        return Color{std::uint8_t(x * 20), std::uint8_t(y * 20), 100};
    });
    static const rt::Picture p("gradient.bmp", bytes);
    return p;
}
const rt::Picture& quarters() {
    static const std::vector<unsigned char> bytes = bmp(2, 2, [](int x, int y) {
        return Color{std::uint8_t(x ? 255 : 0), std::uint8_t(y ? 255 : 0), 0};
    });
    static const rt::Picture p("quarters.bmp", bytes);
    return p;
}

PainterScene whole(std::string name, const SceneForm& f, double scale) {
    PainterScene s;
    s.name = std::move(name);
    s.size = f.size(scale);
    s.drawings.push_back({f.list(scale), {{0, 0, s.size.w, s.size.h}}});
    return s;
}

// A box with a natural picture inside its border; a box inside it that overflows it,
// with an image inside that overflows both.
PainterScene nestedClips() {
    SceneForm f(60, 40);
    auto& outer = f.box(f.form, 5, 5, 20, 20, rt::Border::Single);
    outer.Picture = embedded("close.bmp");
    auto& inner = f.box(outer, 10, 10, 40, 40, rt::Border::Single, Red);
    f.image(inner, -4, 3, 40, 3, quarters(), true);
    PainterScene s = whole("nested_clips", f, 1);
    const Color frame = rt::SystemColor::WindowFrame.rgb();
    s.pixels = {
        {5, 5, frame},
        {6 + 3, 6 + 1, {0, 255, 0}},   // close.bmp's green cross, unscaled from the inner corner
        {6 + 11, 6, BoxBack},          // right of the 11 px bitmap: the box's colour
        {16, 16, frame},               // the inner box's border, inside the outer one
        {17, 17, Red},
        {24, 20, frame},               // the outer box's border over the inner box
        {25, 20, rt::SystemColor::ButtonFace.rgb()},
    };
    s.inks = {{Red, {17, 17, 7, 7}, 28}, {frame, {5, 5, 20, 20}, 20}};  // cut at the outer box's inner area, 6..23
    return s;
}

// Natural and stretched pictures, opaque and masked, at a scale.
PainterScene pictures(const char* name, double scale) {
    SceneForm f(80, 50);
    auto& b = f.box(f.form, 0, 0, 80, 50, rt::Border::None);
    f.image(b, 2, 2, 14, 14, gradient());                              // natural, cut at 14 x 14
    f.image(b, 18, 2, 6, 6, quarters(), true, rt::Border::Single);     // stretched into 4 x 4
    f.image(b, 26, 2, 14, 14, embedded("face0.ico"), true);            // masked, made smaller
    f.image(b, 42, 2, 36, 36, embedded("player.ico"), false, rt::Border::Sunken);  // masked, natural
    f.image(b, 2, 20, 30, 20, embedded("minimise.bmp"), true);         // opaque, made larger
    PainterScene s = whole(name, f, scale);
    if (scale == 1) {
        s.pixels = {
            {2, 2, {0, 0, 100}}, {2 + 11, 2 + 11, {220, 220, 100}}, {16, 2, BoxBack},
            {19, 3, {0, 0, 0}}, {20, 4, {0, 0, 0}}, {21, 3, {255, 0, 0}}, {19, 6, {0, 255, 0}},
            {22, 6, {255, 255, 0}}, {23, 7, rt::SystemColor::WindowFrame.rgb()},
            {44, 4, BoxBack},  // the ball's transparent corner
            {43, 3, rt::SystemColor::DarkShadow.rgb()},  // the edge stays on top
        };
        s.inks = {{{0, 0, 255}, {26, 2, 14, 14}, 10}};  // the face's blue, in its 14 x 14 only
    }
    // Pictures made smaller or scaled between whole pixels are resampled by each
    // system's own scaler. A bound is the share of a picture's pixels beyond 64 in a
    // channel, a little above what the host drew here (the figures in brackets), so that
    // another picture, or another part of this one, fails.
    const auto at = [&](int x, int y, int w, int h) {
        return rt::PixelGeometry::atScale(scale).rect(x * 15.0f, y * 15.0f, w * 15.0f, h * 15.0f);
    };
    if (scale == 1 || scale == 2) {
        // (45 of 196 pixels at 1, 180 of 784 at 2, all by GDI+)
        s.leeways.push_back({at(26, 2, 14, 14), Painters::Gdi, 64, 0.25,
                             "GDI+ picks other pixels of a picture made smaller"});
        s.leeways.push_back({at(2, 20, 30, 20), Painters::Gdi, 0, 0.05,
                             "GDI+ takes the next row or column of a picture made larger where a "
                             "pixel's middle falls on the edge between two"});
    } else {
        // Between whole scales each system interpolates its own way: GDI+ with its own
        // filter, the page with its canvas's smoothing, alike in Chromium and Firefox.
        struct Resampled {
            PixelRect area;
            double gdi, web;
        } resampled[] = {
            {at(2, 2, 14, 14), 0.01, 0.01},    // the gradient (GDI 0 of 441, the browsers 0)
            {at(18, 2, 6, 6), 0.25, 0.01},     // the quarters' sharp edges (16 of 81, 0)
            {at(26, 2, 14, 14), 0.08, 0.01},   // face0.ico, made smaller (28 of 441, 0)
            {at(42, 2, 36, 36), 0.005, 0.01},  // player.ico, natural (10 of 2916, 0)
            {at(2, 20, 30, 20), 0.003, 0.01},  // minimise.bmp, made larger (2 of 1350, 0)
        };
        for (const Resampled& r : resampled) {
            s.leeways.push_back({r.area, Painters::Gdi, 64, r.gdi,
                                 "GDI+ interpolates pictures between whole scales its own way"});
            s.leeways.push_back(
                {r.area, Painters::Web, 64, r.web,
                 "the browser interpolates pictures between whole scales its own way"});
        }
    }
    return s;
}

// Text left and centred, underlined, greyed, broken into lines and cut at its label.
PainterScene text(const char* name, double scale) {
    SceneForm f(120, 80);
    auto& b = f.box(f.form, 0, 0, 120, 80, rt::Border::None);
    f.label(b, 2, 2, 56, 16, "Ваш ход");
    auto& centred = f.label(b, 60, 2, 58, 16, "Комп");
    centred.Alignment = rt::Alignment::Center;
    f.label(b, 2, 20, 56, 18, "Назад", rt::Font{"Comic Sans MS", 11.25f, true, true});
    auto& greyed = f.label(b, 60, 20, 58, 18, "ничья");
    greyed.Enabled = false;
    f.label(b, 2, 42, 40, 34, "Ход компьютера");
    f.label(b, 60, 42, 20, 14, "Следите за обновлениями").ForeColor = ClippedCyan;
    PainterScene s = whole(name, f, scale);
    if (scale == 1) {
        s.inks = {
            {LabelInk, {2, 2, 116, 74}, 20},
            {ClippedCyan, {60, 42, 20, 14}, 5},  // cut at its label
            {rt::SystemColor::ButtonShadow.rgb(), {60, 20, 58, 18}, 5},
            {rt::SystemColor::Highlight.rgb(), {61, 21, 58, 18}, 5},
        };
    }
    const auto at = [&](int x, int y, int w, int h) {
        return rt::PixelGeometry::atScale(scale).rect(x * 15.0f, y * 15.0f, w * 15.0f, h * 15.0f);
    };
    // Each bound a little above what the host drew (in brackets: GDI under Wine, then
    // Chromium and Firefox). Every painter breaks and places the lines as the core lays
    // them out, from its own widths, so what is left is how each draws the glyphs: the
    // wrapped caption has a bound of its own, which a line broken elsewhere exceeds.
    const bool atOne = scale == 1;
    s.leeways = {
        // (420 of 1360 pixels at 1, 1362 of 5440 at 2)
        {at(2, 42, 40, 34), Painters::Gdi, 0, atOne ? 0.33 : 0.27,
         "GDI draws the wrapped caption's lines in the system's faces"},
        // (224 and 218 of 1360 at 1, 213 and 184 of 5440 at 2)
        {at(2, 42, 40, 34), Painters::Web, 64, atOne ? 0.18 : 0.045,
         "the browser places and antialiases the wrapped caption's glyphs otherwise"},
        // (1198 of 7456 at 1, 3950 of 29824 at 2)
        {at(2, 2, 116, 76), Painters::Gdi, 0, atOne ? 0.17 : 0.145,
         "GDI draws the system's own faces"},
        // (504 and 435 of 7456 at 1, 577 and 518 of 29824 at 2)
        {at(2, 2, 116, 76), Painters::Web, 64, atOne ? 0.075 : 0.022,
         "the browser's font engine antialiases the same faces otherwise"},
    };
    return s;
}

// Single borders and sunken edges, a label's sunken edge around its text.
PainterScene borders(const char* name, double scale) {
    SceneForm f(60, 40);
    f.image(f.form, 2, 2, 6, 5, {}, false, rt::Border::Sunken);
    f.image(f.form, 10, 2, 20, 20, {}, false, rt::Border::Sunken);
    f.image(f.form, 32, 2, 10, 8, {}, false, rt::Border::Single);
    auto& b = f.box(f.form, 2, 24, 56, 14, rt::Border::Single, rt::SystemColor::Window);
    (void)b;
    PainterScene s = whole(name, f, scale);
    if (scale == 1) {
        const Color S = rt::SystemColor::ButtonShadow.rgb(), D = rt::SystemColor::DarkShadow.rgb(),
                    H = rt::SystemColor::Highlight.rgb(), F = rt::SystemColor::ButtonFace.rgb();
        // Rows of the 6 x 5 edge; the middle shows the form's face colour beneath.
        const Color edge[5][6] = {
            {S, S, S, S, S, H}, {S, D, D, D, F, H}, {S, D, F, F, F, H},
            {S, F, F, F, F, H}, {H, H, H, H, H, H},
        };
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 6; ++x) s.pixels.push_back({2 + x, 2 + y, edge[y][x]});
        s.pixels.push_back({1, 1, F});
        s.pixels.push_back({8, 7, F});
        s.pixels.push_back({10, 2, S});
        s.pixels.push_back({11, 3, D});
        s.pixels.push_back({29, 21, H});
        s.pixels.push_back({28, 20, F});
        s.pixels.push_back({20, 12, F});  // nothing inside an empty image
        s.pixels.push_back({32, 2, rt::SystemColor::WindowFrame.rgb()});
        s.pixels.push_back({33, 3, F});
    }
    return s;
}

// A change drawn for damage smaller than its commands: only the damage changes.
PainterScene smallDamage() {
    SceneForm f(60, 40);
    auto& b = f.box(f.form, 4, 4, 52, 32, rt::Border::Sunken);
    auto& l = f.label(b, 2, 2, 46, 26, "Ход компа");
    PainterScene s = whole("damage_smaller_than_a_command", f, 1);
    b.BackColor = Red;
    l.Caption = "Ваш ход";
    const PixelRect damage{10, 8, 20, 9};
    s.drawings.push_back({f.list(1), {damage, {49, 29, 3, 3}}});
    s.pixels = {{10, 8, Red}, {29, 10, Red}, {9, 8, BoxBack}, {30, 16, BoxBack}, {49, 29, Red},
                {51, 31, Red}, {52, 31, BoxBack}, {48, 29, BoxBack}};
    s.leeways = {
        // (417 of 1344 pixels by GDI under Wine, 193 and 190 by Chromium and Firefox)
        {{6, 6, 48, 28}, Painters::Gdi, 0, 0.33, "GDI draws the system's own faces"},
        {{6, 6, 48, 28}, Painters::Web, 64, 0.15,
         "the browser's font engine antialiases the same faces otherwise"},
    };
    return s;
}

std::vector<PainterScene> makeScenes() {
    std::vector<PainterScene> scenes;
    scenes.push_back(nestedClips());
    scenes.push_back(pictures("pictures_at_1", 1));
    scenes.push_back(pictures("pictures_at_1_5", 1.5));
    scenes.push_back(pictures("pictures_at_2", 2));
    scenes.push_back(text("text_at_1", 1));
    scenes.push_back(text("text_at_2", 2));
    scenes.push_back(borders("borders_at_1", 1));
    scenes.push_back(borders("borders_at_2", 2));
    scenes.push_back(smallDamage());
    // Side by side in rows no wider than a 800 px page, a pixel apart.
    int x = 0, y = 0, rowHeight = 0;
    for (PainterScene& s : scenes) {
        if (x + s.size.w > 780) x = 0, y += rowHeight + 1, rowHeight = 0;
        s.placeOnSheet = {x, y};
        x += s.size.w + 1;
        rowHeight = std::max(rowHeight, s.size.h);
    }
    return scenes;
}

}  // namespace

bool appliesTo(const Leeway& leeway, Painters painter) {
    return (static_cast<int>(leeway.painters) & static_cast<int>(painter)) != 0;
}

const std::vector<PainterScene>& painterScenes() {
    static const std::vector<PainterScene> scenes = makeScenes();
    return scenes;
}

rt::PixelSize painterSceneSheet() {
    rt::PixelSize sheet;
    for (const PainterScene& s : painterScenes()) {
        sheet.w = std::max(sheet.w, s.placeOnSheet.x + s.size.w);
        sheet.h = std::max(sheet.h, s.placeOnSheet.y + s.size.h);
    }
    return sheet;
}

std::vector<std::string> sceneFaults(const PainterScene& scene, std::optional<Painters> painter,
                                     const PixelAt& drawn, const PixelAt& reference,
                                     std::vector<std::string>* figures) {
    std::vector<std::string> faults;
    const auto say = [&](const std::string& what, int x, int y, Color c) {
        std::ostringstream o;
        o << what << " at " << x << "," << y << ": drawn " << int(c.r) << "," << int(c.g) << ","
          << int(c.b);
        faults.push_back(o.str());
    };
    for (const PixelProbe& p : scene.pixels) {
        if (drawn(p.x, p.y) != p.color) say("a pixel the model fixes", p.x, p.y, drawn(p.x, p.y));
    }
    for (const InkProbe& ink : scene.inks) {
        int inside = 0, outside = 0;
        for (int y = 0; y < scene.size.h; ++y) {
            for (int x = 0; x < scene.size.w; ++x) {
                if (drawn(x, y) != ink.color) continue;
                (ink.area.contains(x, y) ? inside : outside) += 1;
            }
        }
        if (inside < ink.atLeast || outside) {
            std::ostringstream o;
            o << "ink " << int(ink.color.r) << "," << int(ink.color.g) << "," << int(ink.color.b)
              << ": " << inside << " pixels inside its area (at least " << ink.atLeast << "), "
              << outside << " outside";
            faults.push_back(o.str());
        }
    }
    std::vector<const Leeway*> leeways;
    for (const Leeway& l : scene.leeways) {
        if (painter && appliesTo(l, *painter)) leeways.push_back(&l);
    }
    std::vector<int> beyond(leeways.size()), total(leeways.size());
    int exactBad = 0;
    for (int y = 0; y < scene.size.h; ++y) {
        for (int x = 0; x < scene.size.w; ++x) {
            const Color a = drawn(x, y), b = reference(x, y);
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            std::size_t i = 0;
            while (i < leeways.size() && !leeways[i]->area.contains(x, y)) ++i;
            if (i < leeways.size()) {
                total[i] += 1;
                beyond[i] += d > leeways[i]->channelSlack;
            } else if (d && ++exactBad <= 5) {
                say("unlike the reference (" + std::to_string(b.r) + "," + std::to_string(b.g) +
                        "," + std::to_string(b.b) + ")",
                    x, y, a);
            }
        }
    }
    if (exactBad > 5) faults.push_back(std::to_string(exactBad) + " pixels unlike the reference");
    for (std::size_t i = 0; i < leeways.size(); ++i) {
        const std::string figure = std::to_string(beyond[i]) + " of " + std::to_string(total[i]) +
                                   " pixels beyond " + std::to_string(leeways[i]->channelSlack) +
                                   " where " + leeways[i]->why;
        if (figures) figures->push_back(figure);
        if (total[i] && beyond[i] > leeways[i]->share * total[i]) faults.push_back(figure);
    }
    return faults;
}

std::string painterScenesJson() {
    std::ostringstream o;
    const auto rect = [&](const PixelRect& r) {
        o << '[' << r.x << ", " << r.y << ", " << r.w << ", " << r.h << ']';
    };
    const auto color = [&](Color c) { o << '[' << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ']'; };
    o << "[\n";
    const auto& scenes = painterScenes();
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const PainterScene& s = scenes[i];
        o << "  {\"name\": \"" << s.name << "\", \"size\": [" << s.size.w << ", " << s.size.h
          << "], \"place\": [" << s.placeOnSheet.x << ", " << s.placeOnSheet.y << "],\n   \"pixels\": [";
        for (std::size_t j = 0; j < s.pixels.size(); ++j) {
            o << (j ? ", " : "") << '[' << s.pixels[j].x << ", " << s.pixels[j].y << ", ";
            color(s.pixels[j].color);
            o << ']';
        }
        o << "],\n   \"inks\": [";
        for (std::size_t j = 0; j < s.inks.size(); ++j) {
            o << (j ? ", " : "") << "{\"color\": ";
            color(s.inks[j].color);
            o << ", \"area\": ";
            rect(s.inks[j].area);
            o << ", \"atLeast\": " << s.inks[j].atLeast << '}';
        }
        o << "],\n   \"leeways\": [";
        bool first = true;
        for (const Leeway& l : s.leeways) {
            if (!appliesTo(l, Painters::Web)) continue;
            o << (first ? "" : ", ") << "{\"area\": ";
            first = false;
            rect(l.area);
            o << ", \"channelSlack\": " << l.channelSlack << ", \"share\": " << l.share
              << ", \"why\": \"" << l.why << "\"}";
        }
        o << "]}" << (i + 1 < scenes.size() ? "," : "") << '\n';
    }
    o << "]\n";
    return o.str();
}

}  // namespace testsupport
