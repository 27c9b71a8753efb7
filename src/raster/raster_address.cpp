/*
 * Turns a row and pixel column into a segment and offset, first making the memory behind them
 * reachable. rowOffset maps the row's block, selects its bank and then forms the offset; the other
 * address functions build on it. The current block is state kept in the Raster, so planeSeg fits
 * only the block mapped last.
 */
#include "raster/raster_address.h"

#include <algorithm>

RasterAdapterHooks rasterAdapterHooks;

namespace {

void selectRowBank(const Raster& r, int y) {
  const RasterAdapterHooks& h = rasterAdapterHooks;
  if ((r.flags & RF_BANKED) && h.bankSelect && h.bankOfRow) h.bankSelect(h.bankOfRow[y]);
}

// The page and its alias see the same frame window: each takes the block the other mapped.
void publishBlock(const Raster& r) {
  const RasterAdapterHooks& h = rasterAdapterHooks;
  Raster* other = &r == h.page ? h.pageAlias : &r == h.pageAlias ? h.page : nullptr;
  if (!other || other->planeBase[0] != r.planeBase[0]) return;
  other->blockIndex = r.blockIndex;
  other->blockFirstRow = r.blockFirstRow;
}

}  // namespace

void selectPlane(const Raster& r, int p) {
  if ((r.flags & (RF_PLANE_PORTS | RF_PLANE_LATCH)) && rasterAdapterHooks.selectPlane)
    rasterAdapterHooks.selectPlane(r, p);
}

// With rowsPerBlock 100, row 250 gives block 2, blockFirstRow 200 and answer 50. Unchained rasters
// have one block, so y comes back unchanged.
int mapRow(Raster& r, int y) {
  if (!(r.flags & RF_CHAINED)) return y;
  const int rows = r.rowsPerBlock;
  const int i = y / rows;
  if (i == r.blockIndex) return y - r.blockFirstRow;
  const int previous = r.blockIndex;
  r.blockIndex = int16_t(i);
  r.blockFirstRow = uint16_t(y - y % rows);
  if (r.flags & RF_EMS) {
    if (rasterPlacement.emsMapBlock) rasterPlacement.emsMapBlock(r, i);
    publishBlock(r);
    return y % rows;
  }
  // Going down the chain continues from the current block; going up starts over.
  const bool forward = previous >= 0 && previous < i;
  for (int p = 0; p < r.planeCount; ++p) {
    uint16_t seg = forward ? r.planeSeg[p] : r.planeBase[p];
    for (int k = forward ? previous : 0; k < i; ++k) seg = chainNext(seg);
    r.planeSeg[p] = seg;
  }
  return y % rows;
}

uint16_t rowOffset(Raster& r, int y) {
  const int row = mapRow(r, y);
  selectRowBank(r, y);
  // rowTable is indexed by the screen row y, while block memory counts from the row inside the
  // block.
  return uint16_t(r.dataOffset + (r.rowTable ? r.rowTable[y] : uint32_t(row) * r.rowBytes));
}

uint16_t pixelOffset(Raster& r, int x, int y) { return uint16_t(rowOffset(r, y) + wordIndex(x) * 2); }

FarPtr rowAddress(Raster& r, int y, int p) {
  // The offset comes first because mapping the row may change planeSeg.
  const uint16_t off = rowOffset(r, y);
  return FarPtr{r.planeSeg[p], off};
}

FarPtr pageAliasRowAddress(Raster& r, int y, int p) {
  const RasterAdapterHooks& h = rasterAdapterHooks;
  if (&r == h.pageAlias && h.pageAliasRow) y = h.pageAliasRow(y);
  return rowAddress(r, y, p);
}

int rowsLeftInBlock(Raster& r, int y) {
  const int toEnd = r.bounds.h - y;
  if (r.flags & RF_CHAINED) return std::min(r.rowsPerBlock - y % r.rowsPerBlock, toEnd);
  const RasterAdapterHooks& h = rasterAdapterHooks;
  if ((r.flags & RF_BANKED) && h.bankOfRow && h.bankEndRow) {
    const uint8_t bank = h.bankOfRow[y];
    // A row that straddles two banks is handled alone, since no following row shares its bank
    // setting.
    return bank & 0x80 ? 1 : h.bankEndRow[bank] - y;
  }
  return toEnd;
}
