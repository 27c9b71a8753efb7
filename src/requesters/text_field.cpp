/*
 * Draws and edits single-line text in the gadget's own buffer. The active field and the selection
 * belong to the requester, so one selection serves all its fields. Selection ends are character
 * boundaries from 0 to the text's length, kept in order by setSelection. Presses and keys change
 * the text or the selection first and then redraw the whole field, which also paints the cursor.
 */
#include "requesters/text_field.h"

#include <algorithm>
#include <cstring>

#include "display/char_draw.h"
#include "display/interface_draw.h"
#include "input/input_events.h"
#include "platform/key_codes.h"
#include "requesters/gadget_draw.h"
#include "requesters/tracking.h"

namespace {

int textLength(const Gadget& g) { return int(std::strlen(g.field.buffer)); }

// Pixels from the text's start to character boundary i.
int boundaryX(const Gadget& g, int i) {
  int x = 0;
  for (int k = 0; k < i && g.field.buffer[k]; ++k) x += charAdvance(uint8_t(g.field.buffer[k]));
  return x;
}

// The boundary nearest to x (text-relative): half a character decides.
int boundaryAt(const Gadget& g, int x) {
  int left = 0;
  const int length = textLength(g);
  for (int i = 0; i < length; ++i) {
    const int advance = charAdvance(uint8_t(g.field.buffer[i]));
    // With two characters 8 pixels wide, x = 3 gives boundary 0, x = 4 gives 1 and x = 12 gives 2.
    // A point left of the text gives 0, one beyond it the length.
    if (x < left + advance / 2) return i;
    left += advance;
  }
  return length;
}

Rect inner(const Rect& r) {
  return Rect{int16_t(r.x + 1), int16_t(r.y + 1), int16_t(r.w - 2), int16_t(r.h - 2)};
}

void showSelection(const Requester& req, const Gadget& g, const Rect& r) {
  const int x0 = r.x + 2 + boundaryX(g, req.selStart);
  const Rect clip = inner(r);
  Rect mark{int16_t(x0), int16_t(r.y + 2), 1, int16_t(fontHeight())};
  if (req.selEnd > req.selStart) {
    mark.w = int16_t(boundaryX(g, req.selEnd) - boundaryX(g, req.selStart));
  } else {
    // The cursor takes the pixel just before the boundary. At boundary 0 that is r.x + 1, the
    // first column inside the frame, so it still shows.
    mark.x = int16_t(x0 - 1);
  }
  Rect shown;
  // Text can be wider than the field, so the mark is cut to the inside of the frame.
  if (rectIntersect(&shown, mark, &clip)) drawInvert(shown);
}

void redraw(Requester& req, Gadget& g) { fieldDraw(req, g); }

void setSelection(Requester& req, int start, int end) {
  req.selStart = int16_t(std::min(start, end));
  req.selEnd = int16_t(std::max(start, end));
}

void deleteRange(Gadget& g, int start, int end) {
  char* text = g.field.buffer;
  // The extra byte carries the terminator along. An empty range leaves the text as it was.
  std::memmove(text + start, text + end, std::strlen(text + end) + 1);
}

// Backspace and Delete with no selection take the character before or after the cursor.
void deleteKey(Requester& req, Gadget& g, bool before) {
  // At the start for Backspace, or the end for Delete, the range stays empty and nothing is
  // removed.
  int start = req.selStart;
  int end = req.selEnd;
  if (start == end) {
    if (before && start > 0) --start;
    if (!before && end < textLength(g)) ++end;
  }
  deleteRange(g, start, end);
  setSelection(req, start, start);
}

// The selection is removed before the length is checked, so typing over selected text works even
// in a full field.
void insertKey(Requester& req, Gadget& g, char c) {
  deleteRange(g, req.selStart, req.selEnd);
  setSelection(req, req.selStart, req.selStart);
  const int length = textLength(g);
  // A full field drops the character. The buffer must hold maxLength characters and the
  // terminator.
  if (length >= g.field.maxLength) return;
  if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  char* text = g.field.buffer;
  // Moves the tail and its terminator: in "ab" with the cursor at 1, that is 2 - 1 + 1 = 2 bytes.
  std::memmove(text + req.selStart + 1, text + req.selStart, size_t(length - req.selStart + 1));
  text[req.selStart] = c;
  setSelection(req, req.selStart + 1, req.selStart + 1);
}

// The next text field in reading order after the active one, wrapping around: in list
// order the field just before it, or else the last one.
Gadget* nextField(Requester& req) {
  Gadget* before = nullptr;
  Gadget* last = nullptr;
  bool seen = false;
  for (Gadget* g = req.gadgets; g; g = g->next) {
    if (g->kind != GK_TEXT) continue;
    if (g == req.activeField) seen = true;
    if (!seen) before = g;
    last = g;
  }
  // Fields read as A, B, C are listed C, B, A. From B the field before is C; from C there is none,
  // so the last one, A, is taken. A lone field gets itself back.
  return before ? before : last;
}

// With a selection, Left and Right drop it and put the cursor at its start or end, without a
// further step.
FieldKey moveKey(Requester& req, Gadget& g, uint16_t key) {
  const int length = textLength(g);
  const bool collapsed = req.selStart == req.selEnd;
  int at = req.selStart;
  switch (key) {
    case KEY_LEFT: at = collapsed ? std::max(at - 1, 0) : req.selStart; break;
    case KEY_RIGHT: at = collapsed ? std::min(at + 1, length) : req.selEnd; break;
    case KEY_HOME: at = 0; break;
    case KEY_END: at = length; break;
    default: return FieldKey::Ignored;
  }
  setSelection(req, at, at);
  redraw(req, g);
  return FieldKey::Moved;
}

}  // namespace

void fieldDraw(const Requester& req, Gadget& g) {
  const Rect r = gadgetOnScreen(req, g);
  const Rect clip = inner(r);
  PointerOff off;
  drawFill(clip, paperColour());
  drawFrame(r, inkColour());
  drawText(g.field.buffer, r.x + 2, r.y + 2, inkColour(), &clip);
  // Drawn last, because it inverts the pixels already there.
  if (&g == req.activeField) showSelection(req, g, r);
}

void fieldActivate(Requester& req, Gadget* g, int start, int end) {
  Gadget* before = req.activeField;
  // The active field changes before the old one is redrawn, so the old one comes out without its
  // cursor or selection.
  req.activeField = g;
  if (before && before != g) redraw(req, *before);
  if (!g) return;
  const int length = textLength(*g);
  // Clamping lets a caller pass a large number, such as 255, to mean the end of the text.
  setSelection(req, std::clamp(start, 0, length), std::clamp(end, 0, length));
  redraw(req, *g);
}

// The anchor stays at the boundary pressed while the other end follows the pointer, to either side
// of it.
void fieldPress(Requester& req, Gadget& g, int x, int y) {
  const int left = g.x + 2;
  const int anchor = boundaryAt(g, x - left);
  fieldActivate(req, &g, anchor, anchor);
  Point at{int16_t(x), int16_t(y)};
  while (trackPass(req, at)) {
    const int to = boundaryAt(g, at.x - left);
    // Passes that leave the selection as it is skip the redraw.
    if (std::min(anchor, to) == req.selStart && std::max(anchor, to) == req.selEnd) continue;
    setSelection(req, anchor, to);
    redraw(req, g);
  }
}

FieldKey fieldKey(Requester& req, uint16_t key) {
  Gadget* active = req.activeField;
  if (!active) return FieldKey::Ignored;
  Gadget& g = *active;
  if (key == KEY_TAB) {
    Gadget* next = nextField(req);
    // nextField finds at least the active field itself, so there is a field to activate; its
    // cursor goes to the end.
    fieldActivate(req, next, textLength(*next), textLength(*next));
    return FieldKey::Moved;
  }
  if (key == KEY_BACKSPACE || key == KEY_DELETE) {
    deleteKey(req, g, key == KEY_BACKSPACE);
  } else if (key >= 32 && key <= 126) {
    insertKey(req, g, char(key));
  } else {
    return moveKey(req, g, key);
  }
  redraw(req, g);
  // The dot is told apart because requesterWait answers 0 for it instead of the field's number. A
  // character dropped by a full field still counts as an edit.
  return key == '.' ? FieldKey::EditedDot : FieldKey::Edited;
}
