/*
 * Keeps the pattern tile and decides when its memory is freed. brushPatternColours reads one tile
 * row and repeats it across the span. Between patternKeep and patternPutBack or patternLetGo,
 * heldTile marks the kept tile, so building or freeing a pattern drops the record but leaves that
 * memory to the requester.
 */
#include "paint/fill_pattern.h"

#include <cstddef>
#include <vector>

#include "page/page_document.h"
#include "paint/brush.h"
#include "paint/fill_type.h"
#include "paint/pixel_rows.h"
#include "paint/view_window.h"
#include "raster/raster_copy.h"

FillPattern fillPattern;

namespace {

// The first plane's segment of the tile a requester keeps (0: none): it outlives a pattern
// chosen meanwhile, for the requester's cancel.
uint16_t heldTile = 0;

std::vector<uint8_t> tileRow;

bool isHeld(const Raster& tile) { return heldTile != 0 && tile.planeBase[0] == heldTile; }

void freeUnlessHeld(Raster& tile) {
  if (isHeld(tile))
    rasterClear(tile);
  else
    rasterFree(&tile);
}

// C++ remainders take the sign of v, so pixels left of or above the origin need the correction: -1
// with n = 24 gives 23.
int wrapped(int v, int n) {
  const int m = v % n;
  return m < 0 ? m + n : m;
}

}  // namespace

bool brushPatternExists() { return rasterHasMemory(fillPattern.tile); }

void brushPatternFree() {
  freeUnlessHeld(fillPattern.tile);
  fillPattern = FillPattern{};
}

bool brushPatternBuild(bool shape) {
  brushPatternFree();
  Brush& b = brushes.custom;
  if (!customBrushExists()) return false;
  const int bw = b.image.bounds.w, bh = b.image.bounds.h;
  // Rounded up: a brush 10 pixels wide is copied 33 / 10 = 3 times, giving a tile 30 wide.
  const int copies = bw < kPatternMinWidth ? (kPatternMinWidth + bw - 1) / bw : 1;
  FillPattern& p = fillPattern;
  if (rasterAlloc(p.tile, b.image.planeCount, bw * copies, bh) != 0) return false;
  for (int k = 0; k < copies; ++k) rasterCopy(b.image, 0, 0, p.tile, k * bw, 0, bw, bh);
  p.originX = b.pickedAt.x;
  p.originY = b.pickedAt.y;
  p.shape = shape;
  p.transparentColour = b.transparentColour;
  return true;
}

void brushPatternColours(int from, int y, int n, uint8_t* out) {
  FillPattern& p = fillPattern;
  const int tw = p.tile.bounds.w;
  // The tiles line up with where the brush was picked up on the picture, whichever
  // window of a picture in the page file is loaded.
  const Point origin = windowFromPicture(Point{int16_t(p.originX), int16_t(p.originY)});
  tileRow.resize(size_t(tw));
  readPixels(p.tile, 0, wrapped(y - origin.y, p.tile.bounds.h), tw, tileRow.data());
  const uint8_t fg = uint8_t(picture.foregroundColour), bg = uint8_t(picture.backgroundColour);
  for (int i = 0; i < n; ++i) {
    const uint8_t c = tileRow[size_t(wrapped(from + i - origin.x, tw))];
    out[i] = p.shape ? (c != p.transparentColour ? fg : bg) : c;
  }
}

PatternKeep patternKeep() {
  heldTile = fillPattern.tile.planeBase[0];
  return PatternKeep{fillPattern, fillSettings.pattern};
}

void patternPutBack(const PatternKeep& kept) {
  // Must come before heldTile is cleared: isHeld would then answer false, and the kept tile would
  // be freed although the restored record goes on using it.
  if (!isHeld(fillPattern.tile)) rasterFree(&fillPattern.tile);
  heldTile = 0;
  fillPattern = kept.pattern;
  fillSettings.pattern = kept.number;
}

void patternLetGo(const PatternKeep& kept) {
  heldTile = 0;
  // The same segment means that the current pattern still uses the kept tile, or that neither has
  // one.
  if (kept.pattern.tile.planeBase[0] == fillPattern.tile.planeBase[0]) return;
  Raster tile = kept.pattern.tile;
  rasterFree(&tile);
}
