/*
 * Reads the window's controls, without changing them, into lines of text and a grid of cell words.
 * The visibility of GameName and Clos decides whether the about texts, nothing or the game is
 * told. ScreenReading adds memory: it compares the cells' tags with those of its previous call, so
 * each instance should follow one window.
 */
#include "window/screen_text.h"

#include "rules/modKelvoru.h"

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

std::vector<std::vector<std::string>> boardText(const frmKelvoru& w) {
    if (w.GameName.Visible || w.Clos.Visible) return {};
    std::vector<std::vector<std::string>> rows(3);
    // Cells run row by row: cell 5 goes to row 5 / 3 = 1, as its third entry.
    for (int i = 0; i < 9; ++i) {
        const std::string& tag = w.Img(i).Tag;
        rows[static_cast<std::size_t>(i / 3)].push_back(tag == CellCode::Computer ? "крестик"
                                                        : tag == CellCode::Player ? "нолик"
                                                                                  : "пусто");
    }
    return rows;
}

std::string cellPlace(int i) {
    static const char* const places[] = {
        "вверху слева", "вверху посередине", "вверху справа",
        "слева посередине", "в центре", "справа посередине",
        "внизу слева", "внизу посередине", "внизу справа"};
    // The index is not checked, so callers must keep it within 0 to 8.
    return places[i];
}

std::vector<std::string> ScreenReading::lines(const frmKelvoru& w) {
    std::vector<std::string> lines = screenText(w);
    std::optional<int> crossed;
    bool changed = false;
    for (int i = 0; i < 9; ++i) {
        const std::string& tag = w.Img(i).Tag;
        if (tag == board_[static_cast<std::size_t>(i)]) continue;
        changed = true;
        if (tag == CellCode::Computer) crossed = i;
        board_[static_cast<std::size_t>(i)] = tag;
    }
    // A change without a new cross, such as a cleared board, drops the old move, while an
    // unchanged board keeps it. If a nought in cell 0 and a cross in cell 4 both arrived since the
    // last call, 4 is kept.
    if (changed) computerMove_ = crossed;
    // Covered by the about screen, the board is not told of, nor its last move after.
    if (boardText(w).empty()) computerMove_.reset();
    if (computerMove_) lines.push_back("Компьютер поставил крестик " + cellPlace(*computerMove_));
    return lines;
}

}  // namespace kelvoru
