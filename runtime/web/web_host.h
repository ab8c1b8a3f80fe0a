// The web host: the midend's answers carried out on the page's canvas through the
// page's script, in the page as the screen.
#pragma once

#include <utility>

#include "runtime/host.h"

namespace rt::web {

class WebHost final : public rt::Host {
public:
    // The page's size in device pixels, and the scale of its device pixels.
    void setPage(PixelRect page, double scale);
    const PixelRect& page() const { return page_; }
    // Where the window is, as the page shows it.
    PixelPoint place() const { return place_; }
    // Puts the window at `topLeft`, kept far enough in the page to be taken again.
    void placeAt(PixelPoint topLeft);
    void resize(PixelRect size) { size_ = size; }
    // What the host did since it was last asked, for the midend to be told.
    bool takeMoved() { return std::exchange(moved_, false); }
    bool takeMinimised() { return std::exchange(minimised_, false); }

    std::optional<Failure> checkPicture(const Picture& picture) override;
    std::optional<Failure> checkText(const Font& font, int sizePixels,
                                     const std::string& text) override;
    void setIcon(const Picture& icon) override;
    void show() override;
    void captureMouse(bool on) override;
    void moveTo(PixelPoint topLeft) override;
    void minimise() override;
    void draw(const DrawList& list, std::span<const PixelRect> damage) override;

private:
    PixelRect page_;
    double scale_ = 1;
    PixelRect size_;
    PixelPoint place_;
    bool moved_ = false;
    bool minimised_ = false;
};

}  // namespace rt::web
