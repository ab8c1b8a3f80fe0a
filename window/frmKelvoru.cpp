// Building frmKelvoru from its design table and binding its handlers.
#include "window/frmKelvoru.h"

#include <functional>
#include <map>
#include <string_view>
#include <type_traits>
#include <variant>

#include "assets/embedded_pictures.h"
#include "window/design.h"

namespace kelvoru {

namespace {

// One picture per embedded file, so that controls designed with the same file
// hold the same picture.
class EmbeddedPictures {
public:
    rt::Picture operator()(std::string_view fileName) {
        if (fileName.empty()) return rt::LoadPicture();
        const assets::EmbeddedFile& file = assets::picture(fileName);
        // The key is the address of the file's entry, so two controls share a picture when
        // assets::picture returns the same entry for both. The picture is built only when the key
        // is new; later calls get a copy of the stored one.
        auto [at, added] = loaded_.try_emplace(&file);
        if (added) at->second = rt::Picture(file.name, {file.data, file.size});
        return at->second;
    }

private:
    std::map<const assets::EmbeddedFile*, rt::Picture> loaded_;
};

// Splits one design state into two flags: Hidden clears Visible but leaves Enabled true,
// ShownDisabled does the reverse, and other states set both.
void place(rt::Control& c, const design::Place& p, design::State state) {
    c.Left = p.left;
    c.Top = p.top;
    c.Width = p.width;
    c.Height = p.height;
    c.Visible = state != design::State::Hidden;
    c.Enabled = state != design::State::ShownDisabled;
}

}  // namespace

// Members are built in the order the class declares them: form_ comes before the timers that
// register with it, and Img and rng_ before mod_, which is handed both. The handlers bound here
// capture this, so the window must stay at one address; the deleted copy operations ensure that.
frmKelvoru::frmKelvoru(const rt::Clock& clock, rt::CommandStarter& shell,
                       std::function<float()> timeOfDay)
    : form_("frmKelvoru", clock), shell_(shell), mod_(Img, rng_, std::move(timeOfDay)) {
    buildDesign();
    form_.Load = [this] { Form_Load(); };
}

// Design rows name controls and handlers by pointer to member, which are resolved here against
// this window.
void frmKelvoru::buildDesign() {
    EmbeddedPictures embedded;
    const design::FormRow& f = design::form();
    form_.Caption = f.caption;
    form_.Width = f.width;
    form_.Height = f.height;
    form_.Icon = embedded(f.icon);

    for (const design::TimerRow& row : design::timers()) {
        rt::Timer& t = this->*row.timer;
        t.Interval = row.intervalMs;
        t.Enabled = row.start == design::TimerStart::Enabled;
        // The tick pointer is copied into the handler, so the handler does not depend on the row.
        t.OnTimer = [this, tick = row.tick] { (this->*tick)(); };
        form_.timers().add(t);
    }

    auto container = [this](design::Box in) -> rt::Container& {
        if (in == design::TheForm) return form_;
        return this->*in;
    };
    auto click = [this](design::Click h) -> rt::EventHandler {
        // A row without a handler gives an empty EventHandler rather than one that would call
        // through a null member pointer.
        if (!h) return {};
        return [this, h] { (this->*h)(); };
    };
    auto mouse = [this](rt::Control& c, const design::MouseBinding& m) {
        auto bind = [this](design::Mouse h) -> rt::MouseHandler {
            if (!h) return {};
            return [this, h](int b, int s, float x, float y) { (this->*h)(b, s, x, y); };
        };
        c.MouseDown = bind(m.down);
        c.MouseMove = bind(m.move);
        c.MouseUp = bind(m.up);
    };
    // The branch is chosen at compile time from the row's type. The last branch takes whatever is
    // neither BoxRow nor ImageRow, so a new row type needs its own branch before it.
    auto build = [&](const auto& row) {
        using Row = std::decay_t<decltype(row)>;
        if constexpr (std::is_same_v<Row, design::BoxRow>) {
            rt::PictureBox& b = this->*row.control;
            container(row.in).add(b);
            place(b, row.place, row.state);
            b.BorderStyle = row.border;
            b.BackColor = row.back;
            b.Picture = embedded(row.picture);
            b.DockTop = row.docking == design::Docking::Top;
            mouse(b, row.mouse);
        } else if constexpr (std::is_same_v<Row, design::ImageRow>) {
            rt::Image& i = row.control.of(*this);
            container(row.in).add(i);
            place(i, row.place, row.state);
            i.BorderStyle = row.border;
            i.Picture = embedded(row.picture);
            i.Stretch = row.drawing == design::Drawing::Stretched;
            i.Click = click(row.click);
            // An indexed handler replaces the plain click set just above. The index is read once,
            // now, so elements of one array can share a method such as Img_Click and still tell it
            // which was clicked.
            if (row.indexedClick) {
                i.Click = [this, h = row.indexedClick, index = i.Index()] { (this->*h)(index); };
            }
        } else {
            rt::Label& l = this->*row.control;
            container(row.in).add(l);
            place(l, row.place, row.state);
            l.Caption = row.caption;
            l.Font = row.font.font();
            l.ForeColor = row.color;
            l.Alignment = row.align;
            l.BorderStyle = row.border;
            l.Click = click(row.click);
            mouse(l, row.mouse);
        }
    };
    // Controls join their containers in table order.
    for (const design::ControlRow& row : design::controls()) std::visit(build, row);
}

}  // namespace kelvoru
