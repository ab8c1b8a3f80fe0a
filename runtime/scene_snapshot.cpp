/*
 * Packs what a form shows into one byte string: its size, then its controls depth first in child
 * order. writeControl and writeChildren call each other to descend into picture boxes, and both
 * append to the same Writer, whose string is taken at the end. Values go in as raw memory and
 * pictures as addresses, so snapshots are comparable only within one run of the program.
 */
#include "runtime/scene_snapshot.h"

#include <cstring>

#include "runtime/form.h"

namespace rt {
namespace {

class Writer {
public:
    // T must be trivially copyable and free of padding, whose stray bytes could make equal values
    // differ.
    template <class T>
    void raw(const T& value) {
        char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        out_.append(bytes, sizeof(T));
    }
    void text(const std::string& s) {
        // The length keeps a text's end distinct from the fields after it.
        raw(s.size());
        out_ += s;
    }
    void color(Color c) { raw(c); }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

void writeControl(Writer& w, const Control& c);

void writeChildren(Writer& w, const Container& box) {
    // The count marks where a nested box's children end and its next sibling begins.
    w.raw(box.children().size());
    for (const Control* c : box.children()) writeControl(w, *c);
}

void writeControl(Writer& w, const Control& c) {
    w.raw(c.kind());
    w.raw(c.Visible);
    if (!c.Visible) return;  // nothing of a hidden control or its children shows
    w.raw(c.Left), w.raw(c.Top), w.raw(c.Width), w.raw(c.Height), w.raw(c.Enabled);
    switch (c.kind()) {
        case ControlKind::Image: {
            auto& image = static_cast<const Image&>(c);
            w.raw(image.Picture.identity()), w.raw(image.Stretch), w.raw(image.BorderStyle);
            break;
        }
        case ControlKind::Label: {
            auto& label = static_cast<const Label&>(c);
            w.text(label.Caption), w.color(label.ForeColor);
            w.raw(label.Alignment), w.raw(label.BorderStyle);
            w.text(label.Font.name), w.raw(label.Font.sizePoints);
            w.raw(label.Font.bold), w.raw(label.Font.underline);
            break;
        }
        case ControlKind::PictureBox: {
            auto& box = static_cast<const PictureBox&>(c);
            w.color(box.BackColor), w.raw(box.Picture.identity());
            w.raw(box.BorderStyle), w.raw(box.DockTop);
            writeChildren(w, box);
            break;
        }
    }
}

}  // namespace

std::string sceneSnapshot(const rt::Form& form) {
    Writer w;
    // The form's Left and Top stay out, so moving the window leaves the snapshot unchanged.
    w.raw(form.Width), w.raw(form.Height);
    writeChildren(w, form);
    return w.take();
}

}  // namespace rt
