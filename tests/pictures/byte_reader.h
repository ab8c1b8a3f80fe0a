/*
 * Reads integers and slices at absolute offsets in a byte span, with no cursor, so fields can be
 * read in any order. Reads go through one range check, which throws std::out_of_range. The reader
 * only views the bytes, so they must outlive it.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace pictures_test {

// Bounds-checked reads of little- and big-endian fields.
class ByteReader {
public:
    explicit ByteReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    // Works from the last byte back, so the first ends up lowest: 34 12 (hex) gives 0x1234.
    std::uint32_t le(std::size_t at, int length) const {
        check(at, length);
        std::uint32_t value = 0;
        for (int i = length - 1; i >= 0; --i) {
            value = (value << 8) | bytes_[at + i];
        }
        return value;
    }
    // The same two bytes give 0x3412 here.
    std::uint32_t be(std::size_t at, int length) const {
        check(at, length);
        std::uint32_t value = 0;
        for (int i = 0; i < length; ++i) {
            value = (value << 8) | bytes_[at + i];
        }
        return value;
    }
    std::int32_t le32Signed(std::size_t at) const { return static_cast<std::int32_t>(le(at, 4)); }
    std::uint8_t byte(std::size_t at) const { return static_cast<std::uint8_t>(le(at, 1)); }
    std::size_t size() const { return bytes_.size(); }
    std::span<const unsigned char> slice(std::size_t at, std::size_t length) const {
        check(at, length);
        return bytes_.subspan(at, length);
    }

private:
    void check(std::size_t at, std::size_t length) const {
        // Testing `at` first keeps the subtraction from wrapping, and not adding the two avoids
        // overflow.
        if (at > bytes_.size() || length > bytes_.size() - at) {
            throw std::out_of_range("read of " + std::to_string(length) + " bytes at " +
                                    std::to_string(at) + " past the end of " +
                                    std::to_string(bytes_.size()));
        }
    }

    std::span<const unsigned char> bytes_;
};

}  // namespace pictures_test
