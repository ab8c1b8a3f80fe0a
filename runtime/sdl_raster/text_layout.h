// Breaking a caption into the lines a label shows: at spaces, to fit the label's width.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt::sdl_raster {

// Width in pixels of a piece of text, as the label's font draws it.
using MeasureText = std::function<int(std::string_view)>;

// Lines of `caption` no wider than `widthPx` where spaces allow: a line breaks at the
// last space that keeps it inside, the space itself dropped. A word wider than the
// label stands on its own line and is cut off later, never broken. Line feeds
// ("\n" or "\r\n") always break.
std::vector<std::string> breakLines(std::string_view caption, int widthPx,
                                    const MeasureText& measure);

}  // namespace rt::sdl_raster
