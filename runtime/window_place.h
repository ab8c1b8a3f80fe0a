// Where the window is, kept in step between the host, the form's handlers and the
// midend. All three places are the host's pixels of the window's top-left corner:
//
// - the true place: where the host last said the window is (a pointer event's, its own
//   move's, the window manager's);
// - the asked place: where a handler put the window by writing the form's Left and Top,
//   not yet asked of the host;
// - the shown place: what Left and Top say, in twips at the window's scale: the asked
//   place while there is one, else the true one; from a request until the next settle,
//   the place requested.
//
// settle() is the one way the places change, after anything that may have moved the
// window. A handler's write is told from Left and Top no longer holding the twips last
// written, so that a change of scale, which writes them anew, asks for nothing.
#pragma once

#include <optional>
#include <utility>

#include "runtime/form.h"
#include "runtime/pixel_geometry.h"

namespace rt {

class WindowPlace {
public:
    // `form` and `geometry` (the window's, which may change) must outlive the place.
    WindowPlace(Form& form, const PixelGeometry& geometry) : form_(form), g_(geometry) {}

    // The window is at `at`, and nothing is asked: the start.
    void reset(PixelPoint at);
    // A handler's new Left and Top become the asked place, and `hostSays`, where given,
    // the true place; then Left and Top show the asked place, else the true one.
    void settle(std::optional<PixelPoint> hostSays = std::nullopt);
    // The asked place, for the host to be asked for: it is asked no more.
    std::optional<PixelPoint> takeAsked() { return std::exchange(asked_, std::nullopt); }
    // What a handler asked for is given up (the window manager moves the window): Left
    // and Top show the true place.
    void forgetAsked();
    // Left and Top show `p`, a place just requested of the host, until the next settle.
    void showRequested(PixelPoint p) { show(p); }

    PixelPoint truePlace() const { return true_; }
    PixelPoint shown() const { return shown_; }

private:
    void show(PixelPoint p);

    Form& form_;
    const PixelGeometry& g_;
    PixelPoint true_;
    std::optional<PixelPoint> asked_;
    PixelPoint shown_;
    float shownLeft_ = 0, shownTop_ = 0;  // the twips last written
};

}  // namespace rt
