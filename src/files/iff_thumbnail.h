// The TINY thumbnail: a reduced copy of the picture, sampled every 2^k pixels and rows.
#pragma once

#include "files/bitmap_header.h"
#include "files/iff_group.h"
#include "raster/raster.h"

// The reduction k for a w x h picture; w and h become the thumbnail's size. Pictures of at
// most 80 x 100 are not reduced.
int thumbnailShift(int& w, int& h);

// The TINY chunk of a picture with this header, rows encoded like its BODY.
IffResult writeThumbnail(IffGroup& form, const BitmapHeader& header, Raster& raster, bool chunky);
