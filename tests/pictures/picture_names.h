/*
 * Gives the picture file names as one compile-time list; the array size must change with it.
 */
#pragma once

#include <array>
#include <string_view>

namespace pictures_test {

inline constexpr std::array<std::string_view, 10> kPictureNames{
    "face0.ico",  "face1.ico",    "face2.ico", "face3.ico",    "icon256.ico",
    "player.ico", "computer.ico", "close.bmp", "minimise.bmp", "background.jpg",
};

}  // namespace pictures_test
