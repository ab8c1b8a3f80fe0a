// Tells the window's own moves from moves made by anyone else.
//
// Each position the program sets comes back later as a "moved" report, and
// during a drag several can be on their way at once; a report of an older
// request must not drag the form back. A report that matches no request is a
// move by the window manager or another program, and the form takes it.
#pragma once

#include <deque>

namespace rt::sdl {

struct PixelPoint {
    int x = 0, y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

class WindowPlacement {
public:
    explicit WindowPlacement(PixelPoint start) : current_(start) {}

    // Where the window is, as far as the program knows: the last place it set or adopted.
    PixelPoint current() const { return current_; }
    // The program asked the host to move the window to `p`.
    void requested(PixelPoint p);
    // The host reports the window at `p`. Returns true when that is a move made by
    // someone else, which the caller takes into the form.
    bool reported(PixelPoint p);

private:
    PixelPoint current_;
    std::deque<PixelPoint> inFlight_;
};

}  // namespace rt::sdl
