/*
 * A pixel rectangle that also accepts continuous coordinates: columns 9 to 13 cover x from 9 up
 * to, not including, 14.
 */
#pragma once

namespace picgen {

// Inclusive pixel columns and rows.
struct PixelRect {
    // The last column and row count, so a default rectangle is one pixel, not empty.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool contains(double x, double y) const {
        return x >= left && x < right + 1 && y >= top && y < bottom + 1;
    }
    double width() const { return right + 1 - left; }
    double height() const { return bottom + 1 - top; }
};

}  // namespace picgen
