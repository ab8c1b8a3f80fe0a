/*
 * Builds the picture files in memory: a draw function gives the pixels, a reduction cuts the
 * colours for some icons, and an encoder makes the bytes stored beside a file name. Nothing is
 * written to disk or kept between calls here.
 */
#include "picture_set.h"

#include <string>

#include "background_picture.h"
#include "ball_picture.h"
#include "bitmap_writer.h"
#include "button_pictures.h"
#include "colour_reduction.h"
#include "cross_picture.h"
#include "desktop_icon.h"
#include "face_picture.h"
#include "icon_writer.h"
#include "jpeg_writer.h"
#include "png_writer.h"

namespace picgen {

namespace {

constexpr int kBackgroundQuality = 90;

std::vector<std::uint8_t> singleIcon(IconImage image) { return encodeIcon({std::move(image)}); }

}  // namespace

std::vector<PictureFile> buildAllPictures(const std::string& boldFontFile) {
    // Drawn once because two files share this face: face0.ico as drawn and icon256.ico reduced to
    // 256 colours.
    const MaskedImage surprised = drawFace(Mouth::Open);
    // The rows in window/design.cpp refer to these pictures by name, so renaming one here means
    // renaming it there.
    return {
        {"face0.ico", singleIcon(surprised)},
        {"face1.ico", singleIcon(drawFace(Mouth::Smile))},
        {"face2.ico", singleIcon(drawFace(Mouth::Frown))},
        {"face3.ico", singleIcon(drawFace(Mouth::Flat))},
        {"icon256.ico", singleIcon(reduceTo256Colours(surprised))},
        {"player.ico", singleIcon(drawPlayerBall())},
        {"computer.ico", encodeIcon({reduceToStandard16Colours(drawComputerCross(32)),
                                     reduceToStandard16Colours(drawComputerCross(16))})},
        {"close.bmp", encodeBitmap24(drawCloseButton())},
        {"minimise.bmp", encodeBitmap24(drawMinimiseButton())},
        {"background.jpg", encodeJpeg(drawBackground(boldFontFile), kBackgroundQuality)},
    };
}

std::vector<PictureFile> buildDesktopIcons() {
    std::vector<PictureFile> files;
    for (int size : desktopIconSizes()) {
        files.push_back(
            {"desktop-icon-" + std::to_string(size) + ".png", encodePng(drawDesktopIcon(size))});
    }
    // The separate prefix keeps a size found in both lists from giving two files of one name.
    for (int size : webIconSizes()) {
        files.push_back(
            {"web-icon-" + std::to_string(size) + ".png", encodePng(drawDesktopIcon(size))});
    }
    return files;
}

}  // namespace picgen
