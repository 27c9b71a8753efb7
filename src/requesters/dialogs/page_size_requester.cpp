#include "requesters/dialogs/page_size_requester.h"

#include <algorithm>
#include <cstdio>

#include "brush/custom_brush.h"
#include "input/input_events.h"
#include "input/main_screen.h"
#include "input/measuring_units.h"
#include "input/menu_bar.h"
#include "page/page_document.h"
#include "page/spare_page.h"
#include "paint/brush_select.h"
#include "paint/fixed_background.h"
#include "paint/stencil.h"
#include "paint/surface.h"
#include "platform/alert_messages.h"
#include "platform/fatal_exit.h"
#include "print/print_settings.h"
#include "raster/memory_primitives.h"
#include "requesters/dialogs/page_size_printed.h"
#include "requesters/dialogs/printer_requester.h"
#include "requesters/requester.h"

namespace {

// Gadgets count from the last one defined.
enum : int {
  kOk = 1, kCancel = 2, kHeightField = 3, kWidthField = 5, kCustom = 7, kPrinterResolution = 8,
  kFullPage = 10, kScreenSize = 12,
};

constexpr uint8_t kGroup = 1;
constexpr uint8_t kFieldLength = 5;
constexpr uint8_t kDefinition[] = {
    GK_RADIO, kGroup, GK_NEW_COLUMN, GK_LABEL, GK_NEW_ROW,
    GK_RADIO, kGroup, GK_NEW_COLUMN, GK_LABEL, GK_NEW_ROW,
    GK_RADIO, kGroup, GK_NEW_ROW,
    GK_RADIO, kGroup, GK_NEW_ROW,
    GK_LABEL, GK_NEW_COLUMN, GK_TEXT, kFieldLength, GK_NEW_COLUMN,
    GK_LABEL, GK_NEW_COLUMN, GK_TEXT, kFieldLength, GK_NEW_ROW,
    GK_BUTTON | GA_LEFT, 0, GK_NEW_COLUMN,
    GK_BUTTON | GA_RIGHT, 1, kDefinitionEnd,
};

using Size = PageSizeChoice;

// The texts rewritten each time the requester is built; the full-page label only when
// the command starts.
struct Texts {
  char screen[26] = "sCREEn sIZe (???? x ??\?)";
  char fullPage[26] = "fULl pAGe (????? x ????\?)";
  char width[kFieldLength + 1] = {};
  char height[kFieldLength + 1] = {};
  bool sheetKnown = false;
  PrintedSheet sheet{};
};

// Sizes are at most 8000 when shown; the clamp keeps any value within the field.
void writeNumber(char* field, int value) {
  std::snprintf(field, kFieldLength + 1, "%d", std::clamp(value, 0, 99999));
}

void showSize(Size s, bool select) {
  char text[kFieldLength + 1];
  writeNumber(text, s.w);
  gadgetSetText(kWidthField, text, select);
  writeNumber(text, s.h);
  gadgetSetText(kHeightField, text, select);
}

Size screenSize() { return Size{picture.screenRect.w, picture.screenRect.h}; }

// The size a choice stands for; false when it stands for none (a printed page whose
// printer's capabilities could not be had).
bool candidate(int choice, const Texts& t, Size* s) {
  switch (choice) {
    case kScreenSize: *s = screenSize(); return true;
    case kCustom: *s = Size{pageSizeFieldValue(t.width), pageSizeFieldValue(t.height)}; return true;
    case kFullPage:
      if (t.sheetKnown) *s = fullPageAtScreen(t.sheet, screenPixelsPerInch, picture.screenRect.w);
      return t.sheetKnown;
    default:
      if (t.sheetKnown) *s = fullPageAtPrinter(t.sheet);
      return t.sheetKnown;
  }
}

// A size above the limit is brought to it, with the alert, and written back.
void limit(Size* s) {
  if (s->w <= kMaxPageSide && s->h <= kMaxPageSide) return;
  alertPictureTooLarge();
  s->w = std::min(s->w, kMaxPageSide);
  s->h = std::min(s->h, kMaxPageSide);
  showSize(*s, false);
}

enum class Ok { Unchanged, Resize, Stay };

Ok confirm(Size* s) {
  const PictureDocument& p = picture;
  if (s->w < 1) s->w = p.requestedWidth;
  if (s->h < 1) s->h = p.pictureHeight;
  if (s->w == p.requestedWidth && s->h == p.pictureHeight) return Ok::Unchanged;
  const bool larger = p.pictureWidth > p.screenRect.w || p.pictureHeight > p.screenRect.h;
  if (larger && p.changed && !askSizeLosesPicture()) return Ok::Stay;
  return Ok::Resize;
}

// The requester's loop; answers whether to resize to *s.
bool runLoop(Texts& t, Size* s) {
  for (;;) {
    int answer = requesterWait(nullptr, nullptr);
    const bool fromRadio = answer != kWidthField && answer != kHeightField;
    if (!fromRadio) answer = kCustom;
    if (answer == kCancel) return false;
    if (answer == kOk) {
      const Ok ok = confirm(s);
      if (ok == Ok::Stay) continue;
      return ok == Ok::Resize;
    }
    if (answer != kScreenSize && answer != kFullPage && answer != kPrinterResolution && answer != kCustom) continue;
    gadgetSet(answer, 1);
    if (!candidate(answer, t, s)) continue;
    limit(s);
    if (fromRadio) showSize(*s, true);
  }
}

// Builds and opens the requester on the size; answers whether to resize and to what.
bool ask(Texts& t, Size* s) {
  const Size screen = screenSize();
  pageSizeScreenLabel(t.screen, screen.w, screen.h);
  writeNumber(t.width, s->w);
  writeNumber(t.height, s->h);
  const char* const texts[] = {t.screen, "pIXELz", t.fullPage, currentUnit.name, "fULl pAGe aT pRINTHa rESOLUTIOn",
                               "cUSTOm sIZe", "wIDTh:", t.width, "hEIGHt:", t.height, "cANCEl", "OK"};
  Requester req{};
  req.title = "pAGe sIZe";
  requesterBuild(req, kDefinition, texts, nullptr);
  const int first = s->w == screen.w && s->h == screen.h ? kScreenSize : kCustom;
  if (Gadget* g = gadgetByNumberIn(req, first)) g->toggle.state = 1;
  bool resize = false;
  if (requesterOpen(req)) {
    resize = runLoop(t, s);
    requesterClose();
  }
  requesterFree(req);
  return resize;
}

// What belongs to the old page goes before the page is made again.
void releaseForNewPage() {
  // Their memory goes before the new page is allocated; the size change drops them anyway.
  backgroundRelease();
  stencilRelease();
  if (memReleaseHooks.brushWork) memReleaseHooks.brushWork();
  customBrushRelease();
  // The built-in brush's image too; it is built again after the page.
  brushesRelease();
}

int resize(Size s) {
  releaseForNewPage();
  setPointerShapeIndex(POINTER_BUSY);
  const int result = pageSetSize(s.w, s.h, picture.page.planeCount, true);
  // Not even a screen-sized page: nothing can go on without one.
  if (result == PAGE_NONE) fatalExit(kFatalNoMemory);
  requestBrush(brushes.requested == kCustomBrush ? brushes.lastSelector : brushes.requested);
  mainScreenRedraw();
  setPointerShapeIndex(POINTER_ARROW);
  return result;
}

// A printer must be chosen first, for the printed-page sizes.
bool printerReady() {
  if (printerChoice.chosen) return true;
  alertChoosePrinter();
  return choosePrinter() && printerChoice.chosen;
}

// The printed sheet, the screen's pixels per inch and the full-page label.
void preparePrintedPage(Texts& t) {
  const Rect& screen = picture.screenRect;
  screenPixelsPerInchFor(screen.w, screen.h, printEnvironment.screenAspect);
  t.sheetKnown = printedSheet(&t.sheet);
  if (t.sheetKnown) pageSizeFullPageLabel(t.fullPage, t.sheet, currentUnit);
}

}  // namespace

int pageSizeFieldValue(const char* text) {
  while (*text == ' ') ++text;
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  int value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) value = std::min(value * 10 + (*text - '0'), 99999);
  return negative ? -value : value;
}

void pageSizeScreenLabel(char* text, int width, int height) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%4d", std::clamp(width, 0, 9999));
  std::copy(digits, digits + 4, text + 13);
  std::snprintf(digits, sizeof digits, "%3d", std::clamp(height, 0, 999));
  std::copy(digits, digits + 3, text + 20);
}

void commandPageSize(uint16_t) {
  if (sparePage.spareExists) {
    alertDeleteSpareFirst();
    return;
  }
  if (!printerReady()) return;
  // What the screen holds counts as a change of the picture.
  commit(false);
  Texts t;
  preparePrintedPage(t);
  Size s{picture.requestedWidth, picture.pictureHeight};
  while (ask(t, &s)) {
    const int result = resize(s);
    if (result == PAGE_OK) break;
    if (result == PAGE_INTERRUPTED) alertActionAborted();
    else alertPageTooLargeForDisk();
    // The picture menu's title, which the menus left inverted.
    menuCommandDone();
  }
  menuCommandDone();
}
