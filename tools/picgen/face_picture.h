#pragma once

#include <array>

#include "mouth_shapes.h"
#include "pixel_rect.h"
#include "raster.h"
#include "supersample.h"

namespace picgen {

// One eye on the pixel grid of the picture it is drawn into.
struct EyeLayout {
    PixelRect outline;  // the whole eye, its frame included
    int frame = 1;      // the frame's thickness in pixels; 0 for none
    PixelRect pupil;
};

// Where the eyes of the face sit in a picture `size` pixels square. The ball and the
// mouth are smooth and scale with the picture; the eyes are laid on whole pixels.
struct FaceLayout {
    int size = 32;
    std::array<EyeLayout, 2> eyes;
};

// The eyes of the 32x32 faces.
FaceLayout faceLayout32();

// The face on the layout's pixel grid, in that grid's continuous coordinates.
Shader faceShader(Mouth mouth, const FaceLayout& layout);

// The 32x32 blue face; the four faces share everything but the mouth.
MaskedImage drawFace(Mouth mouth);

}  // namespace picgen
