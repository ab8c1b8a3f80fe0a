// The notes on the desktop's scale.
#include "runtime/x11/scale_notes.h"

#include <cstdio>

namespace rt::x11 {
namespace {

// Four significant digits without trailing zeros: 1.5 gives "1.5", 2.0 gives "2" and 1.33333 gives
// "1.333".
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

}  // namespace

// Notes on unreadable settings come first, in the reading's order, then at most one on the limit.
// Both kinds can appear together.
std::vector<std::string> scaleNotes(const ScaleReading& reading, const BoundedScale& used,
                                    const PixelRect& primaryArea) {
    std::vector<std::string> notes;
    const std::string drawn = "the window is drawn at scale " + number(used.scale);
    for (const std::string& passed : reading.unreadable) {
        notes.push_back(passed + ": " +
                        (reading.source.empty() ? "no other setting gives a scale"
                                                : "passed over for " + reading.source) +
                        "; " + drawn);
    }
    // An empty source means no setting gave the scale, so the sentence needs another subject.
    const std::string asks =
        (reading.source.empty() ? std::string("the desktop") : reading.source) +
        " asks for scale " + number(reading.scale);
    // With no limit nothing is added. A scale of 0.5 raised to 1 reads "asks for scale 0.5" and
    // ends "drawn at scale 1".
    switch (used.limit) {
        case ScaleLimit::None:
            break;
        case ScaleLimit::AtLeastOne:
            notes.push_back(asks + ", smaller than the pictures' own 96 dpi: " + drawn);
            break;
        case ScaleLimit::FitsMonitor:
            notes.push_back(asks + ", at which the window does not fit the primary monitor's " +
                            std::to_string(primaryArea.w) + " x " + std::to_string(primaryArea.h) +
                            " pixels: " + drawn);
            break;
    }
    return notes;
}

}  // namespace rt::x11
