#include "display/glyph8.h"

#include <array>

#include "display/adapter_state.h"
#include "fonts/cp437.h"
#include "platform/machine_link.h"
#include "raster/pixel_layout.h"
#include "raster/raster_address.h"
#include "raster/raster_draw.h"
#include "raster/raster_remap.h"
#include "raster/raster_rows.h"

namespace {

constexpr int kGlyphBytes = 8;

// The interface's own glyphs in place of the code page's (ink as set bits): the two
// halves of an ellipsis, which menus put after items that open a requester, the mark of a
// directory in file lists (also the menus' sign of sub-items), and the menus' marks: a
// check item on (30) and off (31, nothing), a radio item chosen (10) and not (11).
struct OwnGlyph {
  uint8_t code;
  uint8_t rows[kGlyphBytes];
};
constexpr OwnGlyph kOwnGlyphs[] = {
    {0x0E, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x84, 0x00}},
    {0x0F, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00}},
    {0x0C, {0x00, 0x70, 0xFE, 0x82, 0x82, 0x82, 0xFE, 0x00}},
    {0x1E, {0x00, 0x03, 0x06, 0x0C, 0xD8, 0x70, 0x20, 0x00}},
    {0x1F, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {0x0A, {0x00, 0x38, 0x7C, 0x7C, 0x7C, 0x38, 0x00, 0x00}},
    {0x0B, {0x00, 0x38, 0x44, 0x44, 0x44, 0x38, 0x00, 0x00}},
};

// The code page's glyphs draw ink as set bits; this font keeps the ink clear.
std::array<uint8_t, 256 * kGlyphBytes> invertedFont() {
  std::array<uint8_t, 256 * kGlyphBytes> font{};
  for (size_t i = 0; i < font.size(); ++i) font[i] = uint8_t(~kCp437Font8x8[i]);
  for (const OwnGlyph& g : kOwnGlyphs) {
    for (int k = 0; k < kGlyphBytes; ++k) font[g.code * kGlyphBytes + k] = uint8_t(~g.rows[k]);
  }
  return font;
}

const std::array<uint8_t, 256 * kGlyphBytes>& font8() {
  static const std::array<uint8_t, 256 * kGlyphBytes> font = invertedFont();
  return font;
}

// One glyph row widened to the pixel width: every bit doubled until it fills a pixel.
int widenRow(uint8_t row, uint8_t* out) {
  out[0] = row;
  int bytes = 1;
  for (int bits = 1; bits < pixelLayout.bitsPerPixel; bits *= 2, bytes *= 2) {
    uint8_t wide[8];
    expandBitsToPairs(out, wide, bytes);
    for (int i = 0; i < 2 * bytes; ++i) out[i] = wide[i];
  }
  return bytes;
}

void writeBytes(FarPtr at, const uint8_t* bytes, int count) {
  for (int i = 0; i < count; ++i) pokeByte(at.seg, uint16_t(at.off + i), bytes[i]);
}

}  // namespace

const uint8_t* glyph8Rows(uint8_t ch) { return font8().data() + ch * kGlyphBytes; }

void drawGlyph8(uint8_t ch, int x, int y, bool ghosted) {
  if (!plotTarget || !plotTarget->raster) return;
  Raster& r = *plotTarget->raster;
  PointerExclusion exclusion(r, x, y, kGlyphBytes, kGlyphBytes);
  const uint16_t column = uint16_t(x >> pixelLayout.log2PixelsPerByte);
  // EGA/VGA and Amstrad planes all take the same byte at once through the map mask or
  // the write mask.
  const bool allPlanesAtOnce = r.flags & (RF_PLANE_PORTS | RF_PLANE_LATCH);
  const PlaneSelection kept = adapterSelection.planeSelection;
  if (allPlanesAtOnce) planeSelectionWrite(PlaneSelection{0x0F, kept.readMap});
  const uint8_t* rows = glyph8Rows(ch);
  for (int k = 0; k < kGlyphBytes; ++k) {
    uint8_t row = rows[k];
    if (ghosted) row = uint8_t(row | (k % 2 ? 0x55 : 0xAA));
    uint8_t wide[8];
    const int bytes = widenRow(row, wide);
    for (int p = 0; p < (allPlanesAtOnce ? 1 : r.planeCount); ++p) {
      if (!allPlanesAtOnce) selectPlane(r, p);
      FarPtr at = rowAddress(r, y + k, p);
      at.off = uint16_t(at.off + column);
      writeBytes(at, wide, bytes);
    }
  }
  if (allPlanesAtOnce) planeSelectionWrite(kept);
}
