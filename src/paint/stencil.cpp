/*
 * Keeps the stencil, a mask that protects page pixels, and the switch that puts it in force. A
 * stencil is allocated to the page's size, filled from the protected colours and then switched on;
 * it counts as active only while the switch is on and its size still matches the page. The switch,
 * its menu mark and the optional callback change together in setStencilOn, which stencilRelease
 * bypasses.
 */
#include "paint/stencil.h"

#include "input/commands_codes.h"
#include "input/menu_marks.h"
#include "page/page_document.h"
#include "page/spare_page.h"
#include "paint/surface.h"
#include "platform/alert_messages.h"
#include "raster/far_span.h"
#include "raster/pixel_layout.h"
#include "raster/raster_address.h"
#include "raster/raster_masks.h"

StencilState stencilState;
void (*stencilSwitchesShown)() = nullptr;

namespace {

constexpr uint32_t kMaxStencilBytes = 65504;

StencilState& st = stencilState;

void clearSpareSwitch() { sparePage.spareView.state[kSpareStencilByte] = 0; }

bool sizedLikePage(const Raster& r) {
  return rasterHasMemory(r) && r.bounds.w == picture.page.bounds.w && r.bounds.h == picture.page.bounds.h;
}

bool anyProtectedColour() {
  for (int c = 0; c < pixelLayout.colourCount; ++c) {
    if (colourSetHas(st.protectedColours, c)) return true;
  }
  return false;
}

// Every 16-bit word of the mask inverted, row by row.
void invertStencil() {
  Raster& s = st.stencil;
  selectPlane(s, 0);
  FarSpan span;
  for (int y = 0; y < s.bounds.h; ++y) {
    uint8_t* row = farSpanOpen(span, s.planeSeg[0], rowOffset(s, y), s.rowBytes);
    for (int i = 0; i < s.rowBytes; ++i) row[i] = uint8_t(~row[i]);
    farSpanWrite(span);
  }
}

}  // namespace

// Returns 0 when a stencil is possible; otherwise the user has been alerted and the result is 1.
int stencilAvailable() {
  if (picture.pageOnDisk) {
    alertDiskPictureStencil();
    return 1;
  }
  if (rasterFormBytes(picture.page) <= kMaxStencilBytes) return 0;
  const Rect& page = picture.page.bounds;
  const Rect& screen = picture.screenRect;
  // The same limit is explained in two ways: a page larger than the screen is blamed on its size,
  // other pages on the format.
  if (page.w > screen.w || page.h > screen.h) {
    alertStencilPageSize();
  } else {
    alertStencilFormat();
  }
  return 1;
}

// Success leaves the switch alone: the caller fills the mask first and then turns it on, as
// makeStencilFromColours does.
Raster* createStencil() {
  if (stencilAvailable() != 0) return nullptr;
  clearSpareSwitch();
  const Raster& page = picture.page;
  if (rasterAllocMask(st.stencil, 1, page.bounds.w, page.bounds.h) != 0) {
    alertMemoryStencil();
    setStencilOn(false);
    return nullptr;
  }
  return &st.stencil;
}

void makeStencilFromColours() {
  if (stencilAvailable() != 0) return;
  // With no colour protected the old stencil is discarded, not replaced by an empty one.
  if (!anyProtectedColour()) {
    discardStencil();
    return;
  }
  if (!createStencil()) return;
  commit(false);
  rasterMaskOfColours(picture.page, st.stencil, st.protectedColours);
  setStencilOn(true);
}

void discardStencil() {
  commit(false);
  rasterFree(&st.stencil);
  rasterClear(st.stencil);
  setStencilOn(false);
  clearSpareSwitch();
}

void reverseStencil() {
  if (!rasterHasMemory(st.stencil)) {
    alertNoStencil();
    return;
  }
  commit(false);
  invertStencil();
}

void setStencilOn(bool on) {
  st.stencilOn = on;
  setMark(on, CMD_STENCIL_ON);
  if (stencilSwitchesShown) stencilSwitchesShown();
}

// Switching on works only for a stencil of the page's size, and one of another size turns the
// switch off. With no stencil at all, offWithout decides between off and leaving the switch as it
// was.
void switchStencil(bool on, bool offWithout) {
  commit(false);
  if (!on) {
    setStencilOn(false);
    return;
  }
  if (sizedLikePage(st.stencil)) {
    setStencilOn(true);
  } else if (rasterHasMemory(st.stencil) || offWithout) {
    setStencilOn(false);
  }
}

// Flips the switch, not stencilActive: a misfitting stencil that is switched on goes off first.
void toggleStencil() { switchStencil(!st.stencilOn); }

Raster* stencilForSave() { return stencilActive() ? &st.stencil : nullptr; }

// A stencil left from a page of another size protects nothing (and is never read past).
bool stencilActive() { return st.stencilOn && sizedLikePage(st.stencil); }

// Ignores the switch, unlike stencilActive.
bool stencilFitsPage() { return sizedLikePage(st.stencil); }

// Unlike discardStencil, this neither commits nor updates the menu mark, the callback or the spare
// page's switch, but it also resets `pass`.
void stencilRelease() {
  rasterFree(&st.stencil);
  rasterClear(st.stencil);
  st.stencilOn = false;
  st.pass = false;
}
