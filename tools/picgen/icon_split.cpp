/*
 * Takes an .ico file apart by walking its directory and rebuilding each entry as a file of its
 * own. Image data is copied unchanged; only the header and the entry's offset are new. A count of
 * zero gives an empty list, and a truncated file throws.
 */
#include "icon_split.h"

#include <stdexcept>

#include "byte_writer.h"

namespace picgen {

namespace {

std::uint32_t readLe(const std::vector<std::uint8_t>& bytes, std::size_t at, int length) {
    if (at + length > bytes.size()) {
        throw std::runtime_error("icon file is cut short");
    }
    std::uint32_t value = 0;
    for (int i = length - 1; i >= 0; --i) {
        // Starts from the highest byte, so the bytes 02 01 become 0x0102, or 258.
        value = (value << 8) | bytes[at + i];
    }
    return value;
}

}  // namespace

std::vector<std::vector<std::uint8_t>> splitIcon(const std::vector<std::uint8_t>& icon) {
    const std::uint32_t count = readLe(icon, 4, 2);
    std::vector<std::vector<std::uint8_t>> singles;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * std::size_t(i);
        const std::uint32_t size = readLe(icon, entry + 8, 4);
        // This read reaches the last byte of the 16-byte entry, so its bounds check also covers
        // the unchecked copy of the entry's first 8 bytes below.
        const std::uint32_t offset = readLe(icon, entry + 12, 4);
        if (offset + std::size_t(size) > icon.size()) {
            throw std::runtime_error("icon image lies past the end of the file");
        }
        ByteWriter out;
        out.le16(0);
        out.le16(1);
        out.le16(1);
        for (std::size_t k = 0; k < 8; ++k) {
            out.u8(icon[entry + k]);
        }
        out.le32(size);
        // The image now follows one 6-byte header and one 16-byte entry, so it starts at byte 22.
        out.le32(6 + 16);
        out.append(std::vector<std::uint8_t>(icon.begin() + offset, icon.begin() + offset + size));
        singles.push_back(out.take());
    }
    return singles;
}

}  // namespace picgen
