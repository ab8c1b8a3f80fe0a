// What the game says when it cannot take the desktop's scale as set: one line per
// setting, naming it, its value and the scale drawn at instead.
#include "runtime/x11/scale_notes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rt::BoundedScale;
using rt::ScaleLimit;
using rt::x11::ScaleReading;

// Both the reading and the scale used are written out by hand in each row, so no display is needed
// and only the wording of the notes is tested, not how a scale is read or bounded.
TEST(ScaleNotes, NameTheSettingItsValueAndTheScaleUsedInstead) {
    // Its size appears in the expected text of the FitsMonitor row alone, as "1024 x 768".
    const rt::PixelRect xga{0, 0, 1024, 768};
    const struct Case {
        // The scale asked for, the setting it came from, and complaints about settings passed
        // over; a note repeats such a complaint and adds what was used instead.
        ScaleReading reading;
        BoundedScale used;
        // Empty when the scale is taken as set, as with GDK_SCALE=2 drawn at 2.
        std::vector<std::string> notes;
    } cases[] = {
        {{2, "GDK_SCALE=2", {}}, {2, ScaleLimit::None}, {}},
        {{100, "XSETTINGS Gdk/WindowScalingFactor 100 and Xft/DPI 98304", {}},
         {3, ScaleLimit::FitsMonitor},
         {"XSETTINGS Gdk/WindowScalingFactor 100 and Xft/DPI 98304 asks for scale 100, at which "
          "the window does not fit the primary monitor's 1024 x 768 pixels: the window is drawn "
          "at scale 3"}},
        {{0.75, "Xft.dpi 72 in the resource database", {}},
         {1, ScaleLimit::AtLeastOne},
         {"Xft.dpi 72 in the resource database asks for scale 0.75, smaller than the pictures' "
          "own 96 dpi: the window is drawn at scale 1"}},
        {{2, "XSETTINGS Gdk/WindowScalingFactor 2", {"GDK_SCALE=2x is not a number above 0"}},
         {2, ScaleLimit::None},
         {"GDK_SCALE=2x is not a number above 0: passed over for XSETTINGS "
          "Gdk/WindowScalingFactor 2; the window is drawn at scale 2"}},
        {{1, "", {"Xft.dpi lots in the resource database is not a number above 0"}},
         {1, ScaleLimit::None},
         {"Xft.dpi lots in the resource database is not a number above 0: no other setting "
          "gives a scale; the window is drawn at scale 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reading.source);
        // Compares whole lists, so an extra, missing or reordered note fails too.
        EXPECT_EQ(rt::x11::scaleNotes(c.reading, c.used, xga), c.notes);
    }
}

}  // namespace
