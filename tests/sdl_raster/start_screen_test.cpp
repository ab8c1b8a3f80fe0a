// The real window at start, drawn into a plain surface as the backend draws it.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "assets/embedded_pictures.h"
#include "canvas_helpers.h"
#include "runtime/sdl_raster/font_cache.h"
#include "runtime/sdl_raster/font_choice.h"
#include "runtime/sdl_raster/picture_cache.h"
#include "window/frmKelvoru.h"

namespace {

using rt::Color;
using rt::PixelRect;
using testing_canvas::count;
using testing_canvas::inkBox;
using testing_canvas::near;

// The window cannot be built without a CommandStarter; this one starts nothing and answers 0, so
// no test can launch a program.
class NoCommands : public rt::CommandStarter {
public:
    double Shell(std::string_view, int) override { return 0; }
};

// Strictly below 90 in each channel: black text and its darker soft edges count as ink, while the
// (128, 128, 128) of the title strip and of greyed text does not.
bool dark(Color c) { return c.r < 90 && c.g < 90 && c.b < 90; }

// One window and one canvas serve the whole suite, so the tests share their state. Most only read
// pixels; a test that shows a label or sets a picture must undo it and call paint() again before
// it ends, or the tests after it would see its leftovers.
class StartScreenTest : public ::testing::Test {
protected:
    // Runs once before the first test. The tests read pixels without painting first, so open() has
    // to succeed and leave the start screen on the canvas.
    static void SetUpTestSuite() {
        world = new World;
        auto failed = world->canvas.open();
        ASSERT_FALSE(failed) << failed->what;
    }
    static void TearDownTestSuite() { delete world; }

    // The order of the members matters. The window is built from clock and shell, and the canvas
    // from the window's form, so each must be declared after what it uses; destruction then runs
    // the other way round. The callback answers 0.0f every time, which keeps the window the same
    // from run to run.
    struct World {
        rt::ManualClock clock;
        NoCommands shell;
        kelvoru::frmKelvoru window{clock, shell, [] { return 0.0f; }};
        rt::sdl_raster::OffscreenCanvas canvas{window.form()};
    };
    static World* world;

    static kelvoru::frmKelvoru& w() { return world->window; }
    static rt::sdl_raster::OffscreenCanvas& canvas() { return world->canvas; }
    static Color at(int x, int y) { return canvas().pixel(x, y); }
    // Where a control lies on the window, in pixels.
    static PixelRect rectOf(const rt::Control& c) {
        // origin() gives the control's place on the form rather than within its container, so
        // controls inside nested boxes can be compared with canvas pixels directly.
        const rt::Point o = w().form().origin(c);
        return rt::pixelRect(o.x, o.y, c.Width, c.Height);
    }
    static rt::sdl_raster::SurfacePtr decoded(const char* name) {
        const auto& file = assets::picture(name);
        return rt::sdl_raster::decodePicture(rt::Picture(name, {file.data, file.size}));
    }
    static Color pixelOf(SDL_Surface* s, int x, int y) {
        // Needs a surface of 4 bytes a pixel. Rows are pitch bytes apart, which may be more than w
        // * 4. The bytes are copied out with memcpy rather than read through a cast pointer, and
        // SDL_GetRGB sorts the channels by the surface's own format. Alpha is dropped, so a
        // transparent pixel yields its stored colour.
        const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        Color c;
        SDL_GetRGB(v, s->format, &c.r, &c.g, &c.b);
        return c;
    }
    // A picture drawn unscaled with its top-left at (x, y): every pixel, exactly.
    static void expectPictureAt(SDL_Surface* picture, int x, int y, int w, int h) {
        // A failed ASSERT leaves only this helper: the first wrong pixel ends the comparison
        // instead of flooding the log, and the calling test goes on with its next check.
        for (int py = 0; py < h; ++py) {
            for (int px = 0; px < w; ++px) {
                ASSERT_EQ(at(x + px, y + py), pixelOf(picture, px, py))
                    << "picture pixel " << px << "," << py;
            }
        }
    }
};
StartScreenTest::World* StartScreenTest::world = nullptr;

TEST_F(StartScreenTest, TheWindowIs246By248) {
    EXPECT_EQ(canvas().width(), 246);
    EXPECT_EQ(canvas().height(), 248);
}

TEST_F(StartScreenTest, TheTitleStripIsGreyInAOnePixelBlackBorder) {
    // At 17 px high the strip has its border in rows 0 and 16, the two rows checked below.
    EXPECT_EQ(rectOf(w().picMenu), (PixelRect{0, 0, 246, 17}));
    for (int x = 0; x < 246; ++x) {
        ASSERT_EQ(at(x, 0), (Color{0, 0, 0})) << x;
        ASSERT_EQ(at(x, 16), (Color{0, 0, 0})) << x;
    }
    for (int y = 0; y < 17; ++y) {
        EXPECT_EQ(at(0, y), (Color{0, 0, 0}));
        EXPECT_EQ(at(245, y), (Color{0, 0, 0}));
    }
    // The columns are picked to miss what lies on the strip: 200 is left of the minimise button
    // (207 to 219), and 240 is right of the close button (225 to 237).
    for (int x : {80, 150, 200, 240}) EXPECT_EQ(at(x, 8), (Color{128, 128, 128})) << x;
}

TEST_F(StartScreenTest, TheTitleButtonsShowTheirBitmapsUnscaledInsideOnePixelBorders) {
    struct Case {
        const rt::Image& image;
        const char* bitmap;
        PixelRect outer;
    } cases[] = {
        {w().picCmdClose, "close.bmp", {225, 3, 13, 11}},
        {w().picCmdMin, "minimise.bmp", {207, 3, 13, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bitmap);
        EXPECT_EQ(rectOf(c.image), c.outer);
        auto bitmap = decoded(c.bitmap);
        ASSERT_EQ(bitmap->w, 11);
        ASSERT_EQ(bitmap->h, 9);
        // The outer size is the bitmap plus one border pixel on each side: 11 + 2 = 13 wide, 9 + 2
        // = 11 high. For the close button the bitmap therefore starts at (226, 4), and the border
        // rows are 3 and 13.
        expectPictureAt(bitmap.get(), c.outer.x + 1, c.outer.y + 1, 11, 9);
        for (int x = c.outer.x; x < c.outer.right(); ++x) {
            EXPECT_EQ(at(x, c.outer.y), (Color{0, 0, 0}));
            EXPECT_EQ(at(x, c.outer.bottom() - 1), (Color{0, 0, 0}));
        }
    }
}

TEST_F(StartScreenTest, TheStripFaceIsShrunkTo14By14WithTheStripBehindItsCorners) {
    const auto isStrip = [](Color c) { return c == Color{128, 128, 128}; };
    // The search covers columns 1 to 16 and rows 1 to 15, leaving out the black border rows but
    // reaching past the 14 x 14 the face may fill. A face drawn too large is then seen to spill
    // over, and fails the limits of 15 below.
    const auto face = inkBox(canvas(), {1, 1, 16, 15}, [&](Color c) { return !isStrip(c); });
    ASSERT_TRUE(face);
    EXPECT_GE(face->x, 1);
    EXPECT_GE(face->y, 1);
    EXPECT_LE(face->right(), 15) << *face;
    EXPECT_LE(face->bottom(), 15) << *face;
    EXPECT_GE(face->w, 12) << "shrunk, not cut off";
    EXPECT_TRUE(isStrip(at(1, 1))) << "the face's transparent corner";
    EXPECT_GT(count(canvas(), {1, 1, 14, 14}, [](Color c) { return c.b > 150 && c.r < 60; }), 40);
}

TEST_F(StartScreenTest, TheBackgroundShowsAtNaturalSizeFromThePlayAreasInnerCorner) {
    auto background = decoded("background.jpg");
    // Rows 17 to 24 lie under nothing but the play area; the window's last column is
    // the picture's column 244.
    expectPictureAt(background.get(), 1, 17, 245, 8);
    // Of the play area's border only the left line shows.
    for (int y = 17; y < 248; ++y) ASSERT_EQ(at(0, y), (Color{0, 0, 0})) << y;
    // The far corner of the window: with the picture's origin at (1, 17), pixel (245, 247) is
    // picture pixel (244, 230). A stretched or shifted background that happened to match in the
    // top rows would be likely to fail here.
    EXPECT_EQ(at(245, 247), pixelOf(background.get(), 244, 230));
}

TEST_F(StartScreenTest, TheNineEmptyCellsShowOnlyTheirSunkenEdgesAndTheFrameAroundThem) {
    auto background = decoded("background.jpg");
    const rt::PixelRect frame = rectOf(w().Image2);
    EXPECT_EQ(frame, (PixelRect{51, 59, 140, 145}));
    // The edge is two nested one-pixel lines: ButtonShadow outside DarkShadow at the top and left,
    // Highlight outside ButtonFace at the bottom and right. The sides are sampled at their
    // middles, away from the corners where the colours meet.
    const auto expectSunken = [](const PixelRect& r) {
        EXPECT_EQ(at(r.x, r.y), rt::SystemColor::ButtonShadow.rgb());
        EXPECT_EQ(at(r.x + 1, r.y + 1), rt::SystemColor::DarkShadow.rgb());
        EXPECT_EQ(at(r.x + r.w / 2, r.y), rt::SystemColor::ButtonShadow.rgb());
        EXPECT_EQ(at(r.x, r.y + r.h / 2), rt::SystemColor::ButtonShadow.rgb());
        EXPECT_EQ(at(r.right() - 1, r.y + r.h / 2), rt::SystemColor::Highlight.rgb());
        EXPECT_EQ(at(r.x + r.w / 2, r.bottom() - 1), rt::SystemColor::Highlight.rgb());
        EXPECT_EQ(at(r.right() - 2, r.y + r.h / 2), rt::SystemColor::ButtonFace.rgb());
        EXPECT_EQ(at(r.x + r.w / 2, r.bottom() - 2), rt::SystemColor::ButtonFace.rgb());
    };
    expectSunken(frame);
    // The frame encloses the board with 6 px to spare on the left, top and right, 7 below.
    EXPECT_EQ(rectOf(w().Img(0)).x - frame.x, 6);
    EXPECT_EQ(rectOf(w().Img(0)).y - frame.y, 6);
    EXPECT_EQ(frame.right() - rectOf(w().Img(8)).right(), 6);
    EXPECT_EQ(frame.bottom() - rectOf(w().Img(8)).bottom(), 7);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(testing::Message() << "cell " << i);
        const PixelRect cell = rectOf(w().Img(i));
        EXPECT_EQ(cell.w, 36);
        EXPECT_EQ(cell.h, 36);
        // Three columns with a pitch of 46: x is 57, 103 and 149. Cells of 36 px leave 10 px
        // between them, and the last ends at 185, 6 short of the frame's right side at 191.
        EXPECT_EQ(cell.x, 57 + (i % 3) * 46);
        expectSunken(cell);
        // Inside the edge, the background as it lies there.
        for (int y = cell.y + 2; y < cell.bottom() - 2; y += 5) {
            // Every fifth pixel from offset 2 to 32 in both directions, 49 samples a cell. The 2
            // px left out on each side are the sunken edge.
            for (int x = cell.x + 2; x < cell.right() - 2; x += 5) {
                ASSERT_EQ(at(x, y), pixelOf(background.get(), x - 1, y - 17)) << x << "," << y;
            }
        }
    }
}

TEST_F(StartScreenTest, TheStatusLineIsSunkenWithItsTextCentred) {
    const PixelRect status = rectOf(w().lblStatus);
    EXPECT_EQ(status, (PixelRect{3, 225, 239, 17}));
    EXPECT_EQ(at(3, 225), rt::SystemColor::ButtonShadow.rgb());
    EXPECT_EQ(at(4, 226), rt::SystemColor::DarkShadow.rgb());
    EXPECT_EQ(at(241, 241), rt::SystemColor::Highlight.rgb());
    EXPECT_EQ(at(240, 240), rt::SystemColor::ButtonFace.rgb());
    // Inset by the two lines of the edge, so that the edge cannot be taken for text.
    const auto text = inkBox(canvas(), status.inset(2), dark);
    ASSERT_TRUE(text);
    // x + right() is twice a box's centre, which avoids halves. The label gives 3 + 242 = 245, and
    // a tolerance of 3 on the sum lets the text sit 1.5 px off centre.
    EXPECT_NEAR(text->x + text->right(), status.x + status.right(), 3) << *text;
    EXPECT_GT(text->w, 30) << "\"Ваш ход\"";
    EXPECT_LT(text->w, 80);
}

TEST_F(StartScreenTest, NewIsGreyedAndAboutIsGreen) {
    const PixelRect newLabel = rectOf(w().cmd1), about = rectOf(w().Label1);
    const auto grey = [](Color c) { return near(c, {128, 128, 128}, 4); };
    const auto white = [](Color c) { return near(c, {255, 255, 255}, 4); };
    // The wide tolerance makes the check for absence stricter: softened pixels close to pink would
    // be counted too.
    const auto pink = [](Color c) { return near(c, {255, 128, 255}, 40); };
    const auto green = [](Color c) { return near(c, {0, 255, 0}, 20); };
    EXPECT_GT(count(canvas(), newLabel, grey), 15);
    EXPECT_GT(count(canvas(), newLabel, white), 0) << "the embossed highlight";
    EXPECT_EQ(count(canvas(), newLabel, pink), 0);
    EXPECT_GT(count(canvas(), about, green), 20);
    EXPECT_EQ(count(canvas(), about, grey), 0);
}

TEST_F(StartScreenTest, BothScoresShowTheSameCentredZero) {
    const PixelRect left = rectOf(w().lbl1), right = rectOf(w().lbl2);
    // Only fully covered pixels: the glyph's soft edges take the colour of what lies beneath.
    const auto solid = [](Color c) { return c == Color{0, 0, 0}; };
    const auto a = inkBox(canvas(), left, solid), b = inkBox(canvas(), right, solid);
    // Both boxes are dereferenced from here on, so a missing digit has to end the test.
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(a->x + a->right(), left.x + left.right(), 2) << *a;
    EXPECT_NEAR(b->x + b->right(), right.x + right.right(), 2) << *b;
    // The loop below walks a's box and reads b at the same offsets, which compares like with like
    // only if the boxes are equally large.
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    EXPECT_GT(a->h, 18) << "35 px Times: the digit is some 23 px tall";
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            ASSERT_EQ(solid(at(a->x + x, a->y + y)), solid(at(b->x + x, b->y + y)))
                << x << "," << y;
        }
    }
    // A zero has a hole: the middle of its box is not ink.
    EXPECT_FALSE(solid(at(a->x + a->w / 2, a->y + a->h / 2)));
}

TEST_F(StartScreenTest, EveryCaptionHasAFontWithAllItsGlyphs) {
    rt::sdl_raster::FontCache fonts;
    std::vector<const rt::Label*> labels = {
        &w().lblVer,   &w().Url,      &w().Back, &w().From,   &w().Olm,
        &w().Tex,      &w().GameName, &w().cmd1, &w().Label1, &w().lblStatus,
        &w().lblNPiop, &w().lblNComp, &w().lbl1, &w().lbl2};
    for (const rt::Label* label : labels) {
        SCOPED_TRACE(label->name() + ": " + label->Caption);
        // The choice takes the caption as well as the font, since a face may lack the letters the
        // caption needs.
        const auto face = canvas().fontChooser().choose(label->Font, label->Caption);
        ASSERT_TRUE(face);
        TTF_Font* ttf =
            fonts.open(*face, rt::PixelGeometry{}.fontPixels(label->Font.sizePoints), false);
        ASSERT_NE(ttf, nullptr);
        std::u32string text;
        for (std::size_t i = 0; i < label->Caption.size();) {
            const unsigned char lead = label->Caption[i];
            // Decodes the caption, which must be well-formed UTF-8, into code points. The lead
            // byte tells the length, the mask strips its length bits, and each further byte adds
            // six bits. For the bytes D0 92 the length is 2, D0 & 1F = 10, and (10 << 6) | 12 =
            // 412 in hex, the letter В.
            const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
            for (int k = 1; k < length; ++k) c = (c << 6) | (label->Caption[i + k] & 0x3F);
            text += c;
            i += length;
        }
        for (char32_t c : text)
            EXPECT_TRUE(TTF_GlyphIsProvided32(ttf, c)) << std::hex << unsigned(c);
    }
    // Dereferenced unchecked because the loop above has already asserted a face for this very font
    // and caption.
    EXPECT_NE(canvas().fontChooser().choose(w().Back.Font, w().Back.Caption)->family, "Comic Neue");
    // The names are drawn, in the window-text black.
    EXPECT_GT(count(canvas(), rectOf(w().lblNPiop), dark), 20);
    EXPECT_GT(count(canvas(), rectOf(w().lblNComp), dark), 30);
}

TEST_F(StartScreenTest, TheHiddenAboutLabelsAreNotDrawn) {
    // Each would change the picture if it were shown; at start none does.
    std::vector<rt::Label*> about = {&w().GameName, &w().From, &w().Tex,
                                     &w().Olm,      &w().Url,  &w().Back};
    // Taken before any label is shown, row by row, so pixel (x, y) is at index y * 246 + x.
    std::vector<Color> start;
    for (int y = 0; y < 248; ++y)
        for (int x = 0; x < 246; ++x) start.push_back(at(x, y));
    for (rt::Label* label : about) {
        SCOPED_TRACE(label->name());
        ASSERT_FALSE(label->Visible);
        label->Visible = true;
        canvas().paint();
        // Hiding the label does not touch the canvas, which keeps what was last painted. The flag
        // can thus be put back before the pixels are counted; the paint() at the end of the round
        // restores the start picture for the next label.
        label->Visible = false;
        int changed = 0;
        for (int y = 0; y < 248; ++y)
            for (int x = 0; x < 246; ++x) changed += at(x, y) != start[y * 246 + x];
        EXPECT_GT(changed, 20);
        canvas().paint();
    }
    EXPECT_FALSE(w().Clos.Visible);
    for (int i = 0; i < 4; ++i)
        EXPECT_GE(rectOf(w().imgG(i)).x, 246) << "face holders lie off the window";
}

TEST_F(StartScreenTest, TheMarksAndTheFaceShowWithTheBackgroundThroughTheirCorners) {
    auto background = decoded("background.jpg");
    const PixelRect player = rectOf(w().imgPiop), computer = rectOf(w().imgComp),
                    face = rectOf(w().imgGeneral);
    // A width of 32 makes x + 16 the middle column, on which the samples below rely.
    for (const PixelRect& r : {player, computer, face}) EXPECT_EQ(r.w, 32);
    const auto expectBackground = [&](int x, int y) {
        EXPECT_EQ(at(x, y), pixelOf(background.get(), x - 1, y - 17)) << x << "," << y;
    };
    expectBackground(player.x, player.y);
    expectBackground(face.x, face.y);
    expectBackground(computer.x + 16, computer.y);  // between the arms of the cross
    auto cross = decoded("computer.ico");
    EXPECT_EQ(cross->w, 32) << "the 32 x 32 image of the two";
    EXPECT_EQ(at(computer.x + 16, computer.y + 16), (Color{0, 0, 0})) << "the cross's middle";
    EXPECT_TRUE(near(at(player.x + 16, player.y + 16), {220, 230, 110}, 60))
        << at(player.x + 16, player.y + 16);
}

TEST_F(StartScreenTest, AMarkInACellFillsTheInsideOfItsEdgeWithTheBackgroundAtItsCorners) {
    auto background = decoded("background.jpg");
    auto ball = decoded("player.ico");
    rt::Image& cell = w().Img(4);
    cell.Picture = w().imgPiop.Picture;
    canvas().paint();
    // Emptied straight after painting: the checks read the canvas, which still shows the mark, and
    // the cell is empty again for later tests.
    cell.Picture = rt::Picture();
    const PixelRect r = rectOf(cell);
    // 36 px less 2 on each side leaves 32 x 32, the mark's natural size, so an offset inside the
    // cell is the same offset in the icon: bottom() - 1 is row 31.
    const PixelRect inside = r.inset(2);
    EXPECT_EQ(at(r.x, r.y), rt::SystemColor::ButtonShadow.rgb()) << "the edge stays";
    EXPECT_EQ(at(inside.x, inside.y), pixelOf(background.get(), inside.x - 1, inside.y - 17));
    EXPECT_EQ(at(inside.x + 16, inside.y + 16), pixelOf(ball.get(), 16, 16));
    EXPECT_EQ(at(inside.x + 16, inside.bottom() - 1), pixelOf(ball.get(), 16, 31))
        << "the mark's last row on the edge's inner side";
    // Clears the mark from the shared canvas. The checks above are EXPECTs, so this is reached
    // even when one fails.
    canvas().paint();
}

TEST_F(StartScreenTest, TheNoteOnUpdatesTakesTwoLines) {
    rt::Label& note = w().Tex;
    note.Visible = true;
    canvas().paint();
    note.Visible = false;
    const auto ink = inkBox(canvas(), rectOf(note), [](Color c) {
        return near(c, {255, 192, 255}, 24);
    });
    // Repainted before the ASSERT, which could otherwise leave the test with the note still on the
    // shared canvas.
    canvas().paint();
    ASSERT_TRUE(ink);
    // A single line of 11 px text could not be more than 20 px high, so passing means that the
    // caption was broken.
    EXPECT_GT(ink->h, 20) << "two lines of 11 px text";
    EXPECT_LE(ink->right(), rectOf(note).right());
}

}  // namespace
