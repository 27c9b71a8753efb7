/*
 * Switches the current font between System, the font already loaded and a file from disk.
 * selectFont first tries what is in memory and releases the loaded font only when a file is about
 * to be read, since there is one record for file fonts. System becomes current before that, so
 * systemFontState does not point at a record being replaced, and a failed load leaves System in
 * use. fontsStart must have set the home directory, and markSizes the flags for the same family,
 * before a file can be chosen.
 */
#include "text/font_select.h"

#include <cstdio>
#include <cstring>

#include "display/palette_commands.h"
#include "display/system_font.h"
#include "page/page_document.h"
#include "platform/alert_messages.h"
#include "platform/dos.h"
#include "raster/pixel_layout.h"
#include "text/colour_font.h"
#include "text/font_catalogue.h"
#include "text/soft_font.h"

namespace {

constexpr int kFirstFontColour = 224;

bool isFont(const Font& f, const char* family, uint16_t size) {
  return f.nominalSize == size && std::strcmp(f.name, family) == 0;
}

int readSystemFile(const char* path, Font& record) {
  static FontSpacing unused[kFontLocations];
  const int result = loadSoftFont(path, record, unused);
  // A font that lost its highest characters still serves as the System font, so this counts as
  // plain success.
  return result == FONT_DROPPED ? FONT_OK : result;
}

void freeStrip(Font& record) { dosFree(record.stripSeg); }

// The font's colours 1-7 join the palette; its first colour draws.
void installColours(const uint32_t* colours) {
  static PaletteEntry palette[PALETTE_SIZE];
  // The whole palette is copied first, so that entries outside 225-231 go back to paletteApply
  // unchanged.
  std::memcpy(palette, picture.palette, sizeof palette);
  for (int i = 1; i <= 7; ++i) palette[kFirstFontColour + i] = colours[kFirstFontColour + i];
  paletteApply(palette);
  picture.foregroundColour = kFirstFontColour;
}

int loadFile(const char* path) {
  FontFiles& ff = fontFiles;
  if (ff.kind == FONT_MONO) return loadSoftFont(path, ff.loaded, ff.spacing);
  // The font's colours go into entries 225-231, which exist only in a 256-colour format.
  if (pixelLayout.colourCount != 256) return FONT_NOT_READ;
  static uint32_t colours[PALETTE_SIZE];
  const int result = loadColourFont(path, ff.loaded, ff.spacing, colours, ff.stripFile);
  if (result == FONT_OK) installColours(colours);
  return result;
}

void showFailure(int result, const char* family, int size) {
  switch (result) {
    case FONT_NO_MEMORY: return alertMemoryLoadFont();
    case FONT_TOO_WIDE: return alertFontTooWide();
    case FONT_BAD_CONTENTS: return alertFontBadContents();
    default: return alertFontNotLoaded(family, size);
  }
}

}  // namespace

void fontsStart(const char* home) {
  std::snprintf(fontFiles.home, sizeof fontFiles.home, "%s", home);
  systemFontReader.readMonoFont = readSystemFile;
  systemFontReader.releaseStrip = freeStrip;
}

void useLoadedFont() {
  systemFontState.current = &fontFiles.loaded;
  systemFontState.currentSpacing = fontFiles.spacing;
}

void releaseFont() {
  FontFiles& ff = fontFiles;
  // The current font must move off the loaded record before its strip is freed and the record
  // cleared.
  if (systemFontState.current == &ff.loaded) useSystemFont();
  if (!ff.loadedValid) return;
  dosFree(ff.loaded.stripSeg);
  if (ff.stripFile >= 0) dosClose(ff.stripFile);
  ff.stripFile = -1;
  ff.loaded = Font{};
  ff.loadedValid = false;
}

bool selectFont(const char* family, int sizeIndex) {
  const uint16_t size = kMenuSizes[sizeIndex];
  const Font* current = systemFontState.current;
  if (current && isFont(*current, family, size)) return true;
  if (std::strcmp(family, kSystemFontName) == 0 && systemFont().nominalSize == size) {
    useSystemFont();
    return true;
  }
  if (fontFiles.loadedValid && isFont(fontFiles.loaded, family, size)) {
    useLoadedFont();
    return true;
  }
  useSystemFont();
  // With the flag clear, no file is sought and no message appears. The loaded font stays in memory
  // and can be chosen again without a read.
  if (!fontCatalogue.sizeFlags[sizeIndex]) return false;
  releaseFont();
  char name[kFamilyNameBytes + 8];
  char path[kFontHomeBytes + 32];
  // Family Helv at size index 1 gives Helv.m12 for the one-colour kind and Helv.c12 for the
  // multi-colour kind.
  std::snprintf(name, sizeof name, "%s.%c%d", family, fontFiles.kind == FONT_COLOUR ? 'c' : 'm', size);
  const int result = fontPath(fontFiles.kind, name, path, int(sizeof path)) ? loadFile(path) : FONT_NOT_READ;
  if (result != FONT_OK && result != FONT_DROPPED) {
    showFailure(result, family, size);
    return false;
  }
  FontFiles& ff = fontFiles;
  // The record takes the family and size that were asked for, whatever the file says, so that
  // isFont recognises the font at the next choice.
  std::snprintf(ff.loaded.name, sizeof ff.loaded.name, "%s", family);
  ff.loaded.nominalSize = size;
  ff.loadedValid = true;
  useLoadedFont();
  if (result == FONT_DROPPED) alertFontCharactersDropped();
  return true;
}
