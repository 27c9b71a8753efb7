#include "paint/stencil_commands.h"

#include "page/spare_page.h"
#include "paint/fixed_background.h"
#include "paint/line_routines.h"
#include "paint/stamp.h"
#include "paint/stencil.h"
#include "paint/surface.h"
#include "platform/alert_messages.h"
#include "raster/raster.h"

namespace {

void switchesChanged() {
  chooseLineRoutine();
  chooseStamp();
  if (stencilSwitchesShown) stencilSwitchesShown();
}

}  // namespace

// Every stencil and background command makes what the screen shows permanent first: an
// alert or a redraw on the way must not lose it.
void commandLockForeground(uint16_t) {
  commit(false);
  lockForeground();
}

void commandReverseStencil(uint16_t) {
  commit(false);
  reverseStencil();
}

void commandDiscardStencil(uint16_t) {
  commit(false);
  if (!rasterHasMemory(stencilState.stencil)) {
    alertNoStencil();
    return;
  }
  discardStencil();
}

void commandFixBackground(uint16_t) {
  commit(false);
  fixBackground();
}

void commandFreeBackground(uint16_t) {
  commit(false);
  freeBackground();
}

bool stencilOnMarked(uint16_t) { return stencilState.stencilOn; }

void stencilSwitchesGet(uint8_t* state) {
  state[kSpareStencilByte] = stencilState.stencilOn;
  state[kSpareBackgroundByte] = backgroundState.backgroundFixed;
}

void stencilSwitchesSet(const uint8_t* state) {
  switchStencil(state[kSpareStencilByte] != 0, true);
  // The one snapshot belongs to whichever page fixed it.
  backgroundState.backgroundFixed = state[kSpareBackgroundByte] && rasterHasMemory(backgroundState.backgroundRaster);
  switchesChanged();
}

void stencilPageDeleted() {
  const uint8_t* gone = sparePage.spareView.state;
  if (gone[kSpareBackgroundByte]) backgroundRelease();
  if (!stencilState.stencilOn) stencilRelease();
  switchesChanged();
}
