#include "window/frmKelvoru.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "assets/embedded_pictures.h"
#include "window/design.h"

namespace kelvoru {

namespace {

// One picture per embedded file, so that controls designed with the same file
// hold the same picture.
class EmbeddedPictures {
public:
    rt::Picture operator()(std::string_view fileName) {
        auto found = loaded_.find(fileName);
        if (found != loaded_.end()) return found->second;
        const assets::EmbeddedFile& file = assets::picture(fileName);
        rt::Picture picture(file.name, {file.data, file.size});
        loaded_.emplace(std::string(fileName), picture);
        return picture;
    }

private:
    std::map<std::string, rt::Picture, std::less<>> loaded_;
};

}  // namespace

frmKelvoru::frmKelvoru(const rt::Clock& clock, rt::CommandStarter& shell,
                       std::function<float()> timeOfDay)
    : form_("frmKelvoru", clock), shell_(shell), mod_(Img, rng_, std::move(timeOfDay)) {
    form_.Load = [this] { Form_Load(); };
}

void frmKelvoru::buildDesign() {
    EmbeddedPictures embedded;
    const design::FormRow& f = design::form();
    form_.Caption = f.caption;
    form_.Width = f.width;
    form_.Height = f.height;
    form_.Icon = embedded(f.icon);

    for (const design::TimerRow& row : design::timers()) {
        rt::Timer& t = form_.createTimer(row.name);
        t.Interval = row.intervalMs;
        t.Enabled = row.enabled;
        t.OnTimer = [this, tick = row.tick] { (this->*tick)(); };
    }

    for (const design::ControlRow& row : design::controls()) {
        rt::Container& parent =
            *row.in ? static_cast<rt::Container&>(form_.get<rt::PictureBox>(row.in)) : form_;
        rt::Control* c = nullptr;
        switch (row.kind) {
            case design::Kind::PictureBox: {
                auto& b = form_.create<rt::PictureBox>(parent, row.name, row.index);
                b.BackColor = row.color;
                b.BorderStyle = row.border;
                b.DockTop = row.dockTop;
                if (*row.picture) b.Picture = embedded(row.picture);
                c = &b;
                break;
            }
            case design::Kind::Image: {
                auto& i = form_.create<rt::Image>(parent, row.name, row.index);
                i.BorderStyle = row.border;
                i.Stretch = row.stretch;
                if (*row.picture) i.Picture = embedded(row.picture);
                c = &i;
                break;
            }
            case design::Kind::Label: {
                auto& l = form_.create<rt::Label>(parent, row.name, row.index);
                l.Caption = row.caption;
                l.Font = row.font;
                l.ForeColor = row.color;
                l.Alignment = row.align;
                l.BorderStyle = row.border;
                c = &l;
                break;
            }
        }
        c->Left = row.left;
        c->Top = row.top;
        c->Width = row.width;
        c->Height = row.height;
        c->Visible = row.visible;
        c->Enabled = row.enabled;
        if (row.click) c->Click = [this, h = row.click] { (this->*h)(); };
        if (row.indexedClick) {
            c->Click = [this, h = row.indexedClick, i = row.index] { (this->*h)(i); };
        }
        auto bindMouse = [this](design::Mouse h) -> rt::MouseHandler {
            if (!h) return {};
            return [this, h](int b, int s, float x, float y) { (this->*h)(b, s, x, y); };
        };
        c->MouseDown = bindMouse(row.mouse.down);
        c->MouseMove = bindMouse(row.mouse.move);
        c->MouseUp = bindMouse(row.mouse.up);
    }
}

rt::ControlArray<rt::Image> frmKelvoru::array(const char* name, int count) const {
    rt::ControlArray<rt::Image> members;
    for (int i = 0; i < count; ++i) members.add(form_.get<rt::Image>(name, i));
    return members;
}

}  // namespace kelvoru
