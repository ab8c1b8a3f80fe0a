// The web host: the midend's answers carried out on the page's canvas through the
// page's script, in the page as the screen.
#pragma once

#include <utility>

#include "runtime/host.h"

namespace rt::web {

class WebHost final : public rt::Host {
public:
    // Where the window is, as the page shows it.
    PixelPoint place() const { return place_; }
    // Puts the window at `topLeft` in the page.
    void placeAt(PixelPoint topLeft);
    // The page kept the window's place in CSS pixels while its device pixels changed
    // `ratio` times: where the window is now, in them.
    void pixelsScaled(double ratio);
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
    void reshape(const PixelRect& window) override;
    void minimise() override;
    void draw(const DrawList& list, std::span<const PixelRect> damage) override;

private:
    PixelSize size_;
    PixelPoint place_;
    bool moved_ = false;
    bool minimised_ = false;
};

}  // namespace rt::web
