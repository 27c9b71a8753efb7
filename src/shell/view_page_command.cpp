/*
 * Shows the whole picture: viewPage commits, reshapes the page file's window, describes the
 * picture in a WholePageSource and hands it to showWholePage. The pointer, key, redraw and window
 * services are supplied as hooks, so viewPageInstall has to run before the first view.
 */
#include "shell/view_page_command.h"

#include "display/show_whole_page.h"
#include "input/input_events.h"
#include "input/main_screen.h"
#include "input/toolbox_actions.h"
#include "page/page_document.h"
#include "page/page_window.h"
#include "paint/page_view.h"
#include "paint/surface.h"

namespace {

bool waitClickOrKeyAt(int* x, int* y) {
  int16_t px, py;
  waitClickOrKey(px, py);
  *x = px;
  *y = py;
  // A negative x means there is no position to use.
  return px >= 0;
}

void busy(bool on) { setPointerShapeIndex(on ? POINTER_BUSY : POINTER_ARROW); }

// A picture in the page file is walked through a window as wide as itself.
int coverRow(int pictureRow) {
  pageRowToWindowTop(pictureRow);
  // Read after the move, so the answer is where the window really starts, not the row asked for.
  return picture.pageWindow.y;
}

}  // namespace

void viewPage(uint16_t) {
  const PictureDocument& p = picture;
  commit(false);
  // The source below is filled from pageWindow.h, so the reshaping has to come first.
  pageFileReshapeFullWidth();
  WholePageSource source{&picture.page,  p.pictureWidth,      p.pictureHeight,
                         p.requestedWidth, p.usableWidth,     p.pageWindow.h,
                         p.pageOnDisk != 0, p.backgroundColour,
                         mainScreen.menuBarShown && !pageView.magnifierActive};
  showWholePage(source);
}

void viewPageInstall() {
  WholePageHooks& h = wholePageHooks;
  h.busy = busy;
  h.abortPressed = spacePressed;
  h.waitClickOrKey = waitClickOrKeyAt;
  h.rebuild = mainScreenRedraw;
  h.windowCover = coverRow;
  h.windowRestore = pageFileRestoreShape;
  h.centreOn = centreOn;
  toolboxHooks.viewWholePage = [] { viewPage(0); };
}
