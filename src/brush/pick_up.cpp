#include "brush/pick_up.h"

#include <algorithm>
#include <cstring>

#include "brush/custom_brush.h"
#include "brush/outline_mask.h"
#include "brush/perspective.h"
#include "brush/pick_up_protect.h"
#include "display/palette_slots.h"
#include "input/commands_codes.h"
#include "input/input_events.h"
#include "input/tool_snap.h"
#include "input/tool_state.h"
#include "page/page_document.h"
#include "paint/brush_select.h"
#include "paint/ghost.h"
#include "paint/masked_blit.h"
#include "paint/magnifier.h"
#include "paint/mode_commands.h"
#include "paint/page_view.h"
#include "paint/paint_mode.h"
#include "paint/stamp.h"
#include "paint/surface.h"
#include "paint/symmetry.h"
#include "paint/view_window.h"
#include "platform/alert_messages.h"
#include "raster/raster_copy.h"
#include "raster/raster_draw.h"

namespace {

constexpr uint32_t kPickUpPlaneLimit = 65001;

enum : int { kOutlineFirst = 34, kOutlineContinuing = 35 };

// Where the handle of the last pick-up lies on the page: a right-button pick-up is stamped
// there to cut the pixels out.
Point handleOnPage;

// A pick-up with the right button stamps the brush where it was as an erase: a cut.
void cutOut() {
  if (toolState.button != BUTTON_RIGHT || !erasing()) return;
  if (toolHooks.beginPermanent) toolHooks.beginPermanent();
  stampAt(handleOnPage.x, handleOnPage.y);
  if (toolHooks.endPermanent) toolHooks.endPermanent();
}

BrushCode lastBuiltIn() { return brushes.requested == kCustomBrush ? brushes.lastSelector : brushes.requested; }

// A failed pick-up leaves no custom brush: the one-pixel brush in Single-Color, then the
// built-in brush asked for last.
void pickUpFailed(int code) {
  if (code == PICK_UP_TOO_LARGE) alertBrushTooLarge();
  if (code == PICK_UP_NO_MEMORY) alertMemoryOperation();
  customBrushRelease();
  selectBrush(0);
  setPaintMode(MODE_SINGLE_COLOR);
  if (toolState.currentTool == kOutlineContinuing) toolState.pendingNext = kOutlineFirst;
  requestBrush(lastBuiltIn());
}

Point pickUpHandle(const Rect& r) {
  const ToolState& t = toolState;
  if (brushes.handleCentred) {
    const Point centre = gridSnap(Point{int16_t(r.x + r.w / 2), int16_t(r.y + r.h / 2)});
    return Point{int16_t(centre.x - r.x), int16_t(centre.y - r.y)};
  }
  return Point{int16_t(std::max(0, t.releasePoint.x - t.anchor.x)),
               int16_t(std::max(0, t.releasePoint.y - t.anchor.y))};
}

// The ranges and palette in force travel with the brush ("fROm bRUSh" puts them back);
// symmetry would stamp the brush where it was not picked up.
void keepColours() {
  discardBase();
  paletteSlotSave(PALETTE_SLOT_BRUSH, picture.palette);
  std::memcpy(customBrush.ranges, paletteState.cycleRanges, sizeof customBrush.ranges);
  setSymmetry(false);
}

}  // namespace

int pickUp(Brush& brush, const Rect& screenRect, int hx, int hy) {
  const Rect clip{int16_t(surface.visible.x + surface.offsetX), int16_t(surface.visible.y + surface.offsetY),
                  surface.visible.w, surface.visible.h};
  Rect r;
  if (!rectIntersect(&r, screenRect, &clip)) return PICK_UP_EMPTY;
  if (uint32_t(rowBytes(r.w)) * uint32_t(r.h) >= kPickUpPlaneLimit) return PICK_UP_TOO_LARGE;
  if (rasterAlloc(brush.image, pixelLayout.planeCount, r.w, r.h) != 0) return PICK_UP_NO_MEMORY;
  brush.placeRect = brush.shownRect = r;
  brush.pickedAt = pictureFromWindow(Point{int16_t(r.x - surface.offsetX), int16_t(r.y - surface.offsetY)});
  rasterFill(brush.image, picture.backgroundColour);
  rasterCopy(surfaceRaster(), r.x, r.y, brush.image, 0, 0, r.w, r.h);
  brush.flags = 0;
  brush.colourless = false;
  brush.handleX = int16_t(hx);
  brush.handleY = int16_t(hy);
  brush.transparentColour = uint8_t(picture.backgroundColour);
  pickUpLeaveOut(brush.image, r, brush.transparentColour);
  if (rebuildBrushMask() != 0) {
    rasterFree(&brush.image);
    return PICK_UP_NO_MEMORY;
  }
  return PICK_UP_DONE;
}

int pickUpRectangle(const Rect& pageRect) {
  // The normal view shows more of the picture without the magnifier.
  if (pageView.magnifierActive && !rectContainsRect(surface.visible, pageRect)) magnifierOff();
  Brush& b = theCustomBrush();
  hideGhost(b);
  rasterFree(&customBrush.outlineMask);
  const Rect onScreen{int16_t(pageRect.x + surface.offsetX), int16_t(pageRect.y + surface.offsetY), pageRect.w,
                      pageRect.h};
  const int code = pickUp(b, onScreen, 0, 0);
  if (code != PICK_UP_DONE) {
    pickUpFailed(code);
    return code;
  }
  const Rect picked{int16_t(b.placeRect.x - surface.offsetX), int16_t(b.placeRect.y - surface.offsetY),
                    b.placeRect.w, b.placeRect.h};
  const Point handle = pickUpHandle(picked);
  b.handleX = handle.x;
  b.handleY = handle.y;
  handleOnPage = Point{int16_t(picked.x + handle.x), int16_t(picked.y + handle.y)};
  keepColours();
  return PICK_UP_DONE;
}

void finishPickUp(bool replace) {
  requestBrush(kCustomBrush);
  chooseStamp();
  toolState.pendingNext = TOOL_DOTTED_FREEHAND;
  perspSpacingFromBrush();
  commandPaintMode(replace ? uint16_t(CMD_MODE_PAINT + 2) : uint16_t(CMD_MODE_PAINT));
  cutOut();
}

void pickUpOutline(const Point* points, int n, bool replace) {
  if (n < 1) return;
  Rect box{points[0].x, points[0].y, 1, 1};
  for (int i = 1; i < n; ++i) rectUnion(&box, Rect{points[i].x, points[i].y, 1, 1});
  if (pickUpRectangle(box) != PICK_UP_DONE) return;
  Brush& b = theCustomBrush();
  // The outline clipped like the rectangle: its mask is laid over what was picked up.
  const int dx = b.placeRect.x - surface.offsetX - box.x, dy = b.placeRect.y - surface.offsetY - box.y;
  Raster& mask = customBrush.outlineMask;
  if (outlineMask(points, n, box, mask) != 0) {
    pickUpFailed(PICK_UP_NO_MEMORY);
    return;
  }
  MaskedBlit outside;
  outside.src = &mask;
  outside.sx = dx;
  outside.sy = dy;
  outside.dst = &b.image;
  outside.w = b.image.bounds.w;
  outside.h = b.image.bounds.h;
  outside.op = BLIT_COLOUR_CLEAR;
  outside.colour = b.transparentColour;
  maskedBlit(outside);
  if (rebuildBrushMask() != 0) {
    pickUpFailed(PICK_UP_NO_MEMORY);
    return;
  }
  finishPickUp(replace);
}
