// Pictures and brushes in PCX files: a 128-byte header, run-length encoded lines and, for
// 256 colours, a palette at the end. They are read into and written from rasters of the
// current pixel layout through the same descriptor and header check as IFF files.
#pragma once

#include <cstdint>

#include "display/palette.h"
#include "files/image_file.h"

// Results of the reader and the writer.
enum : int {
  PCX_OK = 0,
  PCX_FAILED = 1,      // reading: not a usable PCX file, a failed read or an abandoned
                       // header check; writing: a failed write
  PCX_NO_MEMORY = 2,   // no DOS memory for the line buffers
  PCX_OLD_FORMAT = 3,  // an 8-bit file without the palette at its end (already told)
};

// Header, palette and (with a header check that accepts, into info's raster) the lines.
// Without a header check only the header and the palette are read. paletteOut may be
// null. The first byte of the file is the maker's mark.
int readPcxFile(int file, ImageFileInfo& info, PaletteEntry* paletteOut,
                ImageHeaderCheck headerCheck);
// Header, lines and, in 256 colours, the palette, from info's raster and width; the
// resolution fields take info's page size (the screen's, as the save commands fill it).
// PCX files have no thumbnail: withThumbnail is ignored.
int writePcxFile(int file, ImageFileInfo& info, const PaletteEntry* palette, bool withThumbnail);
