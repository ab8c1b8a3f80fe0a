// The face that changes its expression every four seconds.
#include "window/face.h"

#include "runtime/convert.h"
#include "window/frmKelvoru.h"

namespace kelvoru {

int FaceIndex(double x) {
    const std::int32_t a = rt::CIntHalfEven(x);
    if (a <= 100) return 0;
    if (a <= 200) return 1;
    if (a <= 300) return 2;
    return 3;
}

void frmKelvoru::Timer1_Timer() {
    const double r = rng_.Rnd();
    imgGeneral.Picture = imgG(FaceIndex(r * 400)).Picture;
}

}  // namespace kelvoru
