#pragma once

#include <cstdint>
#include <vector>

namespace picgen {

// Appends little-endian fields, as Windows file headers store them.
class ByteWriter {
public:
    void u8(std::uint32_t v) { bytes_.push_back(std::uint8_t(v)); }
    void le16(std::uint32_t v) {
        u8(v);
        u8(v >> 8);
    }
    void le32(std::uint32_t v) {
        le16(v);
        le16(v >> 16);
    }
    void zeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }
    void append(const std::vector<std::uint8_t>& more) {
        bytes_.insert(bytes_.end(), more.begin(), more.end());
    }

    std::size_t size() const { return bytes_.size(); }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Rows of BMP pixel data are padded to whole 32-bit words.
inline std::size_t paddedRowBytes(int width, int bitsPerPixel) {
    return (std::size_t(width) * bitsPerPixel + 31) / 32 * 4;
}

}  // namespace picgen
