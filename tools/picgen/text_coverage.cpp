/*
 * Turns one line of text into a grid of ink coverage that fills a given box. FreeType draws the
 * glyphs onto an oversized canvas, the tight rectangle around their ink is found, and that
 * rectangle is averaged first across and then down, so the two directions scale independently.
 * Failures to start, open, draw or find ink are thrown as std::runtime_error, and the font handles
 * are released on those paths too.
 */
#include "text_coverage.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace picgen {

namespace {

// Glyphs are drawn this many times larger than the box and then averaged down,
// which keeps the stroke weights even after the non-uniform fit.
constexpr int kDetail = 8;

// Owns the FreeType library and one open face as a pair. Copying is deleted because a copy would
// release the same handles a second time.
class FontFace {
public:
    explicit FontFace(const std::string& file) {
        if (FT_Init_FreeType(&library_) != 0) {
            throw std::runtime_error("FreeType failed to start");
        }
        if (FT_New_Face(library_, file.c_str(), 0, &face_) != 0) {
            // The destructor does not run when the constructor throws, so the library is released
            // here by hand.
            FT_Done_FreeType(library_);
            throw std::runtime_error("FreeType cannot open " + file);
        }
    }
    ~FontFace() {
        // The face goes first: shutting down the library destroys its faces too, and the handle
        // would then dangle.
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    FT_Face get() const { return face_; }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

struct InkBox {
    int left;
    int top;
    int right;   // exclusive
    int bottom;  // exclusive
};

Coverage renderLine(FT_Face face, const std::string& text, int pixelHeight) {
    FT_Set_Pixel_Sizes(face, 0, pixelHeight);
    const int margin = pixelHeight;
    const int baseline = pixelHeight + margin;
    // Allows two pixel heights per byte of text and a margin of one on each side. At pixelHeight
    // 320, three bytes give 3 * 320 * 2 + 640 = 2560 by 1280, with the baseline at row 640.
    Coverage line(int(text.size()) * pixelHeight * 2 + 2 * margin, pixelHeight * 2 + 2 * margin);

    FT_Pos pen = FT_Pos(margin) * 64;  // 26.6 fixed point
    FT_UInt previous = 0;
    for (const char ch : text) {
        // Each byte is looked up as one character code from 0 to 255. Without the unsigned cast, a
        // byte above 127 would turn into a huge code where char is signed.
        const FT_UInt glyph = FT_Get_Char_Index(face, FT_ULong(static_cast<unsigned char>(ch)));
        if (previous != 0 && FT_HAS_KERNING(face)) {
            FT_Vector kerning{};
            FT_Get_Kerning(face, previous, glyph, FT_KERNING_UNFITTED, &kerning);
            pen += kerning.x;
        }
        // The pen's fraction shifts the outline, and its whole pixels go into originX below. A pen
        // of 1000 is 15 pixels and 40/64, so spacing is not rounded per glyph.
        FT_Vector shift{pen & 63, 0};
        FT_Set_Transform(face, nullptr, &shift);
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) {
            throw std::runtime_error(std::string("FreeType cannot draw '") + ch + "'");
        }
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        const int originX = int(pen >> 6) + slot->bitmap_left;
        const int originY = baseline - slot->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const int x = originX + int(col);
                const int y = originY + int(row);
                if (x >= 0 && y >= 0 && x < line.width && y < line.height) {
                    const double ink = bitmap.buffer[row * bitmap.pitch + col] / 255.0;
                    line.at(x, y) = std::min(1.0, line.at(x, y) + ink);
                }
            }
        }
        pen += slot->linearHoriAdvance >> 10;  // 16.16 to 26.6, unrounded
        previous = glyph;
    }
    // The transform stays with the face, so the last glyph's shift is cleared.
    FT_Set_Transform(face, nullptr, nullptr);
    return line;
}

InkBox findInk(const Coverage& line) {
    // The box starts inside out, so the first inked pixel sets all four sides. Blank text leaves
    // right at 0 and is refused below.
    InkBox box{line.width, line.height, 0, 0};
    for (int y = 0; y < line.height; ++y) {
        for (int x = 0; x < line.width; ++x) {
            if (line.at(x, y) > 0) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
        }
    }
    if (box.right <= box.left) {
        throw std::runtime_error("the text left no ink");
    }
    return box;
}

// Area-averages source samples [from, from + sourceLength) into targetLength cells.
std::vector<double> averageInto(const std::vector<double>& source, int from, int sourceLength,
                                int targetLength) {
    std::vector<double> target(targetLength, 0.0);
    const double step = double(sourceLength) / targetLength;
    for (int t = 0; t < targetLength; ++t) {
        const double start = t * step;
        const double end = start + step;
        double sum = 0;
        // Samples cut by a cell's edge count by their overlap. Five samples into two cells make
        // step 2.5: cell 0 takes samples 0 and 1 whole and half of 2, and cell 1 takes the other
        // half with 3 and 4.
        for (int s = int(std::floor(start)); s < int(std::ceil(end)); ++s) {
            const double overlap = std::min(end, s + 1.0) - std::max(start, double(s));
            sum += source[from + s] * overlap;
        }
        target[t] = sum / step;
    }
    return target;
}

}  // namespace

Coverage renderTextToBox(const std::string& fontFile, const std::string& text, int boxWidth,
                         int boxHeight) {
    FontFace face(fontFile);
    const Coverage line = renderLine(face.get(), text, boxHeight * kDetail * 4 / 3);
    const InkBox ink = findInk(line);
    const int inkWidth = ink.right - ink.left;
    const int inkHeight = ink.bottom - ink.top;

    Coverage narrowed(boxWidth, inkHeight);
    for (int y = 0; y < inkHeight; ++y) {
        std::vector<double> row(line.values.begin() + std::ptrdiff_t(ink.top + y) * line.width,
                                line.values.begin() + std::ptrdiff_t(ink.top + y + 1) * line.width);
        const std::vector<double> cells = averageInto(row, ink.left, inkWidth, boxWidth);
        std::copy(cells.begin(), cells.end(),
                  narrowed.values.begin() + std::ptrdiff_t(y) * boxWidth);
    }
    Coverage box(boxWidth, boxHeight);
    for (int x = 0; x < boxWidth; ++x) {
        std::vector<double> column(inkHeight);
        for (int y = 0; y < inkHeight; ++y) {
            column[y] = narrowed.at(x, y);
        }
        const std::vector<double> cells = averageInto(column, 0, inkHeight, boxHeight);
        for (int y = 0; y < boxHeight; ++y) {
            box.at(x, y) = cells[y];
        }
    }
    return box;
}

}  // namespace picgen
