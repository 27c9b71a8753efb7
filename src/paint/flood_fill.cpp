#include "paint/flood_fill.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "input/input_events.h"
#include "input/tool_state.h"
#include "input/tool_table.h"
#include "page/page_document.h"
#include "paint/fill_type.h"
#include "paint/fixed_background.h"
#include "paint/gradient.h"
#include "paint/masked_blit.h"
#include "paint/paint_mode.h"
#include "paint/pixel_rows.h"
#include "paint/shaped_fill.h"
#include "paint/span_fill.h"
#include "paint/surface.h"
#include "paint/symmetry.h"
#include "paint/tool_feedback.h"
#include "platform/alert_messages.h"
#include "platform/bios.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"
#include "raster/raster_rows.h"

namespace {

// Every so many queue entries a pointer hidden by the fill shows for a moment.
constexpr int kPointerFlashEntries = 80;
constexpr int kPointerFlashHundredths = 6;

// The fill under way.
struct Flood {
  uint16_t target = 0;  // the colour being filled over
  bool paint = true;
  Rect painted;         // of every painted span
  std::optional<PointerExclusion> pointerOff;  // over the clip while the fill paints
  int entries = 0;
  // Mask mode: a bit per pixel of the clip, set where the fill may not go.
  std::vector<uint8_t> mask;
  int maskX = 0;
  int maskY = 0;
  int stride = 0;
};
Flood flood;

long pageMaskBytes() { return long((picture.pageRect.w + 7) / 8) * picture.pageRect.h; }

bool directFillable(int x, int y) {
  return getPixel(surfaceRaster(), x + surface.offsetX, y + surface.offsetY) == flood.target;
}

uint8_t& maskByte(int x, int y) {
  const int i = x - flood.maskX;
  return flood.mask[size_t((y - flood.maskY) * flood.stride + (i >> 3))];
}

bool maskFillable(int x, int y) { return !(maskByte(x, y) & (0x80 >> ((x - flood.maskX) & 7))); }

void maskSet(int x1, int x2, int y) {
  for (int x = x1; x <= x2; ++x) maskByte(x, y) = uint8_t(maskByte(x, y) | (0x80 >> ((x - flood.maskX) & 7)));
}

void record(int x1, int x2, int y) {
  Rect span;
  rectSet(&span, x1, y, x2 - x1 + 1, 1);
  if (rectNonEmpty(&flood.painted))
    rectUnion(&flood.painted, span);
  else
    flood.painted = span;
  if (flood.paint || spanMeasure) fillSpan(x1, x2, y);
}

void directPaint(int x1, int x2, int y) { record(x1, x2, y); }

void maskPaint(int x1, int x2, int y) {
  maskSet(x1, x2, y);
  record(x1, x2, y);
}

// Over a fixed background a fill started on an unpainted pixel covers the connected
// unpainted area whatever its colours; one started on a painted pixel stays on painted ones.
void backgroundRegions(const Rect& clip, int x, int y) {
  Raster& painted = backgroundState.foregroundMask;
  std::vector<uint8_t> bits(size_t(bitBytes(clip.w) + 1));
  if (!maskRowBits(painted, x + surface.offsetX, y + surface.offsetY, 1, bits.data(), false)) return;
  const bool onPainted = bitSet(bits.data(), 0);
  for (int row = clip.y; row < clip.y + clip.h; ++row) {
    if (!maskRowBits(painted, clip.x + surface.offsetX, row + surface.offsetY, clip.w, bits.data(), false)) return;
    for (int i = 0; i < clip.w; ++i) {
      const bool p = bitSet(bits.data(), i);
      uint8_t& byte = maskByte(clip.x + i, row);
      const uint8_t bit = uint8_t(0x80 >> (i & 7));
      if (!onPainted) byte = uint8_t(p ? byte | bit : byte & ~bit);
      if (onPainted && !p) byte = uint8_t(byte | bit);
    }
  }
}

// The clip's pixels that are not the target colour (with fill to background: that are).
void buildMask(const Rect& clip, bool inverted) {
  flood.maskX = clip.x;
  flood.maskY = clip.y;
  flood.stride = (clip.w + 7) / 8;
  flood.mask.assign(size_t(flood.stride) * size_t(clip.h), 0);
  std::vector<uint8_t> row(size_t(clip.w));
  for (int y = clip.y; y < clip.y + clip.h; ++y) {
    readPixels(surfaceRaster(), clip.x + surface.offsetX, y + surface.offsetY, clip.w, row.data());
    for (int i = 0; i < clip.w; ++i) {
      if ((row[size_t(i)] == flood.target) == inverted) maskSet(clip.x + i, clip.x + i, y);
    }
  }
}

void hidePointer() {
  const Rect& clip = surface.visible;
  flood.pointerOff.emplace(surfaceRaster(), clip.x + surface.offsetX, clip.y + surface.offsetY, clip.w, clip.h);
}

// The pointer kept off the fill shows for a moment, so that the user sees the program at
// work; then the fill goes on.
void flashPointer() {
  if (pointerDrawn()) return;  // not kept off: nothing to show
  flood.pointerOff.reset();
  if (pointerDrawn()) waitHundredths(kPointerFlashHundredths);
  hidePointer();
}

bool abortOrFlash() {
  if (++flood.entries % kPointerFlashEntries == 0) flashPointer();
  return spacePressed();
}

// Filled pixels stop matching by themselves only when they take a colour other than the
// target: a solid fill without effects on a single-plane page.
bool directMode(bool paint) {
  return paint && pixelLayout.planeCount == 1 && fillKind() == FILL_SOLID && !fillSettings.toBackground &&
         !foregroundMasksActive() && !(effectsInForce() & (FX_COLORIZE | FX_TRANSLUCENT));
}

FloodResult run(int x, int y, bool paint) {
  const Rect& clip = surface.visible;
  bool inverted = false;
  {
    PointerExclusion off(surfaceRaster(), clip.x + surface.offsetX, clip.y + surface.offsetY, clip.w, clip.h);
    flood.target = getPixel(surfaceRaster(), x + surface.offsetX, y + surface.offsetY);
  }
  if (fillSettings.toBackground && flood.target != picture.backgroundColour) {
    flood.target = picture.backgroundColour;
    inverted = true;
  }
  if (paint && fillKind() == FILL_SOLID && flood.target == plotColour() && !inverted && !foregroundMasksActive()) {
    return FLOOD_DONE;
  }
  const bool direct = directMode(paint) && !inverted;
  if (!direct && pageMaskBytes() > kFloodMaskLimit) {
    alertFillToolUnavailable();
    return FLOOD_DONE;
  }
  hidePointer();
  if (!direct) buildMask(clip, inverted);
  if (!direct && foregroundMasksActive()) backgroundRegions(clip, x, y);
  flood.paint = paint;
  flood.entries = 0;
  const FloodTarget t{clip, direct ? directFillable : maskFillable, direct ? directPaint : maskPaint, abortOrFlash};
  const FloodResult result = floodRegion(t, x, y);
  flood.pointerOff.reset();
  return result;
}

}  // namespace

bool fillAvailable() { return pixelLayout.planeCount == 1 || pageMaskBytes() <= kFloodMaskLimit; }

FloodResult floodFill(int x, int y, bool paint) {
  rectClear(&flood.painted);
  if (!rectContainsPoint(surface.visible, x, y)) return FLOOD_DONE;
  const bool antiAlias = paintModes.antiAlias;
  paintModes.antiAlias = false;  // the fill has no sub-pixel edges
  const FloodResult result = run(x, y, paint);
  paintModes.antiAlias = antiAlias;
  flood.mask.clear();
  flood.mask.shrink_to_fit();
  if (paint && rectNonEmpty(&flood.painted)) damageNotify(flood.painted);
  // A stopped fill keeps what it painted: it goes into the page (and the undo backup), so
  // that the alert's closing, which shows the page again, leaves it on the screen.
  if (paint && result != FLOOD_DONE) commit(false);
  if (result == FLOOD_OVERFLOW) alertAreaTooComplex();
  return result;
}

const Rect& floodArea() { return flood.painted; }

namespace {

bool stopped = false;

// The kinds that spread over the region's bounding box measure it with a fill first.
bool measured(int kind) { return kind == FILL_BRUSH_WRAP || kind == FILL_VERTICAL || kind == FILL_HORIZONTAL; }

void fillAtRelease() {
  if (stopped) return;
  const Point p = toolState.releasePoint;
  Rect frame = surface.visible;
  if (measured(fillKind())) {
    if (floodFill(p.x, p.y, false) != FLOOD_DONE) return;
    frame = flood.painted;
  }
  fillSetup(frame);
  stopped = floodFill(p.x, p.y, true) != FLOOD_DONE;
}

void release() {
  if (directionNeeded()) {
    shapedFloodFill(toolState.releasePoint);
    return;
  }
  stopped = false;
  // The fill moves the release point to every turned place itself: drawPermanently would
  // turn the tool points once more around each of them.
  drawPermanentlyOnce([] { replicateToolPoints(4, fillAtRelease); });
}

void setup(int) { toolState.slots.release = release; }

}  // namespace

void floodFillInstall() { toolSetupInstall(TOOL_FILL, setup); }
