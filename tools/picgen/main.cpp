// Draws the game's pictures and writes them into the folder named on the
// command line. The output is the same byte for byte on every run.

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <utility>
#include <vector>

#include "font_lookup.h"
#include "picture_set.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        const std::string font = picgen::findBoldFontFile(picgen::kBackgroundFontFamily);
        std::vector<picgen::PictureFile> files = picgen::buildAllPictures(font);
        for (picgen::PictureFile& icon : picgen::buildDesktopIcons()) {
            files.push_back(std::move(icon));
        }
        for (const picgen::PictureFile& file : files) {
            std::ofstream out(folder / file.name, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(file.bytes.data()),
                      std::streamsize(file.bytes.size()));
            if (!out) {
                std::cerr << "cannot write " << (folder / file.name) << "\n";
                return 1;
            }
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << "\n";
        return 1;
    }
}
