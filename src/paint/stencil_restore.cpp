// Protected pixels put back after the fact: whatever painting did to the working surface,
// the stencil's pixels are copied again from the page, which holds them as committed.
#include "page/page_document.h"
#include "paint/fixed_background.h"
#include "paint/stencil.h"
#include "paint/surface.h"
#include "paint/symmetry.h"
#include "raster/pixel_layout.h"
#include "raster/raster_copy.h"

namespace {

// In the 8-bit layout eight pixels share a mask byte: the block starts on a whole byte,
// widened leftwards, or moved right when widening would leave the clip.
void wholeMaskBytes(Rect& r, const Rect& clip) {
  if (!pixelLayout.chunky256) return;
  const int wide = r.x & ~7;
  const int x = wide >= clip.x ? wide : (r.x + 7) & ~7;
  r.w = int16_t(r.x + r.w - x);
  r.x = int16_t(x);
}

}  // namespace

void restoreProtected(const Rect& pageRect) {
  if (!stencilActive()) return;
  Rect r;
  const Rect& clip = surface.visible;
  if (!rectIntersect(&r, pageRect, &clip)) return;
  wholeMaskBytes(r, clip);
  if (r.w <= 0) return;
  BackgroundState& bg = backgroundState;
  const bool masks = foregroundMasksActive();
  maskedSecondPair = MaskedSecondPair{masks ? &bg.committedForegroundMask : nullptr,
                                      masks ? &bg.foregroundMask : nullptr};
  rasterCopyMasked(picture.page, r.x, r.y, stencilState.stencil, surfaceRaster(), r.x + surface.offsetX,
                   r.y + surface.offsetY, r.w, r.h, masks);
  maskedSecondPair = MaskedSecondPair{};
}

bool stencilRestoresNotified() {
  StencilState& s = stencilState;
  const bool passed = s.pass;
  s.pass = true;
  if (!stencilActive()) return false;
  if (surface.permanent) return true;
  const bool turning = symmetry.symmetryOn && !symmetry.symmetryTile;
  return passed && !turning;
}
