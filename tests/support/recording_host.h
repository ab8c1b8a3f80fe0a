// A host that records what the midend asks of it, for tests of the midend and of each
// host's input.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/host.h"

namespace testsupport {

class RecordingHost final : public rt::Host {
public:
    std::optional<rt::Failure> checkPicture(const rt::Picture& p) override {
        log.push_back("check " + p.name());
        if (p.name() == failingPicture) return rt::Failure{"cannot decode " + p.name(), ""};
        return std::nullopt;
    }
    std::optional<rt::Failure> checkText(const rt::Font&, int sizePixels,
                                         const std::string& text) override {
        log.push_back("text " + text + " " + std::to_string(sizePixels));
        return std::nullopt;
    }
    void setIcon(const rt::Picture& p) override { log.push_back("icon " + p.name()); }
    void show() override { log.push_back("show"); }
    void captureMouse(bool on) override { captures.push_back(on); }
    void moveTo(rt::PixelPoint p) override { moves.push_back(p); }
    bool moveWithPointer(rt::PixelPoint anchor, int button) override {
        if (!managerMoves) return false;
        handOvers.push_back({anchor, button});
        return true;
    }
    void reshape(const rt::PixelRect& window) override {
        reshapes.push_back(window);
        if (onReshape) onReshape(window);
    }
    void minimise() override { ++minimises; }
    void draw(const rt::DrawList& list, std::span<const rt::PixelRect> damage) override {
        log.push_back("draw");
        drawn = list;
        damaged.assign(damage.begin(), damage.end());
        ++draws;
    }

    std::string failingPicture;
    std::vector<std::string> log;
    std::vector<bool> captures;
    std::vector<rt::PixelPoint> moves;
    // Every size and place the window was given, and what the host does then (tells the
    // midend where the window landed, as a real one would).
    std::vector<rt::PixelRect> reshapes;
    std::function<void(const rt::PixelRect&)> onReshape;
    // Whether a window manager takes drags over, and each drag it was given.
    bool managerMoves = false;
    struct HandOver {
        rt::PixelPoint anchor;
        int button = 0;
        friend bool operator==(const HandOver&, const HandOver&) = default;
    };
    std::vector<HandOver> handOvers;
    int minimises = 0, draws = 0;
    rt::DrawList drawn;
    std::vector<rt::PixelRect> damaged;
};

}  // namespace testsupport
