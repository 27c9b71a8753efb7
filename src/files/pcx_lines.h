// The lines of a PCX file into a raster of the current pixel layout.
#pragma once

#include "files/pcx_header.h"
#include "files/pcx_rle.h"
#include "raster/raster.h"

// min(raster height, file height) lines through the buffered channel, which the caller
// has begun at the first line. Each line lands at the raster's left edge, cut to the
// narrower of picture and raster; colour indexes beyond the raster's depth keep their low
// bits, raster planes the file lacks are cleared. PCX_OK or PCX_NO_MEMORY.
int pcxReadLines(PcxRun& run, const PcxHeader& header, Raster& raster);
