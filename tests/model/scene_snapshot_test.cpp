/*
 * Runs a table of single changes, each against a freshly built form, and checks whether the
 * snapshot string taken before the change differs from the one taken after. A row carries its own
 * mutation and a flag saying whether the string must differ. The scene puts a visible label, a
 * hidden label and an image inside one box, so a row can touch a control, its container or the
 * form itself.
 */
#include "runtime/scene_snapshot.h"

#include <gtest/gtest.h>

#include <functional>

#include "runtime/form.h"

namespace {

const unsigned char someBytes[] = {1, 2, 3};

// Members initialise in declaration order: the form needs the clock, the box needs the form, and
// the labels and image need the box.
struct Scene {
    rt::ManualClock clock;
    rt::Form form{"f", clock};
    rt::PictureBox& box = form.create<rt::PictureBox>(form, "box");
    rt::Label& label = form.create<rt::Label>(box, "label");
    rt::Label& hidden = form.create<rt::Label>(box, "hidden");
    rt::Image& image = form.create<rt::Image>(box, "image");
    rt::Picture face{"face", someBytes};
    Scene() {
        hidden.Visible = false;
        image.Picture = face;
    }
};

// What the loop relies on to redraw only after a change that shows.
TEST(SceneSnapshot, ChangesExactlyWhenTheDrawingWould) {
    const struct {
        const char* what;
        std::function<void(Scene&)> change;
        bool shows;
    } cases[] = {
        {"the same picture again", [](Scene& s) { s.image.Picture = rt::Picture(s.face); }, false},
        {"a hidden label's caption", [](Scene& s) { s.hidden.Caption = "x"; }, false},
        {"a hidden label moved", [](Scene& s) { s.hidden.Left = 99; }, false},
        {"the form moved on screen", [](Scene& s) { s.form.Left = 1500; }, false},
        {"a tag", [](Scene& s) { s.image.Tag = "2"; }, false},
        {"another picture, same bytes",
         [](Scene& s) { s.image.Picture = rt::Picture("f", someBytes); }, true},
        {"a caption", [](Scene& s) { s.label.Caption = "Ваш ход"; }, true},
        {"a label disabled", [](Scene& s) { s.label.Enabled = false; }, true},
        {"a label shown", [](Scene& s) { s.hidden.Visible = true; }, true},
        {"a box's colour",
         [](Scene& s) {
             s.box.BackColor = {1, 2, 3};
         },
         true},
        {"an image grown", [](Scene& s) { s.image.Width += 10; }, true},
        {"a box hidden", [](Scene& s) { s.box.Visible = false; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each row keeps one change out of the next row's starting state.
        Scene scene;
        const std::string before = rt::sceneSnapshot(scene.form);
        c.change(scene);
        // Comparing the outcome with the flag catches a missed change and a needless one alike.
        EXPECT_EQ(rt::sceneSnapshot(scene.form) != before, c.shows);
    }
}

}  // namespace
