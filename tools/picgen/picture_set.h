#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace picgen {

struct PictureFile {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// The family fontconfig must resolve for the maker's name on the background.
inline const std::string kBackgroundFontFamily = "Liberation Sans";

// Every picture the game embeds, encoded in its file format.
std::vector<PictureFile> buildAllPictures(const std::string& boldFontFile);

// The game's icon for the desktop at every size it is installed in, as PNG files
// named desktop-icon-SIZE.png, and for the web page at the sizes browsers ask of an
// installable page, named web-icon-SIZE.png.
std::vector<PictureFile> buildDesktopIcons();

}  // namespace picgen
