// Smear and Shade with a brush.
#include "paint/mode_routines.h"

#include "paint/brush.h"
#include "paint/colour_range.h"
#include "paint/fixed_background.h"
#include "paint/masked_blit.h"
#include "paint/paint_mode.h"
#include "paint/surface.h"
#include "platform/alert_messages.h"
#include "raster/pixel_layout.h"
#include "raster/raster_copy.h"
#include "raster/scratch.h"

namespace {

constexpr int32_t kMaxPlanarShade = 32001;

// Over a fixed background Smear drags the foreground mask along with the pixels: the
// mask under the previous stamp.
Raster underMask;

// The previous stamp's pixels at the current place, where both places lie in the clip.
void dragAlong(const StampTarget& t, const Rect& current) {
  Brush& brush = t.brush;
  Rect before;
  if (!rasterHasMemory(brush.underImage) || !rectIntersect(&before, brush.shownRect, &t.clip)) return;
  before.x = int16_t(before.x + brush.placeRect.x - brush.shownRect.x);
  before.y = int16_t(before.y + brush.placeRect.y - brush.shownRect.y);
  Rect r;
  if (!rectIntersect(&r, before, &current)) return;
  MaskedBlit b = brushBlit(t, r);
  b.op = BLIT_COPY;
  b.src = &brush.underImage;
  maskedBlit(b);
  Raster* live = liveForegroundMask();
  if (!live || !rasterHasMemory(underMask)) return;
  b.src = &underMask;
  b.dst = live;
  maskedBlit(b);
}

// Over a fixed background Smear keeps two brush-sized copies of the mask beside the
// pixels: the brush image must fit in a quarter of the scratch segment.
bool smearFits(const Brush& brush) {
  const Raster& image = brush.image;
  const uint32_t bytes = uint32_t(image.rowBytes) * uint32_t(image.bounds.h) * uint32_t(image.planeCount);
  return !liveForegroundMask() || bytes <= scratch.bytes / 4;
}

// The live mask under the current stamp kept for the next one; false when memory is short.
bool keepMaskUnder(const StampTarget& t, const Rect& current, Raster& kept) {
  Raster* live = liveForegroundMask();
  if (!live) return true;
  const Rect& place = t.brush.placeRect;
  if (rasterAlloc(kept, 1, place.w, place.h) != 0) return false;
  rasterCopy(*live, current.x + t.offsetX, current.y + t.offsetY, kept, current.x - place.x, current.y - place.y,
             current.w, current.h);
  return true;
}

}  // namespace

bool modeAlertsQuiet = false;

// Only a stroke says why: the ghost and the previews are drawn again as soon as an alert
// closes, so an alert from them would come back for ever.
void abandonTooLarge(int mode) {
  brushes.stroke.abandoned = true;
  if (surface.permanent && !modeAlertsQuiet) alertBrushTooLargeForMode(mode);
}

void abandonNoMemory() {
  brushes.stroke.abandoned = true;
  alertMemoryOperation();
}

void smearStamp(const StampTarget& t) {
  Brush& brush = t.brush;
  const Rect& place = brush.placeRect;
  if (brushes.stroke.firstStamp && !smearFits(brush)) {
    abandonTooLarge(MODE_SMEAR);
    return;
  }
  Rect current;
  if (!rectIntersect(&current, place, &t.clip)) return;
  Raster saved;
  if (rasterAlloc(saved, pixelLayout.planeCount, place.w, place.h) != 0) {
    abandonNoMemory();
    return;
  }
  Raster mask;
  if (!keepMaskUnder(t, current, mask)) {
    rasterFree(&saved);
    abandonNoMemory();
    return;
  }
  rasterCopy(t.dst, current.x + t.offsetX, current.y + t.offsetY, saved, current.x - place.x, current.y - place.y,
             current.w, current.h);
  if (!brushes.stroke.firstStamp) dragAlong(t, current);
  rasterMove(saved, brush.underImage);
  rasterMove(mask, underMask);
  brush.shownRect = place;
}

void smearStop() {
  rasterFree(&underMask);
  rasterClear(underMask);
}

void shadeStamp(const StampTarget& t) {
  const Rect& place = t.brush.placeRect;
  if (pixelLayout.planeCount > 1 && int32_t(place.w) * place.h >= kMaxPlanarShade) {
    abandonTooLarge(MODE_SHADE);
    return;
  }
  Rect r;
  if (!rectIntersect(&r, place, &t.clip)) return;
  RangeTables tables;
  rangeTablesBuild(currentColourRange(), tables);
  MaskedBlit b = brushBlit(t, r);
  b.op = erasing() ? BLIT_DOWN : BLIT_UP;
  b.remap = erasing() ? tables.down : tables.up;
  // Over a fixed background only what was painted since is shaded.
  b.foregroundMask = liveForegroundMask();
  maskedBlit(b);
}
