/*
 * Loads a multi-colour font: the fixed-size head is read and checked, the strip after it goes into
 * a block or stays in the file, and then spacing and colours are copied out. The caller's record,
 * spacing and colours are written only after the earlier steps have worked, so a failed load
 * leaves them as they were. On success either stripSeg is set and the file is closed, or stripSeg
 * is 0 and keptFile holds the open handle, which the caller must close.
 */
#include "text/colour_font.h"

#include <algorithm>
#include <cstring>

#include "platform/dos.h"

namespace {

constexpr int kColourChars = 129;  // locations and spacing entries in the file
constexpr uint32_t kRecordAt = 4;
constexpr uint32_t kLocationsAt = 38;
constexpr uint32_t kSpacingAt = 296;
constexpr uint32_t kColoursAt = 554;
constexpr int kFirstFontEntry = 224;  // font colour v is palette entry 224 + v
constexpr int kInstalledColours = 7;

uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
uint32_t le32(const uint8_t* p) { return uint32_t(le16(p)) | uint32_t(le16(p + 2)) << 16; }

void readRecord(const uint8_t* head, Font& f) {
  const uint8_t* r = head + kRecordAt;
  f = Font{};
  std::memcpy(f.name, r, kFontNameBytes);
  f.name[kFontNameBytes - 1] = 0;
  f.nominalSize = le16(r + 18);
  f.rowBytes = le16(r + 20);
  f.height = le16(r + 22);
  f.baseline = le16(r + 24);
  f.bitsPerPixel = r[32];
  for (int c = 0; c < kFontLocations; ++c) {
    // Indexes above 128 repeat the file's last location, so the characters there span no columns.
    f.location[c] = le16(head + kLocationsAt + 2 * std::min(c, kColourChars - 1));
  }
}

// Glyph columns must lie inside the strip, in order: drawing trusts them.
bool plausible(const Font& f) {
  if (f.bitsPerPixel != 4) return false;
  for (int c = 0; c + 1 < kFontLocations; ++c) {
    if (f.location[c + 1] < f.location[c]) return false;
  }
  // Two pixels share a byte: rows of 100 bytes hold 200 columns, so the last location may be at
  // most 200.
  return f.location[kFontLocations - 1] <= uint32_t(f.rowBytes) * 2;
}

void readSpacing(const uint8_t* head, FontSpacing* spacing) {
  for (int c = 0; c < kFontLocations; ++c) {
    const uint8_t* s = head + kSpacingAt + 2 * c;
    spacing[c] = c < kColourChars ? FontSpacing{s[0], s[1]} : FontSpacing{0, 0};
  }
}

// The strip into a block of its own when one can be had; 0 leaves it in the file.
int readStrip(int handle, Font& f) {
  const uint32_t bytes = uint32_t(f.rowBytes) * f.height;
  if (bytes > kFontBufferBytes) return FONT_OK;
  // An empty strip still asks for one byte, so that stripSeg can be set and the file need not stay
  // open.
  const uint16_t seg = dosAlloc(bytes ? bytes : 1);
  if (seg == 0) return FONT_OK;
  // No seek is needed: the head was read in full and ends where the strip begins.
  if (dosReadFar(handle, FarPtr{seg, 0}, uint16_t(bytes)) != int32_t(bytes)) {
    dosFree(seg);
    return FONT_NOT_READ;
  }
  f.stripSeg = seg;
  return FONT_OK;
}

}  // namespace

int loadColourFont(const char* path, Font& record, FontSpacing* spacing, uint32_t* colours,
                   int& keptFile) {
  keptFile = -1;
  const int handle = dosOpen(path, DOS_READ);
  if (lastCriticalError() != 0 || handle < 0) return FONT_NOT_READ;
  static uint8_t head[kColourStripOffset];
  const bool whole = dosRead(handle, head, sizeof head) == int32_t(sizeof head);
  const bool ours = whole && head[0] == 'C' && head[1] == 'F' && le16(head + 2) == 1;
  Font f;
  if (ours) readRecord(head, f);
  int result = !ours ? FONT_NOT_READ : plausible(f) ? readStrip(handle, f) : FONT_BAD_CONTENTS;
  if (lastCriticalError() != 0) result = FONT_NOT_READ;
  if (result != FONT_OK || f.stripSeg != 0) {
    dosClose(handle);
  } else {
    keptFile = handle;
  }
  if (result != FONT_OK) return result;
  readSpacing(head, spacing);
  for (int i = 1; i <= kInstalledColours; ++i) {
    // Colour 1 is read at byte 558 and becomes entry 225.
    colours[kFirstFontEntry + i] = le32(head + kColoursAt + 4 * i);
  }
  record = f;
  return FONT_OK;
}
