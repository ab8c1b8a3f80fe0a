// A small form laid out in pixels at 96 dpi, with the boxes, images and labels the
// painters' tests and scenes put on it, and its draw list at a scale.
#pragma once

#include <string>
#include <utility>

#include "runtime/clock.h"
#include "runtime/draw_list.h"
#include "runtime/form.h"
#include "support/owned_controls.h"

namespace testsupport {

// A box's own colour and a label's, unlike any system colour.
inline constexpr rt::Color BoxBack{10, 20, 30};
inline constexpr rt::Color LabelInk{255, 255, 0};

class SceneForm {
public:
    SceneForm(int w, int h) {
        form.Width = w * 15.0f;
        form.Height = h * 15.0f;
    }
    static void place(rt::Control& c, int x, int y, int w, int h) {
        c.Left = x * 15.0f, c.Top = y * 15.0f, c.Width = w * 15.0f, c.Height = h * 15.0f;
    }
    rt::PictureBox& box(rt::Container& in, int x, int y, int w, int h, rt::Border border,
                        rt::Color back = BoxBack) {
        auto& b = owned.create<rt::PictureBox>(in, "box");
        place(b, x, y, w, h);
        b.BackColor = back;
        b.BorderStyle = border;
        return b;
    }
    rt::Image& image(rt::Container& in, int x, int y, int w, int h, rt::Picture picture = {},
                     bool stretch = false, rt::Border border = rt::Border::None) {
        auto& i = owned.create<rt::Image>(in, "image");
        place(i, x, y, w, h);
        i.Picture = std::move(picture);
        i.Stretch = stretch;
        i.BorderStyle = border;
        return i;
    }
    rt::Label& label(rt::Container& in, int x, int y, int w, int h, const char* caption,
                     rt::Font font = rt::Font{"Tahoma", 9, true, false}) {
        auto& l = owned.create<rt::Label>(in, "label");
        place(l, x, y, w, h);
        l.Caption = caption;
        l.Font = std::move(font);
        l.ForeColor = LabelInk;
        return l;
    }
    rt::DrawList list(double scale) const {
        return rt::drawList(form, rt::PixelGeometry::atScale(scale));
    }
    rt::PixelSize size(double scale) const {
        const rt::PixelRect r =
            rt::PixelGeometry::atScale(scale).rect(0, 0, form.Width, form.Height);
        return {r.w, r.h};
    }

    rt::ManualClock clock;
    rt::Form form{"scene", clock};
    OwnedControls owned;
};

}  // namespace testsupport
