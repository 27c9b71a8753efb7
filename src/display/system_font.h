// The System font: the interface font of all menus and requesters and the default text
// font. It is the 12-pixel "sYSTEm.M12" of the monofont directory when that file reads as
// a font, else the built-in 8 x 8 font.
#pragma once

#include "display/font_record.h"

inline constexpr char kSystemFontName[] = "System";
inline constexpr char kSystemFontFile[] = "monofont\\sYSTEm.M12";
inline constexpr int kBuiltInFontSize = 8;
inline constexpr int kSystemFileFontSize = 12;

// The font-file reader, filled in by the fonts room: reads a one-colour soft font into the
// record (strip in a DOS block of its own); 0 on success. Null: no file reads as a font.
struct SystemFontReader {
  int (*readMonoFont)(const char* path, Font& record) = nullptr;
  void (*releaseStrip)(Font& record) = nullptr;
};
extern SystemFontReader systemFontReader;

struct SystemFontState {
  Font system;              // the record
  const Font* current;      // the font text is measured and drawn with
  const FontSpacing* currentSpacing;  // null: advance = glyph width, no left offset
  bool large;               // nominal size above 8: the larger interface layout
  bool fromFile;            // the strip belongs to the reader
};
extern SystemFontState systemFontState;

// At start-up (tryFile) the file in the home directory's monofont directory first (home
// ends in a backslash); otherwise, or when it does not read, the built-in font in a
// 2048-byte DOS block, whose failure is fatal. System becomes current.
void loadSystemFont(bool tryFile, const char* homeDirectory);
// Frees the strip (shut-down, and before every new load).
void releaseSystemFont();
// The interface goes back to System after text work.
void useSystemFont();

inline const Font& systemFont() { return systemFontState.system; }
inline bool largeInterfaceFont() { return systemFontState.large; }
