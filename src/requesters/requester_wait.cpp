// The modal loop of the current requester: presses go to the gadget under the pointer,
// keys to the key filter, Enter and Esc, and the active text field.
#include "input/input_events.h"
#include "platform/key_codes.h"
#include "requesters/gadget_draw.h"
#include "requesters/list_gadget.h"
#include "requesters/requester.h"
#include "requesters/requester_move.h"
#include "requesters/slider.h"
#include "requesters/text_field.h"
#include "requesters/tracking.h"

namespace {

struct Answer {
  bool given;
  int value;
};
constexpr Answer kNoAnswer{false, 0};
Answer answer(int value) { return Answer{true, value}; }

bool hits(const Gadget& g, Point p) {
  return g.kind <= GK_LIST && g.w > 0 && g.h > 0 && pointInRect(p, Rect{g.x, g.y, g.w, g.h});
}

Gadget* gadgetAt(Requester& req, Point p) {
  for (Gadget* g = req.gadgets; g; g = g->next) {
    if (hits(*g, p)) return g;
  }
  return nullptr;
}

// A check box changes; a radio button is chosen, which clears the others of its group.
void chooseToggle(Requester& req, Gadget& g) {
  toggleSet(req, g, g.kind == GK_RADIO || !g.toggle.state);
}

// Buttons, radio buttons and check boxes: shown pressed while the pointer is on them;
// true when the button came up there.
bool trackPressed(Requester& req, Gadget& g, Point at) {
  const Rect r{g.x, g.y, g.w, g.h};
  bool shown = false;
  for (;;) {
    const bool inside = pointInRect(at, r);
    if (inside != shown) drawPressed(req, g, inside);
    shown = inside;
    if (!trackPass(req, at)) break;
  }
  if (shown) drawPressed(req, g, false);
  return pointInRect(at, r);
}

Answer press(Requester& req, const InputEvent& event, ClickFilter clickFilter) {
  const Point screen{event.x, event.y};
  if (req.movable && pointInRect(screen, onScreen(req, req.titleBar))) {
    requesterDrag(req, event.x, event.y);
    return kNoAnswer;
  }
  const Point p{int16_t(event.x - req.rect.x), int16_t(event.y - req.rect.y)};
  if (clickFilter) {
    if (const int result = clickFilter(p.x, p.y, event.value)) return answer(result);
  }
  Gadget* g = gadgetAt(req, p);
  if (!g) return kNoAnswer;
  const int number = gadgetNumberIn(req, *g);
  switch (g->kind) {
    case GK_BUTTON: return trackPressed(req, *g, p) ? answer(number) : kNoAnswer;
    case GK_RADIO:
    case GK_CHECK:
      if (!trackPressed(req, *g, p)) return kNoAnswer;
      chooseToggle(req, *g);
      return answer(number);
    case GK_TEXT: fieldPress(req, *g, p.x, p.y); return kNoAnswer;
    case GK_SLIDER: sliderPress(req, *g, p.x, p.y); return kNoAnswer;
    case GK_LIST: return listPress(req, *g, p.x, p.y) ? answer(number) : kNoAnswer;
    default: return kNoAnswer;
  }
}

// Enter and Esc answer their button when it is one.
Answer buttonKey(Requester& req, int number) {
  const Gadget* g = gadgetByNumberIn(req, number);
  if (!g || g->kind != GK_BUTTON) return kNoAnswer;
  requesterFlash(number);
  return answer(number);
}

Answer key(Requester& req, uint16_t code, KeyFilter keyFilter) {
  if (keyFilter) {
    if (const int result = keyFilter(code)) return answer(result);
  }
  if (code == KEY_ENTER) return buttonKey(req, kDefaultButton);
  if (code == KEY_ESC) return buttonKey(req, kCancelButton);
  switch (fieldKey(req, code)) {
    case FieldKey::Edited: return answer(gadgetNumberIn(req, *req.activeField));
    case FieldKey::EditedDot: return answer(0);
    default: return kNoAnswer;
  }
}

}  // namespace

int requesterWait(ClickFilter clickFilter, KeyFilter keyFilter) {
  Requester* req = currentRequester();
  if (!req) return 0;
  for (;;) {
    InputEvent event;
    Answer a = kNoAnswer;
    switch (waitEvent(kMaskAll, event)) {
      case EV_BUTTON_DOWN: a = press(*req, event, clickFilter); break;
      case EV_KEY: a = key(*req, uint16_t(event.value), keyFilter); break;
      default: break;
    }
    if (a.given) return a.value;
  }
}
