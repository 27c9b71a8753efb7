/*
 * Holds the shared font state and joins home directory, kind directory and file name into one
 * path.
 */
#include "text/font_files.h"

#include <cstdio>

// -1 marks no open file, because 0 is a valid handle.
FontFiles fontFiles = {.stripFile = -1};

const char* fontDirectory(FontKind kind) { return kind == FONT_COLOUR ? "clrfont\\" : "monofont\\"; }

bool fontPath(FontKind kind, const char* name, char* out, int bytes) {
  const int n = std::snprintf(out, size_t(bytes), "%s%s%s", fontFiles.home, fontDirectory(kind), name);
  return n > 0 && n < bytes;
}
