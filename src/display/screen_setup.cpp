/*
 * Turns an internal format number into the global screenState and points the raster code at it.
 * screenSetup fetches the geometry, describes the raster, builds its row table and then sets up
 * banks, pixel layout, plot port and hooks. The raster must be described first, because the row
 * builders read its size and row width and installHooks reads its flags. The raster and the hooks
 * keep pointers into screenState's tables, so a new set-up changes what they see.
 */
#include "display/screen_setup.h"

#include <algorithm>
#include <iterator>

#include "display/adapter_state.h"
#include "display/bank_select.h"
#include "display/screen_geometry.h"
#include "display/screen_state.h"
#include "display/svga_cards.h"
#include "display/vga_pixel.h"
#include "raster/pixel_layout.h"
#include "raster/raster_address.h"

ScreenState screenState = {.format = -1};

namespace {

constexpr uint32_t kInterleaveBank = 8192;

// Row i lies in memory bank i % ways, at line i / ways of it. With 4 ways and 90 bytes a row, row
// 5 is at 8192 * 1 + 90 * 1 = 8282. With one way the bank is 0 throughout, which leaves plain i *
// rowBytes.
void buildInterleaved(ScreenState& s, int ways) {
  const Raster& r = s.screen;
  for (int i = 0; i < r.bounds.h; ++i) {
    s.screenRowTable[i] = uint16_t(kInterleaveBank * uint32_t(i % ways) + r.rowBytes * (i / ways));
  }
}

void buildLinear(ScreenState& s) { buildInterleaved(s, 1); }

// A row whose bank differs from the next row's, without the next row starting the new
// bank, runs over the boundary: it straddles, and its bank ends one row earlier.
void buildBanked(ScreenState& s) {
  const Raster& r = s.screen;
  // Needs 32 bits: 1024 x 768 bytes come to 786432. The upper half is the bank, here 0..11, and
  // the lower half the offset in it.
  uint32_t offset = 0;
  for (int i = 0; i < r.bounds.h; ++i, offset += r.rowBytes) {
    const uint8_t bank = uint8_t(offset >> 16);
    s.screenRowTable[i] = uint16_t(offset);
    s.screenBankOfRow[i] = bank;
    s.bankEndRow[bank] = uint16_t(i + 1);
    // Row 0 has no row before it, and a row at offset 0 of a bank shows that the previous one
    // ended exactly on the boundary.
    if (i == 0 || (offset & 0xFFFF) == 0) continue;
    const uint8_t previous = s.screenBankOfRow[i - 1];
    if (previous == bank) continue;
    // With 640 bytes a row, row 102 starts at 65280 in bank 0 and row 103 at 65920 in bank 1. Row
    // 102 gets the straddle mark and bankEndRow[0] goes back from 103 to 102.
    s.screenBankOfRow[i - 1] = uint8_t(previous | kBankStraddle);
    s.bankEndRow[previous] = uint16_t(s.bankEndRow[previous] - 1);
  }
}

void describeScreen(Raster& r, const ScreenGeometry& g, const uint16_t* rowTable) {
  r = Raster{};
  r.flags = g.flags;
  r.rowBytes = g.rowBytes;
  r.bounds = Rect{0, 0, int16_t(g.width), int16_t(g.height)};
  r.planeCount = int16_t(g.planes);
  r.rowTable = rowTable;
  // The planes share one segment, since ports or the latch choose between them, not the address.
  for (int p = 0; p < 4; ++p) r.planeSeg[p] = r.planeBase[p] = g.segment;
  r.rowsPerBlock = g.height;
}

// Sets the unused hooks to null as well, so nothing from an earlier format stays installed.
void installHooks(const ScreenState& s) {
  RasterAdapterHooks& h = rasterAdapterHooks;
  const bool banked = s.screen.flags & RF_BANKED;
  h.selectPlane = (s.screen.flags & RF_PLANE_PORTS)   ? selectPlanePorts
                  : (s.screen.flags & RF_PLANE_LATCH) ? selectPlaneLatch
                                                      : nullptr;
  h.bankSelect = banked ? bankSelect : nullptr;
  h.bankOfRow = banked ? s.screenBankOfRow : nullptr;
  h.bankEndRow = banked ? s.bankEndRow : nullptr;
  // Format 20 has four planes but is banked, and 23 has plane ports but one plane, so neither gets
  // vgaSetPixel.
  const bool planar = (s.screen.flags & RF_PLANE_PORTS) && s.screen.planeCount == 4;
  h.screenSetPixel = planar && !banked ? vgaSetPixel : nullptr;
}

}  // namespace

void screenSetup(int format) {
  ScreenState& s = screenState;
  const ScreenGeometry g = screenGeometry(format, svgaCard);
  describeScreen(s.screen, g, s.screenRowTable);
  // Only buildBanked writes these two tables; clearing them keeps a former banked format's values
  // out of an unbanked one.
  std::fill(std::begin(s.screenBankOfRow), std::end(s.screenBankOfRow), uint8_t(0));
  std::fill(std::begin(s.bankEndRow), std::end(s.bankEndRow), uint16_t(0));
  s.format = format;
  s.bitsPerPixel = screenBitsPerPixel(format, svgaCard);
  switch (screenRowLayout(format, g)) {
    case RowLayout::Linear: buildLinear(s); break;
    case RowLayout::Interleave2: buildInterleaved(s, 2); break;
    case RowLayout::Interleave4: buildInterleaved(s, 4); break;
    case RowLayout::Banked: buildBanked(s); break;
  }
  bankParams = bankParamsFor(hardwareFormat(format), g.rowBytes);
  adapterSelection.currentBank = kBankUnknown;
  pixelLayoutInit(s.bitsPerPixel, g.planes);
  // Has to follow pixelLayoutInit, which sets up the layout read here; 16 colours give the mask
  // 15.
  s.colourMask = uint16_t(pixelLayout.colourCount - 1);
  s.screenPlot = PlotTarget{&s.screen, 0, 0};
  plotTarget = &s.screenPlot;
  installHooks(s);
}
