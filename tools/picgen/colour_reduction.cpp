/*
 * Turns a masked true-colour image into palette indices in one of two ways. The 256-colour path
 * counts the opaque colours, keeps splitting the box with the widest channel range, and averages
 * each box into a palette entry. The 16-colour path has a fixed palette and searches it for every
 * opaque pixel. Both start from the same blank indexed image, so transparent pixels keep index 0.
 */
#include "colour_reduction.h"

#include <algorithm>
#include <array>
#include <map>

namespace picgen {

namespace {

struct ColourCount {
    Rgb8 colour;
    long count;
};

using Box = std::vector<ColourCount>;

// Packs a colour into one unique number, used as map key and as the tie-break when sorting.
std::uint32_t key(Rgb8 c) { return (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b; }

int channel(Rgb8 c, int which) { return which == 0 ? c.r : which == 1 ? c.g : c.b; }

struct Spread {
    int channel;
    int range;
};

// On equal ranges the earlier channel wins, red before green before blue, because only a strictly
// larger range replaces the best.
Spread widestChannel(const Box& box) {
    Spread best{0, -1};
    for (int ch = 0; ch < 3; ++ch) {
        int low = 255;
        int high = 0;
        for (const ColourCount& entry : box) {
            low = std::min(low, channel(entry.colour, ch));
            high = std::max(high, channel(entry.colour, ch));
        }
        if (high - low > best.range) {
            best = {ch, high - low};
        }
    }
    return best;
}

// Splits at the pixel-weighted median of the widest channel.
std::pair<Box, Box> split(Box box, int ch) {
    // Colours equal in this channel are ordered by their full key, so the result does not depend
    // on how the sort treats ties.
    std::sort(box.begin(), box.end(), [ch](const ColourCount& a, const ColourCount& b) {
        const int ca = channel(a.colour, ch);
        const int cb = channel(b.colour, ch);
        return ca != cb ? ca < cb : key(a.colour) < key(b.colour);
    });
    long total = 0;
    for (const ColourCount& entry : box) {
        total += entry.count;
    }
    long running = 0;
    // The loop stops one short of the end, so a box of two or more colours always gives two
    // non-empty halves. Counts 5, 1, 1 cut after the first colour, since 2 * 5 >= 7; counts 1, 1,
    // 5 never reach half and cut after the second.
    std::size_t cut = 1;
    for (std::size_t i = 0; i + 1 < box.size(); ++i) {
        running += box[i].count;
        cut = i + 1;
        if (2 * running >= total) {
            break;
        }
    }
    return {Box(box.begin(), box.begin() + std::ptrdiff_t(cut)),
            Box(box.begin() + std::ptrdiff_t(cut), box.end())};
}

// Weights each colour by its pixel count, so common colours pull the entry toward themselves; a
// box with one colour gives back exactly that colour.
Rgb8 average(const Box& box) {
    double r = 0, g = 0, b = 0;
    long total = 0;
    for (const ColourCount& entry : box) {
        r += double(entry.colour.r) * entry.count;
        g += double(entry.colour.g) * entry.count;
        b += double(entry.colour.b) * entry.count;
        total += entry.count;
    }
    return toRgb8(Colour{r / total, g / total, b / total});
}

IndexedImage emptyIndexed(const MaskedImage& image, int bitsPerPixel) {
    IndexedImage indexed;
    indexed.width = image.width;
    indexed.height = image.height;
    indexed.bitsPerPixel = bitsPerPixel;
    indexed.indices.assign(image.pixels.size(), 0);
    indexed.opaque = image.opaque;
    return indexed;
}

int distanceSquared(Rgb8 a, Rgb8 b) {
    const int dr = a.r - b.r;
    const int dg = a.g - b.g;
    const int db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

}  // namespace

IndexedImage reduceTo256Colours(const MaskedImage& image) {
    std::map<std::uint32_t, ColourCount> histogram;
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        if (image.opaque[i]) {
            auto [it, added] =
                histogram.try_emplace(key(image.pixels[i]), ColourCount{image.pixels[i], 0});
            ++it->second.count;
        }
    }
    std::vector<Box> boxes(1);
    for (const auto& [k, entry] : histogram) {
        boxes.front().push_back(entry);
    }

    constexpr std::size_t kImageColours = 255;  // entry 0 is kept for the transparent pixels
    while (boxes.size() < kImageColours) {
        // An index one past the end stands for no box found yet.
        std::size_t widest = boxes.size();
        Spread widestSpread{0, 0};
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Spread spread = widestChannel(boxes[i]);
            // Colours in a box are distinct, so any box with more than one has a range above zero
            // and can be split.
            if (boxes[i].size() > 1 && spread.range > widestSpread.range) {
                widest = i;
                widestSpread = spread;
            }
        }
        if (widest == boxes.size()) {
            break;  // every box holds a single colour: the reduction is exact
        }
        auto [low, high] = split(boxes[widest], widestSpread.channel);
        boxes[widest] = std::move(low);
        // The upper half goes right after the lower one, which shifts the later boxes along;
        // palette slots are therefore handed out only once splitting is over.
        boxes.insert(boxes.begin() + std::ptrdiff_t(widest) + 1, std::move(high));
    }

    IndexedImage indexed = emptyIndexed(image, 8);
    indexed.palette.assign(256, Rgb8{});
    std::map<std::uint32_t, std::uint8_t> slotOf;
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        // Box b takes slot b + 1, leaving entry 0 alone; with at most 255 boxes the highest slot
        // is 255 and still fits a byte.
        indexed.palette[b + 1] = average(boxes[b]);
        for (const ColourCount& entry : boxes[b]) {
            slotOf[key(entry.colour)] = std::uint8_t(b + 1);
        }
    }
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        if (image.opaque[i]) {
            // Every opaque colour went through the histogram into some box, so this lookup always
            // finds a slot.
            indexed.indices[i] = slotOf.at(key(image.pixels[i]));
        }
    }
    return indexed;
}

IndexedImage reduceToStandard16Colours(const MaskedImage& image) {
    static constexpr std::array<Rgb8, 16> kVga{{
        {0, 0, 0},
        {128, 0, 0},
        {0, 128, 0},
        {128, 128, 0},
        {0, 0, 128},
        {128, 0, 128},
        {0, 128, 128},
        {128, 128, 128},
        {192, 192, 192},
        {255, 0, 0},
        {0, 255, 0},
        {255, 255, 0},
        {0, 0, 255},
        {255, 0, 255},
        {0, 255, 255},
        {255, 255, 255},
    }};
    IndexedImage indexed = emptyIndexed(image, 4);
    indexed.palette.assign(kVga.begin(), kVga.end());
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        if (!image.opaque[i]) {
            continue;
        }
        std::size_t best = 0;
        for (std::size_t p = 1; p < kVga.size(); ++p) {
            // Strictly nearer is required, so a tie keeps the lower index: grey 160 lies equally
            // far from 128 and 192 and takes entry 7, the 128 grey.
            if (distanceSquared(image.pixels[i], kVga[p]) <
                distanceSquared(image.pixels[i], kVga[best])) {
                best = p;
            }
        }
        indexed.indices[i] = std::uint8_t(best);
    }
    return indexed;
}

}  // namespace picgen
