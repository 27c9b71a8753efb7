// The spare page's file: plane 0 of the whole spare (its rows in order), then plane 1, and
// so on; no header. Written and read through the scratch segment. The results are 0 on
// success and 1 on failure; no message is shown here.
#pragma once

#include "raster/raster.h"

// Creates the file on the drive (0 = A:) for a raster shaped like `like`, filled with a
// colour; on failure nothing is left behind.
int spareFileCreate(int drive, const Raster& like, int colour);
// Raster r's pixels into the file from its start.
int spareFileWrite(Raster& r);
// The raster's pixels and the file's change places in one pass.
int spareFileExchange(Raster& r);
// Closes and deletes the file, if there is one.
void spareFileDelete();
