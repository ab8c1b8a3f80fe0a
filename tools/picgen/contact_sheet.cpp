// Writes one PNG showing every picture file given, decoded by SDL_image and
// enlarged 8x over a checkerboard so the transparent parts show.
//   kelvoru_contact_sheet OUTPUT.png PICTURE...

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "icon_split.h"

namespace {

constexpr int kScale = 8;
constexpr int kGap = 24;
// Measured in sheet pixels: at 8x, each picture pixel covers two checks each way, so even a single
// transparent pixel shows the pattern.
constexpr int kCheck = 4;
constexpr Uint32 kSheetColour = 0xFF303030;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Decodes one picture held in memory and converts it to ARGB8888, so that paste can read any
// source format as 32-bit words with alpha in the top byte. The label only names the file in error
// messages.
SurfacePtr decode(const std::vector<std::uint8_t>& bytes, const std::string& label) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes SDL_image close the stream, whether or not decoding succeeds. The stream reads
    // from the caller's bytes, which must stay alive until this returns.
    SurfacePtr decoded(IMG_Load_RW(stream, 1));
    if (!decoded) {
        throw std::runtime_error(label + ": " + IMG_GetError());
    }
    SurfacePtr argb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) {
        throw std::runtime_error(label + ": " + SDL_GetError());
    }
    return argb;
}

std::vector<SurfacePtr> decodeFile(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = readFile(path);
    std::vector<SurfacePtr> pictures;
    if (path.extension() == ".ico") {
        // An icon file holds several pictures while a load returns just one, so each is split out
        // and decoded by itself.
        for (const auto& single : picgen::splitIcon(bytes)) {
            pictures.push_back(decode(single, path.string()));
        }
    } else {
        pictures.push_back(decode(bytes, path.string()));
    }
    return pictures;
}

// Blends a pixel over an opaque background one channel at a time, and the result is always opaque.
// White at alpha 128 over 200 gives (255 * 128 + 200 * 127) / 255 = 227, as the division drops the
// remainder.
Uint32 over(Uint32 top, Uint32 below) {
    const Uint32 alpha = top >> 24;
    auto channel = [&](int shift) {
        const Uint32 t = (top >> shift) & 0xFF;
        const Uint32 b = (below >> shift) & 0xFF;
        return ((t * alpha + b * (255 - alpha)) / 255) << shift;
    };
    return 0xFF000000 | channel(16) | channel(8) | channel(0);
}

void paste(SDL_Surface* sheet, const SDL_Surface* picture, int left, int top) {
    auto* target = static_cast<Uint32*>(sheet->pixels);
    const auto* source = static_cast<const Uint32*>(picture->pixels);
    // Pitch counts bytes and may include padding, so it is turned into a stride of 4-byte pixels.
    const int sheetStride = sheet->pitch / 4;
    const int pictureStride = picture->pitch / 4;
    // Walks the enlarged area and divides back by kScale to find the source pixel, which repeats
    // each one as an 8x8 block. Nothing is clipped here: the sheet must already be large enough.
    for (int y = 0; y < picture->h * kScale; ++y) {
        for (int x = 0; x < picture->w * kScale; ++x) {
            const bool light = ((x / kCheck) + (y / kCheck)) % 2 == 0;
            const Uint32 check = light ? 0xFFFFFFFF : 0xFFC8C8C8;
            const Uint32 pixel = source[(y / kScale) * pictureStride + x / kScale];
            target[(top + y) * sheetStride + left + x] = over(pixel, check);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: " << argv[0] << " OUTPUT.png PICTURE...\n";
        return 2;
    }
    try {
        // Small pictures share the first row; each large one gets a row of its own.
        std::vector<std::vector<SurfacePtr>> rows(1);
        for (int i = 2; i < argc; ++i) {
            for (SurfacePtr& picture : decodeFile(argv[i])) {
                if (picture->w > 64) {
                    rows.emplace_back();
                    rows.back().push_back(std::move(picture));
                } else {
                    rows.front().push_back(std::move(picture));
                }
            }
        }
        // First pass: measures the sheet. The width starts with one gap and adds a gap after each
        // picture, so two 32-pixel pictures need 24 + 280 + 280 = 584; the widest row decides.
        int width = 0;
        int height = kGap;
        for (const auto& row : rows) {
            int rowWidth = kGap;
            int rowHeight = 0;
            for (const auto& picture : row) {
                rowWidth += picture->w * kScale + kGap;
                rowHeight = std::max(rowHeight, picture->h * kScale);
            }
            width = std::max(width, rowWidth);
            height += rowHeight + kGap;
        }
        SurfacePtr sheet(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(sheet.get(), nullptr, kSheetColour);
        // Second pass: places the pictures with the same gaps and row heights as the measuring
        // pass. The two must change together, or pictures would land outside the sheet.
        int top = kGap;
        for (const auto& row : rows) {
            int left = kGap;
            int rowHeight = 0;
            for (const auto& picture : row) {
                paste(sheet.get(), picture.get(), left, top);
                left += picture->w * kScale + kGap;
                rowHeight = std::max(rowHeight, picture->h * kScale);
            }
            top += rowHeight + kGap;
        }
        if (IMG_SavePNG(sheet.get(), argv[1]) != 0) {
            std::cerr << "cannot write " << argv[1] << ": " << IMG_GetError() << "\n";
            return 1;
        }
        return 0;
    } catch (const std::exception& error) {
        // Decoding errors arrive here as exceptions, so one unreadable picture ends the run before
        // any sheet is written.
        std::cerr << argv[0] << ": " << error.what() << "\n";
        return 1;
    }
}
