// Start-up checks that name a cause SDL's own errors would hide.
#pragma once

#include <cstddef>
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

// Whether `bytes` more of the process's address space can still be had (its limit,
// ulimit -v, counts every mapping): libraries deep in the start (fontconfig's parser)
// crash rather than fail when an allocation does.
bool addressSpaceLeft(std::size_t bytes);

// Address space the start needs beyond what the program holds before it, with a margin
// (measured: about 4 MB, from 30 MB to 34 MB, with the fonts loaded on the one thread),
// and what a second thread needs for its stack and its own heap arena (glibc reserves
// 64 MB for it); with less, the fonts load on the starting thread.
inline constexpr std::size_t AddressSpaceToStart = std::size_t{8} << 20;
inline constexpr std::size_t AddressSpaceForAThread = std::size_t{80} << 20;

// A failure naming the limit when less than AddressSpaceToStart is left.
std::optional<Failure> checkAddressSpaceLeft();

// Before anything has started (measured: the game holds 14 of its own once its
// window shows), and what is left when a start has failed.
inline constexpr int DescriptorsToStart = 16;
inline constexpr int DescriptorsExhausted = 4;

}  // namespace rt::x11
