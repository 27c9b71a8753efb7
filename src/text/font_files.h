// The font files of the program directory and the loaded font: the one file font that is
// in memory at a time, beside the System font of display/system_font.h.
#pragma once

#include <cstdint>

#include "display/font_record.h"

inline constexpr int kMenuSizeCount = 9;
inline constexpr uint16_t kMenuSizes[kMenuSizeCount] = {8, 12, 18, 24, 36, 48, 56, 72, 96};
inline constexpr uint32_t kFontBufferBytes = 65500;
inline constexpr int kFontHomeBytes = 80;

enum FontKind : uint8_t { FONT_MONO = 0, FONT_COLOUR = 1 };

// What a load answers; FONT_DROPPED is a success whose font lost its highest characters.
enum FontLoadResult : int {
  FONT_OK = 0,
  FONT_NO_MEMORY,
  FONT_TOO_WIDE,
  FONT_BAD_CONTENTS,
  FONT_NOT_READ,
  FONT_DROPPED,
};

struct FontFiles {
  char home[kFontHomeBytes];            // the program directory, ending in "\"
  FontKind kind;                        // chosen in the font requester; kept for the run
  Font loaded;                          // the loaded record
  FontSpacing spacing[kFontLocations];  // its spacing table
  bool loadedValid;
  int stripFile;                        // the file a strip kept on disk is read from; -1
};
extern FontFiles fontFiles;

// "monofont\" or "clrfont\" below the program directory, for the kind.
const char* fontDirectory(FontKind kind);
// home + directory + name into out (at most `bytes`); false when it does not fit.
bool fontPath(FontKind kind, const char* name, char* out, int bytes);
