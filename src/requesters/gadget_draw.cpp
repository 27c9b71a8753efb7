#include "requesters/gadget_draw.h"

#include "display/char_draw.h"
#include "display/system_font.h"
#include "requesters/bitmaps.h"
#include "requesters/list_gadget.h"
#include "requesters/paint.h"
#include "requesters/slider.h"
#include "requesters/text_field.h"

RequesterColours requesterColours;

namespace {

bool emptyText(const char* text) { return !text || !*text; }

int titleTextColour() {
  return requesterColours.titleText < 0 ? paperColour() : requesterColours.titleText;
}

int centredX(const Rect& r, const char* text) { return r.x + (r.w - stringWidth(text)) / 2; }

void drawButton(const Rect& r, const Gadget& g) {
  paintFill(r, paperColour());
  if (emptyText(g.button.text)) return;
  const bool isDefault = g.button.isDefault;
  paintBitmap(buttonEnd(r.h, isDefault, false), r.x, r.y, kInkColour);
  paintBitmap(buttonEnd(r.h, isDefault, true), r.x + r.w - kButtonEndWidth, r.y, kInkColour);
  const int lines = isDefault ? 2 : 1;
  for (int k = 0; k < lines; ++k) {
    paintHLine(r.x + kButtonEndWidth, r.y + k, r.w - 2 * kButtonEndWidth, kInkColour);
    paintHLine(r.x + kButtonEndWidth, r.y + r.h - 1 - k, r.w - 2 * kButtonEndWidth, kInkColour);
  }
  paintText(g.button.text, centredX(r, g.button.text), r.y + (isDefault ? 5 : 3), kInkColour);
}

void drawToggle(const Rect& r, const Gadget& g, bool on) {
  paintFill(r, paperColour());
  if (emptyText(g.toggle.text)) return;
  const bool radio = g.kind == GK_RADIO;
  const Bitmap& mark = radio ? radioMark(on) : checkBox(on);
  paintBitmap(mark, r.x, r.y + (r.h - mark.height) / 2, kInkColour);
  const int textAt = radio ? (largeInterfaceFont() ? 18 : 17) : 18;
  paintText(g.toggle.text, r.x + textAt, r.y, kInkColour);
}

void drawHeading(const Rect& r, const Gadget& g) {
  if (r.w <= 0 || r.h <= 0) return;
  paintHLine(r.x, r.y, r.w, kInkColour);
  const Rect band{r.x, int16_t(r.y + 2), r.w, int16_t(r.h - 2)};
  paintFill(band, kInkColour);
  const int y = band.y + (band.h - fontHeight()) / 2;
  paintText(g.label.text, centredX(r, g.label.text), y, paperColour());
}

}  // namespace

Rect onScreen(const Requester& req, const Rect& relative) {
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
      paintFill(r, paperColour());
      paintText(g.label.text, r.x, r.y, kInkColour);
      return;
    case GK_RULE: paintHLine(r.x, r.y + 2, r.w, kInkColour); return;
    case GK_HEADING: drawHeading(r, g); return;
    default: return;
  }
}

void drawPressed(Requester& req, Gadget& g, bool pressed) {
  const Rect r = gadgetOnScreen(req, g);
  PointerOff off;
  if (g.kind == GK_BUTTON) {
    drawButton(r, g);
    const Rect inside{int16_t(r.x + 2), int16_t(r.y + 2), int16_t(r.w - 4), int16_t(r.h - 4)};
    if (pressed) paintInvert(inside);
    return;
  }
  drawToggle(r, g, pressed ? !g.toggle.state : g.toggle.state);
}

void drawTitleBar(const Requester& req) {
  const Rect& r = req.rect;
  PointerOff off;
  paintFill(Rect{int16_t(r.x + 1), int16_t(r.y + 1), int16_t(r.w - 2), int16_t(req.titleBar.h - 1)},
            requesterColours.titleBar);
  if (emptyText(req.title)) return;
  const int y = r.y + (largeInterfaceFont() ? 2 : 1);
  paintText(req.title, centredX(r, req.title), y, titleTextColour());
}

void drawRequester(Requester& req) {
  const Rect& r = req.rect;
  PointerOff off;
  paintFrame(r, kInkColour);
  const int titleHeight = req.titleBar.h;
  drawTitleBar(req);
  paintFill(Rect{int16_t(r.x + 1), int16_t(r.y + titleHeight), int16_t(r.w - 2),
                 int16_t(r.h - titleHeight - 1)},
            paperColour());
  for (Gadget* g = req.gadgets; g; g = g->next) drawGadget(req, *g);
  if (req.afterRedraw) req.afterRedraw(req);
}
