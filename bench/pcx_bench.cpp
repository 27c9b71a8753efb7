// Reading and writing PCX pictures through the program's file channel and a host drive:
// 640 x 480 in 16 colours (four planes of one bit, as format k keeps it), 1024 x 768 in 256
// colours (in expanded memory, as such a page lives), and 4000 x 4000 in 256 colours in
// the page, where it lives in the page file: written from it and loaded into it whole.
#include "bench/picture_rig.h"

namespace {
constexpr int kSideLarge = 4000;

using F = BenchFormat;
using R = PictureRig;
const BenchCase kCases[] = {
    {"benchWrite/pcx640x480_16", 640, 480, F::Pcx, false, &R::write, 1, 4},
    {"benchRead/pcx640x480_16", 640, 480, F::Pcx, false, &R::read, 1, 4},
    {"benchWrite/pcx1024x768_256", 1024, 768, F::Pcx, false, &R::write},
    {"benchRead/pcx1024x768_256", 1024, 768, F::Pcx, false, &R::read},
    {"benchWrite/pcx4000_page", kSideLarge, kSideLarge, F::Pcx, true, &R::write},
    {"benchRead/pcx4000_page", kSideLarge, kSideLarge, F::Pcx, true, &R::load},
};

const bool kRegistered = registerPictureBenches(kCases);
}  // namespace
