/*
 * Loads the interface font into systemFontState, from a file through systemFontReader or from the
 * glyph8 table into a DOS block. loadSystemFont releases the old font, tries the file if asked,
 * falls back to the built-in one and makes the result current. The fromFile flag records who owns
 * the strip, and releaseSystemFont depends on it to choose between the reader and dosFree.
 */
#include "display/system_font.h"

#include <cstdio>
#include <cstring>

#include "display/glyph8.h"
#include "platform/dos.h"
#include "platform/fatal_exit.h"
#include "platform/machine_link.h"

SystemFontReader systemFontReader;
SystemFontState systemFontState;

namespace {

constexpr int kBuiltInRowBytes = 256;  // 2048 pixels: glyph c at column 8c
constexpr int kBuiltInRows = 8;

void setName(Font& f) {
  std::memset(f.name, 0, sizeof f.name);
  std::strcpy(f.name, kSystemFontName);
}

// The table keeps ink as clear bits; the strip keeps it as set bits.
void buildBuiltIn(Font& f) {
  const uint16_t seg = dosAlloc(kBuiltInRowBytes * kBuiltInRows);
  if (seg == 0) fatalExit(kFatalNoMemory);
  for (int c = 0; c < 256; ++c) {
    const uint8_t* rows = glyph8Rows(uint8_t(c));
    for (int r = 0; r < kBuiltInRows; ++r) {
      // The strip holds row 0 of all 256 glyphs, then row 1 and so on: row 2 of glyph 65 is byte 2
      // * 256 + 65 = 577.
      pokeByte(seg, uint16_t(r * kBuiltInRowBytes + c), uint8_t(~rows[r]));
    }
  }
  f = Font{};
  setName(f);
  f.nominalSize = kBuiltInFontSize;
  f.rowBytes = kBuiltInRowBytes;
  f.height = kBuiltInRows;
  f.baseline = kBuiltInRows - 2;
  f.stripSeg = seg;
  f.bitsPerPixel = 1;
  for (int c = 0; c < kFontLocations; ++c) f.location[c] = uint16_t(8 * c);
}

// A present file that the reader cannot take leaves the built-in font.
bool readFileFont(const char* homeDirectory, Font& f) {
  char path[128];
  const int n = std::snprintf(path, sizeof path, "%s%s", homeDirectory, kSystemFontFile);
  // A length of 128 or more means the path was cut short, so it is refused instead of opening some
  // other name.
  if (n <= 0 || n >= int(sizeof path) || !dosFileOpens(path)) return false;
  if (!systemFontReader.readMonoFont) return false;
  // Read into a local record, so a failed read leaves f as it was.
  Font read{};
  if (systemFontReader.readMonoFont(path, read) != 0) return false;
  f = read;
  setName(f);
  f.nominalSize = kSystemFileFontSize;
  return true;
}

}  // namespace

void releaseSystemFont() {
  SystemFontState& s = systemFontState;
  if (s.fromFile && systemFontReader.releaseStrip) {
    systemFontReader.releaseStrip(s.system);
  } else if (!s.fromFile) {
    dosFree(s.system.stripSeg);
  }
  // Clears current along with the record, so text can't be drawn until useSystemFont has run
  // again.
  s = SystemFontState{};
}

void useSystemFont() {
  systemFontState.current = &systemFontState.system;
  systemFontState.currentSpacing = nullptr;
}

void loadSystemFont(bool tryFile, const char* homeDirectory) {
  releaseSystemFont();
  SystemFontState& s = systemFontState;
  s.fromFile = tryFile && homeDirectory && readFileFont(homeDirectory, s.system);
  if (!s.fromFile) buildBuiltIn(s.system);
  useSystemFont();
  // The file font's size 12 turns the larger layout on; the built-in 8 leaves it off.
  s.large = s.system.nominalSize > kBuiltInFontSize;
}
