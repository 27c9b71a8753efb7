// One-colour fonts: HP PCL bitmap soft-font files, read whole (up to 65500 bytes) and
// scanned twice for their escape sequences; the glyphs go into a strip of their own.
#pragma once

#include <cstddef>
#include <cstdint>

#include "text/font_files.h"

// The file into the record and its spacing table (257 entries); the strip is a DOS block
// the caller frees with dosFree (record.stripSeg). A FontLoadResult.
int loadSoftFont(const char* path, Font& record, FontSpacing* spacing);

// The same from bytes already in memory (truncated: the file went on past them).
int readSoftFont(const uint8_t* data, size_t size, bool truncated, Font& record,
                 FontSpacing* spacing);
