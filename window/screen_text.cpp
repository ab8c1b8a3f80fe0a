#include "window/screen_text.h"

namespace kelvoru {

std::vector<std::string> screenText(const frmKelvoru& w) {
    if (w.GameName.Visible) {
        std::vector<std::string> lines;
        for (const rt::Label* l : {&w.GameName, &w.From, &w.Olm, &w.Tex, &w.Url, &w.Back}) {
            lines.push_back(l->Caption);
        }
        return lines;
    }
    // Clos covers the play area from the flight out until the flight home has ended.
    if (w.Clos.Visible) return {};
    return {w.lblNPiop.Caption + ": " + w.lbl1.Caption, w.lblNComp.Caption + ": " + w.lbl2.Caption,
            w.lblStatus.Caption};
}

}  // namespace kelvoru
