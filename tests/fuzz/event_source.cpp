// Drawing random events, weighted so that runs reach games, flights and drags.
#include "event_source.h"

#include <functional>

#include "runtime/mouse.h"

namespace fuzz {

namespace {

constexpr int Buttons[] = {rt::MouseButton::Left, rt::MouseButton::Right, rt::MouseButton::Middle};

void collect(const rt::Container& box, std::vector<const rt::Control*>& all) {
    for (const rt::Control* c : box.children()) {
        all.push_back(c);
        if (auto* inner = dynamic_cast<const rt::PictureBox*>(c)) collect(*inner, all);
    }
}

}  // namespace

rt::Point EventSource::anywhere() {
    // The window is 3690 x 3720; a margin of 600 twips around it.
    return {static_cast<float>(uniform(-600, 4290)), static_cast<float>(uniform(-600, 4320))};
}

rt::Point EventSource::near(rt::Point p) {
    const float reach = chance(0.7) ? 150 : 1500;
    return {p.x + static_cast<float>(uniform(-reach, reach)),
            p.y + static_cast<float>(uniform(-reach, reach))};
}

// A point on or about a control: inside, on each edge, just past it, inside a border.
rt::Point EventSource::aimedAt(const kelvoru::frmKelvoru& w) {
    std::vector<const rt::Control*> all;
    collect(w.form(), all);
    const rt::Control* c = nullptr;
    do {
        c = all[pick(static_cast<int>(all.size()))];
        // Mostly what shows, and the close button seldom: it ends the session.
    } while ((!c->Visible && chance(0.9)) || (c == &w.picCmdClose && chance(0.97)));
    const rt::Point o = w.form().origin(*c);
    auto along = [this](float start, float size) {
        const float offsets[] = {0, 7, 15, 30, size / 2, size - 1, size - 15, size};
        if (chance(0.5)) return start + static_cast<float>(uniform(0, size));
        return start + offsets[pick(8)];
    };
    return {along(o.x, c->Width), along(o.y, c->Height)};
}

double EventSource::clockJump() {
    const double p = uniform(0, 1);
    if (p < 0.05) return 0;
    if (p < 0.45) return uniform(0, 20);
    if (p < 0.70) return uniform(0, 1100);
    if (p < 0.90) return uniform(1000, 5000);
    if (p < 0.98) return uniform(5000, 60000);
    return uniform(60000, 600000);  // up to ten minutes
}

void EventSource::next(const kelvoru::frmKelvoru& w, int held, std::vector<Event>& out) {
    auto mouse = [&](EventKind kind, int button, rt::Point at) {
        last_ = at;
        out.push_back({.kind = kind, .button = button, .shift = shift(), .at = at});
    };
    auto freeButton = [&]() -> int {
        std::vector<int> free;
        for (int b : Buttons) {
            if (!(held & b)) free.push_back(b);
        }
        return free.empty() ? 0 : free[pick(static_cast<int>(free.size()))];
    };
    const double p = uniform(0, 1);
    if (held == 0) {
        if (p < 0.30) {
            out.push_back(clockEvent(clockJump()));
        } else if (p < 0.62) {  // a click aimed at a control, now and then with a wobble
            const rt::Point at = aimedAt(w);
            mouse(EventKind::Press, rt::MouseButton::Left, at);
            if (chance(0.2)) mouse(EventKind::Move, 0, near(at));
            mouse(EventKind::Release, rt::MouseButton::Left, chance(0.8) ? at : near(at));
        } else if (p < 0.77) {
            mouse(EventKind::Press, Buttons[pick(3)], chance(0.6) ? aimedAt(w) : anywhere());
        } else if (p < 0.95) {
            mouse(EventKind::Move, 0, chance(0.5) ? aimedAt(w) : anywhere());
        } else if (p < 0.98) {  // a release whose press began outside the window
            mouse(EventKind::Release, Buttons[pick(3)], anywhere());
        } else {
            out.push_back(restoreEvent());
        }
        return;
    }
    if (p < 0.40) {
        mouse(EventKind::Move, 0, chance(0.85) ? near(last_) : anywhere());
    } else if (p < 0.65) {
        int button = 0;
        do {
            button = Buttons[pick(3)];
        } while (!(held & button));
        mouse(EventKind::Release, button, chance(0.7) ? last_ : near(last_));
    } else if (p < 0.72) {
        if (const int button = freeButton()) mouse(EventKind::Press, button, near(last_));
    } else if (p < 0.97) {
        out.push_back(clockEvent(chance(0.8) ? uniform(0, 40) : clockJump()));
    } else {
        out.push_back({.kind = EventKind::CancelPress, .shift = shift(), .at = last_});
    }
}

}  // namespace fuzz
