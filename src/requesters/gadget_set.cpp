// Gadgets by number, and changing them from the requester's owner while it is open.
#include <cstdio>
#include <cstring>

#include "platform/bios.h"
#include "requesters/gadget_draw.h"
#include "requesters/list_gadget.h"
#include "requesters/requester.h"
#include "requesters/slider.h"
#include "requesters/text_field.h"

namespace {

constexpr int kFlashHundredths = 10;

// Layout codes sit in the same list but take no number.
bool numbered(const Gadget& g) { return g.kind < kLayoutCodes; }

// Calls fn(gadget, number) for the numbered gadgets until it answers true.
template <class Fn>
Gadget* findNumbered(Requester& req, Fn fn) {
  int number = 1;
  for (Gadget* g = req.gadgets; g; g = g->next) {
    if (!numbered(*g)) continue;
    if (fn(*g, number)) return g;
    // A heading uses up the current number, and counting resumes at a fixed one after it. The
    // gadgets beyond a heading therefore keep their numbers when some are added before it.
    number = g->kind == GK_HEADING ? kFirstNumberAfterHeading : number + 1;
  }
  return nullptr;
}

}  // namespace

Gadget* gadgetByNumberIn(Requester& req, int number) {
  return findNumbered(req, [number](Gadget&, int n) { return n == number; });
}

// Answers 0 when the gadget isn't in this requester, as numbering starts at 1.
int gadgetNumberIn(Requester& req, const Gadget& g) {
  int found = 0;
  findNumbered(req, [&](Gadget& each, int n) {
    if (&each == &g) found = n;
    return found != 0;
  });
  return found;
}

void toggleSet(Requester& req, Gadget& g, bool on) {
  // The loop runs just for a radio button being turned on: the others of its group go off and are
  // redrawn first. A check box, or a radio button turned off, affects itself alone.
  for (Gadget* other = req.gadgets; on && g.kind == GK_RADIO && other; other = other->next) {
    if (other == &g || other->kind != GK_RADIO || other->toggle.group != g.toggle.group) continue;
    if (!other->toggle.state) continue;
    other->toggle.state = 0;
    drawGadget(req, *other);
  }
  g.toggle.state = on;
  drawGadget(req, g);
}

Gadget* gadgetByNumber(int number) {
  Requester* req = currentRequester();
  return req ? gadgetByNumberIn(*req, number) : nullptr;
}

void requesterFlash(int number) {
  Requester* req = currentRequester();
  Gadget* g = gadgetByNumber(number);
  // A gadget found implies an open requester, so req can be used below.
  if (!g || g->kind != GK_BUTTON) return;
  drawPressed(*req, *g, true);
  waitHundredths(kFlashHundredths);
  drawPressed(*req, *g, false);
}

// The meaning of state depends on the kind: on or off for toggles, the value for a slider, the
// first row shown for a list.
void gadgetSet(int number, int state) {
  Requester* req = currentRequester();
  Gadget* g = gadgetByNumber(number);
  if (!g) return;
  switch (g->kind) {
    case GK_RADIO:
    case GK_CHECK: toggleSet(*req, *g, state != 0); return;
    case GK_SLIDER: sliderSetValue(*req, *g, state); return;
    case GK_LIST: listSetFirst(*req, *g, state); return;
    default: return;
  }
}

void gadgetSetText(int number, const char* text, bool selectAll) {
  Requester* req = currentRequester();
  Gadget* g = gadgetByNumber(number);
  if (!g) return;
  if (g->kind == GK_LABEL) {
    // The label keeps the pointer, so the text must outlive its use in the requester.
    g->label.text = text;
    drawGadget(*req, *g);
    return;
  }
  if (g->kind != GK_TEXT) return;
  // Longer text is cut to maxLength; the buffer needs one byte more for the ending zero.
  const size_t length = std::min(std::strlen(text), size_t(g->field.maxLength));
  std::memcpy(g->field.buffer, text, length);
  g->field.buffer[length] = '\0';
  if (selectAll) {
    fieldActivate(*req, g, 0, int(length));
  } else if (req->activeField == g) {
    fieldActivate(*req, g, int(length), int(length));
  } else {
    drawGadget(*req, *g);
  }
}

void gadgetSetNumber(int number, int value) {
  char text[8];
  // Seven characters fit: 1234567 is whole, while 12345678 loses its last digit.
  std::snprintf(text, sizeof text, "%d", value);
  gadgetSetText(number, text, false);
}

void requesterRedrawArea(const Rect& area) {
  Requester* req = currentRequester();
  if (!req) return;
  for (Gadget* g = req->gadgets; g; g = g->next) {
    Rect common;
    // Gadgets outside the area are left alone. The after-redraw hook isn't called, so what an
    // owner draws there isn't restored by this.
    if (g->kind < kLayoutCodes && rectIntersect(&common, gadgetOnScreen(*req, *g), &area)) {
      drawGadget(*req, *g);
    }
  }
}
