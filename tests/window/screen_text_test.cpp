// The window as text for a screen reader: it follows the game's own labels through a
// match and the about screen.
#include "window/screen_text.h"

#include "window_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class ScreenTextTest : public WindowFixture {
public:
    Lines text() const { return kelvoru::screenText(w); }
};

TEST_F(ScreenTextTest, TheNamesScoresAndStatusFollowAMatch) {
    EXPECT_EQ(text(), (Lines{"Вы: 0", "Комп: 0", "Ваш ход"}));
    clickCell(4);
    EXPECT_EQ(text(), (Lines{"Вы: 0", "Комп: 0", "Ход компьютера"}));
    playOut();
    const Lines ended = text();
    ASSERT_EQ(ended.size(), 3u);
    EXPECT_EQ(ended[0], "Вы: " + w.lbl1.Caption);
    EXPECT_EQ(ended[1], "Комп: " + w.lbl2.Caption);
    EXPECT_EQ(ended[2], w.lblStatus.Caption);
    EXPECT_NE(ended, (Lines{"Вы: 0", "Комп: 0", w.lblStatus.Caption}))
        << "a won or drawn game shows in the text: " << ended[2];
}

TEST_F(ScreenTextTest, TheAboutScreenIsReadOnlyWhileItShowsAndNothingDuringTheFlights) {
    click(w.Label1);
    runFor(15);
    EXPECT_EQ(text(), Lines{}) << "in the flight out";
    runFor(2000);
    EXPECT_EQ(text(), (Lines{"Kelvoru", "От", "OLM SOFTWARE",
                             "Следите за обновлениями, новыми версиями и новыми программами",
                             kelvoru::frmKelvoru::MakerAddress, "Назад"}));
    click(w.Back);
    EXPECT_EQ(text(), Lines{}) << "in the flight home";
    runFor(2000);
    EXPECT_EQ(text(), (Lines{"Вы: 0", "Комп: 0", "Ваш ход"}));
}

}  // namespace
