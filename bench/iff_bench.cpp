// Reading and writing pictures in 256 colours through the program's file channel and a host
// drive: 1024 x 768 as PBM and as ILBM (in expanded memory, as such a page lives), and a
// 4000 x 4000 ILBM in the page, where it lives in the page file (16,000,000 bytes in one
// plane are over the rasters' limit): written from it and loaded into it whole.
#include "bench/picture_rig.h"

namespace {
constexpr int kSmallWidth = 1024;
constexpr int kSmallHeight = 768;
constexpr int kLargeSide = 4000;

using F = BenchFormat;
const BenchCase kCases[] = {
    {"benchWrite/pbm", kSmallWidth, kSmallHeight, F::Pbm, false, &PictureRig::write},
    {"benchWrite/ilbm", kSmallWidth, kSmallHeight, F::Ilbm, false, &PictureRig::write},
    {"benchRead/pbm", kSmallWidth, kSmallHeight, F::Pbm, false, &PictureRig::read},
    {"benchRead/ilbm", kSmallWidth, kSmallHeight, F::Ilbm, false, &PictureRig::read},
    {"benchWrite/ilbm4000_page", kLargeSide, kLargeSide, F::Ilbm, true, &PictureRig::write},
    {"benchRead/ilbm4000_page", kLargeSide, kLargeSide, F::Ilbm, true, &PictureRig::load},
};

const bool kRegistered = registerPictureBenches(kCases);
}  // namespace
