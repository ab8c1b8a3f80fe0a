// The XSETTINGS blob read in both byte orders and refused when cut short or
// malformed, and the order in which the scale's sources count.
#include "runtime/x11/desktop_scale.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace {

using rt::x11::readXSettings;
using rt::x11::XSettingsScale;

// An _XSETTINGS_SETTINGS blob, written setting by setting.
class Blob {
public:
    // The byte order chosen here applies to each number written, in the header as in the settings.
    explicit Blob(bool bigEndian) : bigEndian_(bigEndian) {}

    // Type 0. A negative value is written as its two's complement bits, so -1 becomes four bytes
    // of 0xff.
    Blob& integer(const std::string& name, std::int32_t value) {
        head(0, name);
        card(static_cast<std::uint32_t>(value), 4);
        return *this;
    }
    // Type 1. The length written is that of the text alone; a reader has to work out the padding
    // after it.
    Blob& string(const std::string& name, const std::string& value) {
        head(1, name);
        card(static_cast<std::uint32_t>(value.size()), 4);
        padded(value);
        return *this;
    }
    // Type 2. Four 16-bit channels make 8 bytes, so the next setting stays on a multiple of 4
    // without padding.
    Blob& colour(const std::string& name) {
        head(2, name);
        for (int i = 0; i < 4; ++i) card(0xffff, 2);
        return *this;
    }
    std::vector<unsigned char> bytes() const {
        // The header is built last, when the count is known. It borrows a second Blob for its
        // number writing, in the same byte order, and comes to 12 bytes: order byte and padding,
        // serial, count.
        Blob header(bigEndian_);
        header.body_ = {static_cast<unsigned char>(bigEndian_ ? 1 : 0), 0, 0, 0};
        header.card(42, 4);  // the serial
        header.card(count_, 4);
        std::vector<unsigned char> all = header.body_;
        all.insert(all.end(), body_.begin(), body_.end());
        return all;
    }

private:
    // Starts a setting and counts it, so each of the writers above calls it exactly once. For
    // "Xft/DPI" it writes 4 bytes, the name padded to 8 and a serial of 4; the integer after them
    // makes 20 in all.
    void head(unsigned char type, const std::string& name) {
        body_.push_back(type);
        body_.push_back(0);
        card(static_cast<std::uint32_t>(name.size()), 2);
        padded(name);
        card(3, 4);  // the serial of its last change
        ++count_;
    }
    void card(std::uint32_t value, int n) {
        for (int i = 0; i < n; ++i) {
            // Picks the byte to write next. For 0x0102 in 2 bytes, big-endian shifts by 8 and then
            // 0, giving 01 02; little-endian shifts by 0 and then 8, giving 02 01.
            const int shift = 8 * (bigEndian_ ? n - 1 - i : i);
            body_.push_back(static_cast<unsigned char>(value >> shift));
        }
    }
    // Pads by the size of the whole body, not of the text. The two agree because text is only ever
    // added at a multiple of 4, and the 12 bytes of header put in front later keep that true.
    void padded(const std::string& text) {
        body_.insert(body_.end(), text.begin(), text.end());
        while (body_.size() % 4) body_.push_back(0);
    }

    bool bigEndian_;
    std::uint32_t count_ = 0;
    std::vector<unsigned char> body_;
};

// What GNOME serves at scale 2, among settings of every type.
Blob gnomeAtScale2(bool bigEndian) {
    Blob b(bigEndian);
    b.string("Net/ThemeName", "Adwaita")  // 13 and 7 bytes: both padded
        .colour("Gtk/Colour")
        .integer("Xft/DPI", 196608)
        .integer("Xft/Antialias", 1)
        .integer("Gdk/WindowScalingFactor", 2)
        .integer("Gdk/UnscaledDPI", 98304)
        .string("Gtk/FontName", "Cantarell 11");
    return b;
}

TEST(XSettingsBlob, ReadsTheScaleSettingsInEitherByteOrderAmongOthers) {
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "MSBFirst" : "LSBFirst");
        EXPECT_EQ(readXSettings(gnomeAtScale2(bigEndian).bytes()),
                  (XSettingsScale{196608, 2, 98304}));
        EXPECT_EQ(readXSettings(Blob(bigEndian).integer("Xft/DPI", -1).bytes()),
                  (XSettingsScale{-1, std::nullopt, std::nullopt}));
        // Served as another type, a setting is not the one asked for.
        EXPECT_EQ(readXSettings(Blob(bigEndian)
                                    .string("Xft/DPI", "196608")
                                    .colour("Gdk/WindowScalingFactor")
                                    .bytes()),
                  XSettingsScale{});
        EXPECT_EQ(readXSettings(Blob(bigEndian).bytes()), XSettingsScale{});
    }
}

TEST(XSettingsBlob, ReadsAManagersBytesAsWritten) {
    // One integer, little-endian, spelled out byte by byte.
    const std::vector<unsigned char> blob = {
        0,   0,   0,   0,                      // LSBFirst, padding
        9,   0,   0,   0,                      // serial
        1,   0,   0,   0,                      // one setting
        0,   0,   7,   0,                      // integer, padding, name of 7 bytes
        'X', 'f', 't', '/', 'D', 'P', 'I', 0,  // name, padded to 8
        5,   0,   0,   0,                      // last change
        0,   64,  2,   0,                      // 147456: 144 dpi
    };
    EXPECT_EQ(readXSettings(blob), (XSettingsScale{147456, std::nullopt, std::nullopt}));
}

TEST(XSettingsBlob, GivesNothingForABlobCutShortOrMalformed) {
    for (bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "MSBFirst" : "LSBFirst");
        const std::vector<unsigned char> whole = gnomeAtScale2(bigEndian).bytes();
        // Tries each length short of the whole. The last text, "Cantarell 11", is 12 bytes and has
        // no padding after it, so even the longest cut loses a byte that counts.
        for (std::size_t n = 0; n < whole.size(); ++n) {
            // A copy of its own size, so that a read past its end is seen by the
            // address sanitizer.
            const std::vector<unsigned char> cut(whole.begin(), whole.begin() + n);
            EXPECT_EQ(readXSettings(cut), std::nullopt) << n << " of " << whole.size();
        }
    }
    // Little-endian, which fixes the offsets below: 0 is the byte order, 8 the low byte of the
    // count, 12 the setting's type and 14 the low byte of its name's length. The blob is 32 bytes,
    // so a name of 255 runs past its end.
    const std::vector<unsigned char> good = Blob(false).integer("Xft/DPI", 98304).bytes();
    const struct Case {
        const char* what;
        std::size_t at;
        unsigned char value;
    } cases[] = {
        {"byte order neither 0 nor 1", 0, 2},
        {"more settings than it holds", 8, 2},
        {"a type of no setting", 12, 3},
        {"a name longer than the blob", 14, 0xff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> bad = good;
        bad[c.at] = c.value;
        EXPECT_EQ(readXSettings(bad), std::nullopt);
    }
    // The value's length lies at 36 to 39: 12 bytes of header, 4 of type and name length, 16 of
    // padded name and 4 of serial come before it. With its top byte changed it reads 0xff000007, a
    // size that could wrap round if padding were added in 32 bits.
    std::vector<unsigned char> longString = Blob(false).string("Net/ThemeName", "Adwaita").bytes();
    longString[39] = 0xff;  // the top byte of the value's length: near 4 GB
    EXPECT_EQ(readXSettings(longString), std::nullopt);
}

// Whatever one byte says, the reading depends on the blob's bytes alone: the same blob
// followed by other bytes reads the same (a read past its end would see them; the
// sanitizer build sees it too).
TEST(XSettingsBlob, AnyByteChangedReadsNoFurtherThanTheBlob) {
    const std::vector<unsigned char> whole = gnomeAtScale2(true).bytes();
    int read = 0;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        for (unsigned char value : {0x00, 0x01, 0x7f, 0x80, 0xff}) {
            std::vector<unsigned char> changed = whole;
            changed[at] = value;
            const auto alone = readXSettings(changed);
            std::vector<unsigned char> followed = changed;
            for (unsigned char after : {0x00, 0xff}) {
                followed.resize(changed.size());
                followed.insert(followed.end(), 256, after);
                EXPECT_EQ(readXSettings(std::span(followed).first(changed.size())), alone)
                    << "byte " << at << " as " << int(value) << ", followed by " << int(after);
            }
            read += alone.has_value();
        }
    }
    // Both ways out are taken: changes that still read, and changes that read as nothing.
    EXPECT_GT(read, 0);
    EXPECT_LT(read, static_cast<int>(whole.size() * 5));
}

TEST(DesktopScale, TheFirstSourceWithAPositiveFactorCounts) {
    const XSettingsScale gnome2{196608, 2, 98304};
    const struct Case {
        const char* gdkScale;
        std::optional<XSettingsScale> xsettings;
        const char* resources;
        double expected;
    } cases[] = {
        {nullptr, std::nullopt, nullptr, 1},
        // GDK_SCALE over everything, fractions too; junk, zero and less ignored.
        {"3", gnome2, "Xft.dpi: 144", 3},
        {"1.5", std::nullopt, nullptr, 1.5},
        {" 1.25 ", std::nullopt, nullptr, 1.25},
        {"0", gnome2, nullptr, 2},
        {"-2", gnome2, nullptr, 2},
        {"2x", gnome2, nullptr, 2},
        {"", gnome2, nullptr, 2},
        {"nan", gnome2, nullptr, 2},
        {"inf", gnome2, nullptr, 2},
        // XSETTINGS: the factor times the unscaled dpi where served, else times Xft/DPI.
        {nullptr, gnome2, "Xft.dpi: 96", 2},
        {nullptr, XSettingsScale{147456, std::nullopt, std::nullopt}, nullptr, 1.5},
        {nullptr, XSettingsScale{120 * 1024, 3, std::nullopt}, nullptr, 3.75},
        {nullptr, XSettingsScale{0, 3, std::nullopt}, nullptr, 3},
        {nullptr, XSettingsScale{-1, 2, std::nullopt}, nullptr, 2},
        {nullptr, XSettingsScale{std::nullopt, 2, std::nullopt}, "Xft.dpi: 144", 2},
        {nullptr, XSettingsScale{std::nullopt, 0, std::nullopt}, "Xft.dpi: 144", 1.5},
        {nullptr, XSettingsScale{}, "Xft.dpi: 144", 1.5},
        // A bad unscaled dpi beside GNOME's scaled Xft/DPI: the factor alone, not twice.
        {nullptr, XSettingsScale{196608, 2, -1}, nullptr, 2},
        {nullptr, XSettingsScale{196608, 2, 0}, nullptr, 2},
        {nullptr, XSettingsScale{196608, -2, 98304}, nullptr, 1},
        // The resource database as Xlib reads it: classes, wildcards, the last of two.
        {nullptr, std::nullopt, "Xft.antialias: 1\nXft.dpi:\t192\n", 2},
        {nullptr, std::nullopt, "Xft.Dpi: 120", 1.25},
        {nullptr, std::nullopt, "*dpi: 288", 3},
        {nullptr, std::nullopt, "Xft.dpi: 96\nXft.dpi: 144", 1.5},
        {nullptr, std::nullopt, "Xft.dpi: 96.0", 1},
        {nullptr, std::nullopt, "Xft.dpi: lots", 1},
        {nullptr, std::nullopt, "Xft.dpi: 0", 1},
        {nullptr, std::nullopt, "Xft.dpi: -144", 1},
        {nullptr, std::nullopt, "Xft.hinting: 1", 1},
        {nullptr, std::nullopt, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("GDK_SCALE ") + (c.gdkScale ? c.gdkScale : "(unset)") +
                     ", resources " + (c.resources ? c.resources : "(none)"));
        EXPECT_DOUBLE_EQ(rt::x11::desktopScale({c.gdkScale, c.xsettings, c.resources}), c.expected);
    }
}

// What each desktop's own settings daemon serves, as measured: GNOME's
// gsd-xsettings (the dpi scaled, the unscaled dpi beside it), Xfce's xfsettingsd (the
// dpi the user set and the window scale), KDE's Xft.dpi in the resource database. The
// scale is then bounded by the window (at least 1): dpi under 96 asks for less here.
TEST(DesktopScale, AsGtkReadsEachDesktopsDaemon) {
    const struct Case {
        const char* desktop;
        std::optional<XSettingsScale> xsettings;
        const char* resources;
        double expected;
    } cases[] = {
        {"GNOME at 100 %", XSettingsScale{98304, 1, 98304}, nullptr, 1},
        {"GNOME at 200 %", XSettingsScale{196608, 2, 98304}, nullptr, 2},
        {"GNOME at 200 % with large text", XSettingsScale{245760, 2, 122880}, nullptr, 2.5},
        {"Xfce, window scaling 1 at 96 dpi", XSettingsScale{98304, 1, std::nullopt}, nullptr, 1},
        {"Xfce, window scaling 2 at 96 dpi", XSettingsScale{98304, 2, std::nullopt}, nullptr, 2},
        {"Xfce, window scaling 1 at 120 dpi", XSettingsScale{122880, 1, std::nullopt}, nullptr,
         1.25},
        {"Xfce, window scaling 2 at 120 dpi", XSettingsScale{122880, 2, std::nullopt}, nullptr,
         2.5},
        {"Xfce, at 72 dpi", XSettingsScale{73728, 1, std::nullopt}, nullptr, 0.75},
        {"KDE at 150 %", std::nullopt, "Xft.antialias: 1\nXft.dpi: 144\nXft.rgba: rgb\n", 1.5},
        {"a factor with no dpi", XSettingsScale{std::nullopt, 2, std::nullopt}, "Xft.dpi: 192", 2},
        {"Xft.dpi: 72", std::nullopt, "Xft.dpi: 72", 0.75},
        {"Xft.dpi: 0.001", std::nullopt, "Xft.dpi: 0.001", 0.001 / 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desktop);
        EXPECT_DOUBLE_EQ(rt::x11::desktopScale({nullptr, c.xsettings, c.resources}), c.expected);
    }
}

// Which setting gave the scale, and those passed over, as a person would set them.
TEST(DesktopScale, SaysWhichSettingGaveItAndWhichSaidNoScale) {
    const struct Case {
        const char* gdkScale;
        std::optional<XSettingsScale> xsettings;
        const char* resources;
        const char* source;
        std::vector<std::string> unreadable;
    } cases[] = {
        {"1e-9", std::nullopt, nullptr, "GDK_SCALE=1e-9", {}},
        {nullptr,
         XSettingsScale{196608, 2, 98304},
         nullptr,
         "XSETTINGS Gdk/WindowScalingFactor 2 and Gdk/UnscaledDPI 98304",
         {}},
        {nullptr,
         XSettingsScale{98304, 100, std::nullopt},
         nullptr,
         "XSETTINGS Gdk/WindowScalingFactor 100 and Xft/DPI 98304",
         {}},
        {nullptr,
         XSettingsScale{std::nullopt, 2, std::nullopt},
         nullptr,
         "XSETTINGS Gdk/WindowScalingFactor 2",
         {}},
        {nullptr,
         XSettingsScale{-1, std::nullopt, 147456},
         nullptr,
         "XSETTINGS Gdk/UnscaledDPI 147456",
         {}},
        {"2x",
         std::nullopt,
         "Xft.dpi: 1e5",
         "Xft.dpi 1e5 in the resource database",
         {"GDK_SCALE=2x is not a number above 0"}},
        {"",
         std::nullopt,
         "Xft.dpi: lots",
         "",
         {"GDK_SCALE=\"\" is not a number above 0",
          "Xft.dpi lots in the resource database is not a number above 0"}},
        {nullptr, std::nullopt, "Xft.hinting: 1", "", {}},
        // Out of range in XSETTINGS: each named, and what counts instead.
        {nullptr,
         XSettingsScale{std::nullopt, 0, std::nullopt},
         "Xft.dpi: 144",
         "Xft.dpi 144 in the resource database",
         {"XSETTINGS Gdk/WindowScalingFactor 0 is not a number above 0"}},
        {nullptr,
         XSettingsScale{98304, -2, 98304},
         nullptr,
         "XSETTINGS Gdk/UnscaledDPI 98304",
         {"XSETTINGS Gdk/WindowScalingFactor -2 is not a number above 0"}},
        {nullptr,
         XSettingsScale{196608, 2, -1},
         nullptr,
         "XSETTINGS Gdk/WindowScalingFactor 2",
         {"XSETTINGS Gdk/UnscaledDPI -1 is not a number above 0"}},
        {nullptr,
         XSettingsScale{-5, 2, std::nullopt},
         nullptr,
         "XSETTINGS Gdk/WindowScalingFactor 2",
         {"XSETTINGS Xft/DPI -5 is not a number above 0"}},
        // The registry's "the default".
        {nullptr,
         XSettingsScale{-1, 2, std::nullopt},
         nullptr,
         "XSETTINGS Gdk/WindowScalingFactor 2",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const rt::x11::ScaleReading r = rt::x11::readScale({c.gdkScale, c.xsettings, c.resources});
        EXPECT_EQ(r.source, c.source);
        EXPECT_EQ(r.unreadable, c.unreadable);
    }
}

TEST(DesktopScale, NamesABlobThatDoesNotRead) {
    const rt::x11::ScaleReading r =
        rt::x11::readScale({nullptr, std::nullopt, "Xft.dpi: 144", true});
    EXPECT_DOUBLE_EQ(r.scale, 1.5);
    EXPECT_EQ(r.unreadable, std::vector<std::string>{"the XSETTINGS manager's settings "
                                                     "(_XSETTINGS_SETTINGS) are cut short or "
                                                     "malformed"});
    // GDK_SCALE decides before the manager is read.
    EXPECT_TRUE(rt::x11::readScale({"2", std::nullopt, nullptr, true}).unreadable.empty());
}

TEST(DesktopScaleWatcher, WithoutADisplayIsGdkScaleOrOne) {
    const char* old = std::getenv("GDK_SCALE");
    // Copied before the variable is changed, as the pointer from getenv may not survive that. The
    // value is put back at the end for tests that run later in the same process.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    unsetenv("GDK_SCALE");
    rt::x11::DesktopScaleWatcher none(nullptr);
    EXPECT_EQ(none.scale(), 1);
    // Zeroed, so its message pointer is null: without a display the watcher has to answer that
    // nothing changed though there is no X event to look at.
    SDL_Event e{};
    e.type = SDL_SYSWMEVENT;
    EXPECT_FALSE(none.handle(e));
    setenv("GDK_SCALE", "1.5", 1);
    // A new watcher is made after the variable is set, so the test does not ask whether an
    // existing one would notice the change.
    EXPECT_EQ(rt::x11::DesktopScaleWatcher(nullptr).scale(), 1.5);
    if (saved)
        setenv("GDK_SCALE", saved->c_str(), 1);
    else
        unsetenv("GDK_SCALE");
}

}  // namespace
