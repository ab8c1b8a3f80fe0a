// The start-up checks of the display's colour depth and the descriptors left.
#include "runtime/x11/display_checks.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace rt::x11 {
// Each check tries or inspects one thing the start depends on and returns nothing when it is fine,
// or a Failure pairing the cause with a remedy. The colour check only judges the values passed in.
// The descriptor and address space checks take the resource for a moment and give it back before
// returning, so they reserve nothing for later. Limits are read only once a probe has failed, to
// word the message.
std::optional<Failure> checkColourDepth(std::uint32_t format, int displayDepth) {
    const int bits = SDL_BITSPERPIXEL(format);
    // ARGB2101010 has to be excluded by name: SDL counts it as 32 bits, so the width test alone
    // would let it through.
    const bool drawable = !SDL_ISPIXELFORMAT_INDEXED(format) && format != SDL_PIXELFORMAT_UNKNOWN &&
                          format != SDL_PIXELFORMAT_ARGB2101010 &&
                          (bits == 15 || bits == 16 || bits == 24 || bits == 32);
    if (drawable) return std::nullopt;
    // With `displayDepth` 0, ARGB2101010 is reported as 30, its colour bits without alpha, and an
    // 8-bit indexed format as 8.
    const int depth = displayDepth > 0                        ? displayDepth
                      : format == SDL_PIXELFORMAT_ARGB2101010 ? 30
                                                              : bits;
    return Failure{"the display's colour depth is " + std::to_string(depth) +
                       " bits per pixel, which SDL cannot draw into (it draws into 16-, 24- and "
                       "32-bit colour)",
                   "run the X server at 24-bit colour depth (for Xvfb: -screen 0 1024x768x24; "
                   "for Xorg: DefaultDepth 24 in the Screen section of xorg.conf)"};
}

std::optional<Failure> checkDescriptorsLeft(int needed) {
    // Opened, not counted: what counts is what the process can still open.
    std::vector<int> probes;
    while (static_cast<int>(probes.size()) < needed) {
        const int fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (fd < 0) break;
        probes.push_back(fd);
    }
    const int opened = static_cast<int>(probes.size());
    // Saved before the probes are closed, since close() may overwrite errno.
    const int error = opened < needed ? errno : 0;
    for (int fd : probes) close(fd);
    // Any other error, such as a missing /dev/null, says nothing about descriptors running out, so
    // it passes.
    if (opened == needed || (error != EMFILE && error != ENFILE)) return std::nullopt;

    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    const std::string which = error == ENFILE
                                  ? "the system's file table is full"
                                  : "the limit of open files is " + std::to_string(limit.rlim_cur);
    return Failure{"too few file descriptors: " + which + ", and only " + std::to_string(opened) +
                       " more can be opened",
                   "raise the limit before starting the game (ulimit -n 1024), or close other "
                   "programs' files"};
}

bool addressSpaceLeft(std::size_t bytes) {
    // PROT_NONE and MAP_NORESERVE claim addresses without committing memory, yet the mapping still
    // counts towards RLIMIT_AS. Zero bytes gives false, as mmap rejects an empty length.
    void* probe =
        mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (probe == MAP_FAILED) return false;
    munmap(probe, bytes);
    return true;
}

std::optional<Failure> checkAddressSpaceLeft() {
    if (addressSpaceLeft(AddressSpaceToStart)) return std::nullopt;
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    // rlim_cur is in bytes; shifted by 10 it matches the KB that ulimit -v takes.
    const std::string which =
        limit.rlim_cur == RLIM_INFINITY
            ? "the system has"
            : "the limit of " + std::to_string(limit.rlim_cur >> 10) + " KB (ulimit -v) leaves";
    return Failure{"out of memory: " + which + " less than the " +
                       std::to_string(AddressSpaceToStart >> 20) +
                       " MB more the game needs to start",
                   "free some memory, or raise the game's limit on it (ulimit -v)"};
}

}  // namespace rt::x11
