#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace pictures_test {

struct JpegComponent {
    int id = 0;
    int horizontalSampling = 0;
    int verticalSampling = 0;
};

// The marker segments of a JPEG file up to its first scan, read here.
struct JpegLayout {
    bool startsWithSoi = false;
    bool endsWithEoi = false;
    bool jfifFirst = false;  // an APP0 "JFIF" segment right after SOI
    int jfifMajor = 0;
    int jfifMinor = 0;
    std::vector<int> frameMarkers;  // every SOFn marker seen (0xC0 = baseline)
    int precision = 0;
    int width = 0;
    int height = 0;
    std::vector<JpegComponent> components;
};

JpegLayout readJpegLayout(std::span<const unsigned char> bytes);

}  // namespace pictures_test
