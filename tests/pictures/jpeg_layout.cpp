/*
 * Walks the marker segments of a JPEG from just after the start marker to the first scan, without
 * decoding any image data. On the way it records the JFIF version, the frame markers, and the
 * picture's size and component sampling. The walk also ends when the next byte is not 0xFF or too
 * few bytes remain for a marker and its length.
 */
#include "jpeg_layout.h"

#include <cstring>

#include "byte_reader.h"

namespace pictures_test {

namespace {

constexpr int kSoi = 0xD8;
constexpr int kEoi = 0xD9;
constexpr int kSos = 0xDA;
constexpr int kApp0 = 0xE0;

bool isFrameMarker(int marker) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

}  // namespace

JpegLayout readJpegLayout(std::span<const unsigned char> bytes) {
    const ByteReader in(bytes);
    JpegLayout layout;
    layout.startsWithSoi = in.be(0, 2) == (0xFF00u | kSoi);
    layout.endsWithEoi = bytes.size() >= 2 && in.be(bytes.size() - 2, 2) == (0xFF00u | kEoi);

    std::size_t at = 2;
    bool first = true;
    while (at + 4 <= bytes.size() && in.byte(at) == 0xFF) {
        const int marker = in.byte(at + 1);
        const std::size_t length = in.be(at + 2, 2);
        const std::size_t body = at + 4;
        // A length of 16 is the 2 length bytes plus the 14 bytes of a JFIF header without a
        // thumbnail. The comparison includes the zero after the name.
        if (marker == kApp0 && length >= 16 &&
            std::memcmp(in.slice(body, 5).data(), "JFIF\0", 5) == 0) {
            layout.jfifFirst = first;
            layout.jfifMajor = in.byte(body + 5);
            layout.jfifMinor = in.byte(body + 6);
        }
        if (isFrameMarker(marker)) {
            layout.frameMarkers.push_back(marker);
            layout.precision = in.byte(body);
            layout.height = int(in.be(body + 1, 2));
            layout.width = int(in.be(body + 3, 2));
            const int count = in.byte(body + 5);
            for (int c = 0; c < count; ++c) {
                const std::size_t entry = body + 6 + 3 * std::size_t(c);
                // Both factors share a byte: 0x21 means 2 horizontally and 1 vertically.
                const int sampling = in.byte(entry + 1);
                layout.components.push_back({in.byte(entry), sampling >> 4, sampling & 0x0F});
            }
        }
        // Compressed data follows the scan header, so stepping by segment lengths can't go on from
        // here.
        if (marker == kSos) {
            break;
        }
        first = false;
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // is followed by one at 20.
        at += 2 + length;
    }
    return layout;
}

}  // namespace pictures_test
