// Choosing the current font by family and menu size: System, the loaded font, or a file
// loaded in its place; failures fall back to System with their message.
#pragma once

#include "text/font_files.h"

// At every start-up: the program directory (ending in "\") and the System font's reader.
void fontsStart(const char* home);

// True when the family at menu size kMenuSizes[sizeIndex] is now current; false when
// System had to be used. Files are looked for only for sizes whose flag markSizes set.
bool selectFont(const char* family, int sizeIndex);
// Frees the loaded font's strip and closes a font file kept open; System becomes current
// if the loaded font was.
void releaseFont();
// The loaded font becomes current (it must be loaded).
void useLoadedFont();
