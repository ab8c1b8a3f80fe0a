#pragma once

#include <functional>

#include "raster.h"

namespace picgen {

struct Sample {
    Colour colour;
    bool covered = false;
};

// Called with continuous coordinates: pixel (col,row) spans [col,col+1) x [row,row+1).
using Shader = std::function<Sample(double x, double y)>;

// Averages factor x factor samples per pixel. A pixel is opaque when at least
// half its samples are covered; its colour is the mean of the covered samples
// only, so edge pixels keep the shape's colour instead of fading to black.
MaskedImage renderMasked(int width, int height, int factor, const Shader& shader);

// The same averaging with the covered share of the samples as each pixel's alpha,
// for pictures whose edges may fade out.
RgbaImage renderCovered(int width, int height, int factor, const Shader& shader);

// The same averaging for a picture without transparency.
ColourField renderOpaque(int width, int height, int factor,
                         const std::function<Colour(double x, double y)>& shader);

}  // namespace picgen
