/*
 * Paints requesters and their gadgets straight onto the screen. Gadget positions are relative to
 * the requester, and onScreen turns them into screen coordinates. drawRequester paints from back
 * to front: frame, title bar, body, gadgets, then the owner's hook; drawGadget picks the routine
 * by kind and is also used alone when one gadget changes.
 */
#include "requesters/gadget_draw.h"

#include "display/char_draw.h"
#include "display/interface_draw.h"
#include "display/system_font.h"
#include "input/input_events.h"
#include "requesters/bitmaps.h"
#include "requesters/list_gadget.h"
#include "requesters/slider.h"
#include "requesters/text_field.h"

RequesterColours requesterColours;

namespace {

bool emptyText(const char* text) { return !text || !*text; }

int titleTextColour() {
  // A negative titleText stands for the paper colour.
  return requesterColours.titleText < 0 ? paperColour() : requesterColours.titleText;
}

int centredX(const Rect& r, const char* text) { return r.x + (r.w - stringWidth(text)) / 2; }

void drawButton(const Rect& r, const Gadget& g) {
  drawFill(r, paperColour());
  // A button without text is left as a blank patch of paper.
  if (emptyText(g.button.text)) return;
  const bool isDefault = g.button.isDefault;
  drawBitmap(buttonEnd(r.h, isDefault, false), r.x, r.y, inkColour());
  drawBitmap(buttonEnd(r.h, isDefault, true), r.x + r.w - kButtonEndWidth, r.y, inkColour());
  const int lines = isDefault ? 2 : 1;
  // The lines join the two end pieces, with k counting inwards from both edges. A default button
  // 17 high gets rows 0, 1, 15 and 16, so its text starts lower.
  for (int k = 0; k < lines; ++k) {
    drawHLine(r.x + kButtonEndWidth, r.y + k, r.w - 2 * kButtonEndWidth, inkColour());
    drawHLine(r.x + kButtonEndWidth, r.y + r.h - 1 - k, r.w - 2 * kButtonEndWidth, inkColour());
  }
  drawText(g.button.text, centredX(r, g.button.text), r.y + (isDefault ? 5 : 3), inkColour());
}

// The state comes as a parameter so that drawPressed can show the opposite one without changing
// the gadget.
void drawToggle(const Rect& r, const Gadget& g, bool on) {
  drawFill(r, paperColour());
  if (emptyText(g.toggle.text)) return;
  const bool radio = g.kind == GK_RADIO;
  const Bitmap& mark = radio ? radioMark(on) : checkBox(on);
  drawBitmap(mark, r.x, r.y + (r.h - mark.height) / 2, inkColour());
  const int textAt = radio ? (largeInterfaceFont() ? 18 : 17) : 18;
  drawText(g.toggle.text, r.x + textAt, r.y, inkColour());
}

void drawHeading(const Rect& r, const Gadget& g) {
  if (r.w <= 0 || r.h <= 0) return;
  drawHLine(r.x, r.y, r.w, inkColour());
  // Row 0 is the line and row 1 stays as it was, which separates the line from the band.
  const Rect band{r.x, int16_t(r.y + 2), r.w, int16_t(r.h - 2)};
  drawFill(band, inkColour());
  const int y = band.y + (band.h - fontHeight()) / 2;
  drawText(g.label.text, centredX(r, g.label.text), y, paperColour());
}

}  // namespace

Rect onScreen(const Requester& req, const Rect& relative) {
  // A gadget at 10,20 in a requester at 40,30 lands at 50,50.
  return Rect{int16_t(req.rect.x + relative.x), int16_t(req.rect.y + relative.y), relative.w,
              relative.h};
}

Rect gadgetOnScreen(const Requester& req, const Gadget& g) {
  return onScreen(req, Rect{g.x, g.y, g.w, g.h});
}

void drawGadget(Requester& req, Gadget& g) {
  const Rect r = gadgetOnScreen(req, g);
  PointerOff off;
  switch (g.kind) {
    case GK_BUTTON: drawButton(r, g); return;
    case GK_RADIO:
    case GK_CHECK: drawToggle(r, g, g.toggle.state); return;
    case GK_TEXT: fieldDraw(req, g); return;
    case GK_SLIDER: sliderDraw(req, g); return;
    case GK_LIST: listDraw(req, g); return;
    case GK_LABEL:
      drawFill(r, paperColour());
      drawText(g.label.text, r.x, r.y, inkColour());
      return;
    case GK_RULE: drawHLine(r.x, r.y + 2, r.w, inkColour()); return;
    case GK_HEADING: drawHeading(r, g); return;
    // Kinds with nothing of their own to show, such as the space gadget, end here.
    default: return;
  }
}

// For buttons, radio buttons and check boxes; any other kind would be read as a toggle.
void drawPressed(Requester& req, Gadget& g, bool pressed) {
  const Rect r = gadgetOnScreen(req, g);
  PointerOff off;
  if (g.kind == GK_BUTTON) {
    // Redrawn before inverting, so a repeated call with the same state gives the same picture
    // instead of inverting it back.
    drawButton(r, g);
    const Rect inside{int16_t(r.x + 2), int16_t(r.y + 2), int16_t(r.w - 4), int16_t(r.h - 4)};
    if (pressed) drawInvert(inside);
    return;
  }
  drawToggle(r, g, pressed ? !g.toggle.state : g.toggle.state);
}

void drawTitleBar(const Requester& req) {
  const Rect& r = req.rect;
  PointerOff off;
  // Stays inside the frame. With a title height of 11 it fills rows 1 to 10, and the body starts
  // at row 11.
  drawFill(Rect{int16_t(r.x + 1), int16_t(r.y + 1), int16_t(r.w - 2), int16_t(req.titleBar.h - 1)},
            requesterColours.titleBar);
  if (emptyText(req.title)) return;
  const int y = r.y + (largeInterfaceFont() ? 2 : 1);
  drawText(req.title, centredX(r, req.title), y, titleTextColour());
}

void drawRequester(Requester& req) {
  const Rect& r = req.rect;
  PointerOff off;
  drawFrame(r, inkColour());
  const int titleHeight = req.titleBar.h;
  drawTitleBar(req);
  drawFill(Rect{int16_t(r.x + 1), int16_t(r.y + titleHeight), int16_t(r.w - 2),
                 int16_t(r.h - titleHeight - 1)},
            paperColour());
  for (Gadget* g = req.gadgets; g; g = g->next) drawGadget(req, *g);
  // Runs last, so what the owner draws lies over the gadgets.
  if (req.afterRedraw) req.afterRedraw(req);
}
