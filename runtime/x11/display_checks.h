// Start-up checks that name a cause SDL's own errors would hide.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/failure.h"

namespace rt::x11 {

// SDL's software renderer draws only into 15-, 16-, 24- and 32-bit true colour;
// on any other display it fails with "couldn't find matching render driver".
// `displayDepth` is the display's own depth in bits, 0 if unknown: SDL knows no
// pixel format for some depths.
std::optional<Failure> checkColourDepth(std::uint32_t windowPixelFormat, int displayDepth);

// The game keeps about a dozen files open (the display, every font) and SDL opens
// more while it starts; with fewer descriptors left than that, whatever fails first
// would be blamed. A failure when fewer than `needed` more files can be opened.
std::optional<Failure> checkDescriptorsLeft(int needed);

// Before anything has started (measured: the game holds 14 of its own once its
// window shows), and what is left when a start has failed.
inline constexpr int DescriptorsToStart = 16;
inline constexpr int DescriptorsExhausted = 4;

}  // namespace rt::x11
