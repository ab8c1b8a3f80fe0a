// Nine loose cell controls and the rules over them, with boards written as "120/120/000".
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "rules/modKelvoru.h"
#include "runtime/control_array.h"

class BoardFixture : public ::testing::Test {
protected:
    BoardFixture() {
        rules.InitGame();
        rng.Randomize(12345);
    }
    // Writes nine codes row by row from cell 0; '/' separates rows for reading.
    void setBoard(const std::string& board) {
        int i = 0;
        for (char c : board) {
            if (c == '/') continue;
            Img(i).Tag = std::string(1, c);
            Img(i).Picture = c == '0' ? rt::Picture() : c == '1' ? cross : ball;
            ++i;
        }
        ASSERT_EQ(i, 9) << board;
    }

    static constexpr unsigned char Bytes[1] = {0};
    rt::Picture cross{"cross", Bytes};
    rt::Picture ball{"ball", Bytes};
    rt::ControlArray<rt::Image> Img{"Img", 9};
    rt::Random rng;
    kelvoru::modKelvoru rules{Img, rng, [] { return 43210.25f; }};
};
