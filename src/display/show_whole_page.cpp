/*
 * Draws the picture over the whole screen, waits for a click or a key and then has the view
 * rebuilt. showWholePage copies a picture that is in memory and fits as it is; otherwise
 * showReduced draws it at the step from wholePageStep. Both draw on screenState.screen, and the
 * step in the result turns the clicked point back into picture coordinates. Work outside the
 * drawing goes through wholePageHooks, each entry tested before its call.
 */
#include "display/show_whole_page.h"

#include <algorithm>

#include "display/screen_state.h"
#include "platform/alert_messages.h"
#include "platform/bios.h"
#include "raster/raster_copy.h"
#include "raster/raster_draw.h"

WholePageHooks wholePageHooks;

namespace {

int ceilDiv(int a, int b) { return (a + b - 1) / b; }

// A picture on disk goes the reduced way even when it is small, because the page raster may hold
// only a window of it.
bool fitsScreen(const WholePageSource& s, const Raster& screen) {
  return !s.onDisk && s.pictureWidth <= screen.bounds.w && s.pictureHeight <= screen.bounds.h;
}

// The picture as it is, the rest of the screen in the background colour.
void showUnscaled(const WholePageSource& s, Raster& screen) {
  const int w = std::min<int>(s.usableWidth, screen.bounds.w);
  const int h = std::min<int>(s.pictureHeight, screen.bounds.h);
  rasterCopy(*s.page, 0, 0, screen, 0, 0, w, h);
  const uint16_t* background = colourPattern[s.backgroundColour];
  for (int y = 0; y < screen.bounds.h; ++y) {
    // Rows beside the picture are filled from its right edge, rows below it from column 0. The
    // span's last column is inclusive, so a picture as wide as the screen must skip the fill.
    const int from = y < h ? w : 0;
    if (from < screen.bounds.w) spanFill(screen, from, screen.bounds.w - 1, y, background);
  }
}

// Top-down in pieces the disk window can hold; false when the user aborted.
bool showReduced(const WholePageSource& s, Raster& screen, int step) {
  const WholePageHooks& h = wholePageHooks;
  rasterStipple(screen, true);
  const int columns = s.requestedWidth / step;
  // Counted in screen rows: a window of 100 rows at step 3 gives 33, which use 99 picture rows.
  // The minimum of 1 keeps firstRow moving; with 0 the loop would not end.
  int rowsPerPiece = std::max(1, s.windowHeight / step);
  int firstRow = 0;
  int screenRow = 0;
  bool aborted = false;
  // Fewer than step rows left over at the bottom are not drawn: 1000 rows at step 3 give 333
  // screen rows and leave one.
  while (s.pictureHeight - firstRow >= step) {
    if (h.abortPressed && h.abortPressed()) {
      aborted = true;
      break;
    }
    rowsPerPiece = std::min(rowsPerPiece, (s.pictureHeight - firstRow) / step);
    const int windowTop = h.windowCover ? h.windowCover(firstRow) : 0;
    // The window's top is taken off because the page raster counts rows from there, not from the
    // top of the picture.
    rasterCopyReduced(*s.page, screen, columns, firstRow - windowTop, screenRow, rowsPerPiece,
                      step);
    firstRow += rowsPerPiece * step;
    screenRow += rowsPerPiece;
  }
  if (h.windowRestore) h.windowRestore();
  return !aborted;
}

bool waitForTarget(int* x, int* y) {
  if (wholePageHooks.waitClickOrKey) return wholePageHooks.waitClickOrKey(x, y);
  kbdRead();
  return false;
}

}  // namespace

// Rounds both ratios up so that the whole picture fits: 1300 x 500 on 640 x 480 gives 3 and 2,
// hence step 3. The screen sizes must not be zero.
int wholePageStep(int pictureWidth, int pictureHeight, int screenWidth, int screenHeight) {
  return std::max({1, ceilDiv(pictureWidth, screenWidth), ceilDiv(pictureHeight, screenHeight)});
}

WholePageResult showWholePage(const WholePageSource& s) {
  const WholePageHooks& h = wholePageHooks;
  Raster& screen = screenState.screen;
  WholePageResult result;
  if (fitsScreen(s, screen)) {
    if (s.wholeScreenIsView) {
      alertPageVisible();
      return result;
    }
    showUnscaled(s, screen);
  } else {
    result.step = wholePageStep(s.pictureWidth, s.pictureHeight, screen.bounds.w, screen.bounds.h);
    if (h.busy) h.busy(true);
    result.aborted = !showReduced(s, screen, result.step);
    if (h.busy) h.busy(false);
  }
  result.shown = true;
  int x = 0;
  int y = 0;
  // An abort skips the wait and counts as a target at 0, 0, since x and y are still zero.
  result.hasTarget = result.aborted || waitForTarget(&x, &y);
  result.targetX = x * result.step;
  result.targetY = y * result.step;
  if (h.rebuild) h.rebuild();
  if (result.hasTarget && h.centreOn) h.centreOn(result.targetX, result.targetY);
  return result;
}
