#include "files/colour_remap.h"

#include "brush/custom_brush.h"
#include "brush/pixel_grid.h"
#include "display/palette_commands.h"
#include "display/palette_slots.h"
#include "input/commands_codes.h"
#include "page/page_document.h"
#include "page/page_window.h"
#include "paint/ghost.h"
#include "paint/surface.h"
#include "platform/alert_messages.h"
#include "raster/raster_masks.h"
#include "raster/raster_remap.h"

namespace {

struct IndexMap {
  uint8_t map[256];
  IndexMap() {
    for (int i = 0; i < 256; ++i) map[i] = uint8_t(i);
  }
};

// The background colour becomes the foreground colour (and, exchanging, the other way).
IndexMap backgroundMap(bool exchange) {
  IndexMap m;
  const int bg = picture.backgroundColour & 0xFF, fg = picture.foregroundColour & 0xFF;
  m.map[bg] = uint8_t(fg);
  if (exchange) m.map[fg] = uint8_t(bg);
  return m;
}

// Rows row .. row + rows - 1 of the page raster through the map.
void remapRows(int row, int rows, const uint8_t* map) {
  PixelGrid g;
  gridFromBlock(picture.page, Rect{0, int16_t(row), picture.page.bounds.w, int16_t(rows)}, g);
  for (uint8_t& c : g.px) c = map[c];
  gridToBlock(g, picture.page, 0, row);
}

// The page's pixels through the map, after the question; the view then shows them.
void remapPage(const IndexMap& m) {
  const BusyPointer busy;
  remapPicturePixels(m.map);
  redrawView();
  markChanged();
}

bool askedForPicture() {
  if (!askCannotUndo()) return false;
  commit(true);
  return true;
}

// The custom brush and its base copy through the map, their masks made again.
void remapBrush(const IndexMap& m, bool transparentToo) {
  Brush& b = theCustomBrush();
  hideGhost(b);
  rasterRemap(b.image, m.map);
  if (transparentToo) b.transparentColour = m.map[b.transparentColour];
  rebuildBrushMask();
  if (customBrush.transformKind == TRANSFORM_NONE) return;
  BrushBase& base = customBrush.base;
  rasterRemap(base.image, m.map);
  if (transparentToo) base.transparentColour = m.map[base.transparentColour];
  rebuildBaseMask();
}

bool forBrush(uint16_t code) { return code == CMD_EXCHANGE_BRUSH || code == CMD_REPLACE_BRUSH; }

void backgroundCommand(uint16_t code, bool exchange) {
  if (forBrush(code)) {
    if (requireCustomBrush()) remapBrush(backgroundMap(exchange), false);
    return;
  }
  if (askedForPicture()) remapPage(backgroundMap(exchange));
}

}  // namespace

void remapPicturePixels(const uint8_t* map) {
  if (!picture.pageOnDisk) {
    rasterRemap(picture.page, map);
    return;
  }
  // Through a window as wide as the picture, each row once: the last window may reach back
  // over rows already done.
  pageFileReshapeFullWidth();
  for (int y = 0; y < picture.pictureHeight;) {
    const int row = pageRowToWindowTop(y);
    const int rows = picture.pageWindow.h - row;
    remapRows(row, rows, map);
    picture.windowDirty = 1;
    y += rows;
  }
  pageFileRestoreShape();
}

void nearestColourMap(const PaletteEntry* from, const PaletteEntry* to, uint8_t* map) {
  const int count = pixelLayout.colourCount;
  for (int i = 0; i < 256; ++i) map[i] = uint8_t(i < count ? nearestEntry(from[i], to, count) : i);
}

void commandExchangeColours(uint16_t code) { backgroundCommand(code, true); }
void commandReplaceBackground(uint16_t code) { backgroundCommand(code, false); }

void commandRemapPicture(uint16_t) {
  PaletteEntry before[PALETTE_SIZE];
  if (paletteSlotLoad(PALETTE_SLOT_UNDO, before) != 0) return;
  if (!askedForPicture()) return;
  IndexMap m;
  nearestColourMap(before, picture.palette, m.map);
  remapPage(m);
  // The palette the picture was made with is now the current one: again, nothing moves.
  paletteRemember();
}

void commandRemapBrush(uint16_t) {
  if (!customBrushExists()) {
    alertNeedCustomBrush();
    return;
  }
  PaletteEntry own[PALETTE_SIZE];
  if (paletteSlotLoad(PALETTE_SLOT_BRUSH, own) != 0) return;
  IndexMap m;
  nearestColourMap(own, picture.palette, m.map);
  remapBrush(m, true);
  paletteSlotSave(PALETTE_SLOT_BRUSH, picture.palette);
}
