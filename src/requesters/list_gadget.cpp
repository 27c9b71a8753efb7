/*
 * Shows a scrolling list and turns presses and keys into a selection and a scroll position. Row
 * presses and accepted keys go through listSelect, which stores the item, scrolls it into view and
 * repaints the rows. The position is held twice, as the list's `first` and the embedded slider's
 * `value`: scrollTo passes a new `first` to the slider, and sliderMoved takes the slider's value
 * back. listGeometry derives the slider's range from count and rows, so it has to run again after
 * either changes.
 */
#include "requesters/list_gadget.h"

#include <algorithm>

#include "display/char_draw.h"
#include "display/interface_draw.h"
#include "input/input_events.h"
#include "platform/key_codes.h"
#include "requesters/gadget_draw.h"
#include "requesters/slider.h"
#include "requesters/tracking.h"

namespace {

// The layout sizes a list as rows times this same fontHeight() + 2, plus 2 for the frame lines, so
// the two must change together.
int rowHeight() { return fontHeight() + 2; }

// Ten items in four rows give 6; a list shorter than its rows gives 0 and cannot scroll.
int lastFirst(const ListFields& l) { return std::max(l.count - l.rows, 0); }

// The rows' frame: the gadget less the slider, whose left line it shares.
Rect rowsBox(const Gadget& g) {
  return Rect{g.x, g.y, int16_t(g.w - kListSliderWidth + 1), g.h};
}

Rect rowRect(const Gadget& g, int row) {
  return Rect{int16_t(g.x + 1), int16_t(g.y + 1 + row * rowHeight()),
              int16_t(g.w - kListSliderWidth - 1), int16_t(rowHeight())};
}

void drawRow(const Requester& req, const Gadget& g, int row) {
  const ListFields& l = g.list;
  const Rect r = onScreen(req, rowRect(g, row));
  drawFill(r, paperColour());
  const int item = l.first + row;
  if (item >= l.count || !l.items) return;
  drawText(l.items[item], r.x + 1, r.y + 1, inkColour(), &r);
  if (item == l.selected) drawInvert(r);
}

void drawRows(const Requester& req, const Gadget& g) {
  PointerOff off;
  for (int row = 0; row < g.list.rows; ++row) drawRow(req, g, row);
}

void scrollTo(Requester& req, Gadget& g, int first) {
  ListFields& l = g.list;
  first = std::clamp(first, 0, lastFirst(l));
  if (first == l.first) return;
  // Set before the slider is told, so that sliderMoved, if called with this value, finds no change
  // to draw.
  l.first = int16_t(first);
  drawRows(req, g);
  sliderSetValue(req, *l.slider, first);
}

// The embedded slider's moves scroll its list.
void sliderMoved(Gadget& slider) {
  Requester* req = currentRequester();
  Gadget& list = *slider.slider.owner;
  if (!req || slider.slider.value == list.list.first) return;
  list.list.first = slider.slider.value;
  drawRows(*req, list);
}

int rowAt(const Gadget& g, int y) { return (y - g.y - 1) / rowHeight(); }

// The first item whose first character is not below the letter (letters in capitals), or
// the last item.
int itemForLetter(const ListFields& l, uint8_t letter) {
  auto upper = [](uint8_t c) { return c >= 'a' && c <= 'z' ? uint8_t(c - 32) : c; };
  // With Apple and Cherry, 'b' finds Cherry; the scan suits items in alphabetical order.
  for (int i = 0; i < l.count; ++i) {
    if (upper(uint8_t(l.items[i][0])) >= upper(letter)) return i;
  }
  return l.count - 1;
}

// With nothing selected `at` is -1, so Up and Down both reach item 0. The answer -2 means the key
// is not for the list, as distinct from -1, which means no selection.
int keyTarget(const ListFields& l, uint16_t key) {
  const int at = l.selected;
  switch (key) {
    case KEY_HOME: return 0;
    case KEY_END: return l.count - 1;
    case KEY_UP: return std::max(at - 1, 0);
    case KEY_DOWN: return std::min(at + 1, l.count - 1);
    case KEY_PAGE_UP: return std::max(at - l.rows, 0);
    case KEY_PAGE_DOWN: return std::min(at + l.rows, l.count - 1);
    default: break;
  }
  if (key >= 0x21 && key <= 0x7E) return itemForLetter(l, uint8_t(key));
  return -2;
}

}  // namespace

void listGeometry(Gadget& g) {
  ListFields& l = g.list;
  Gadget& s = *l.slider;
  s.x = int16_t(g.x + g.w - kListSliderWidth);
  s.y = g.y;
  s.w = kListSliderWidth;
  s.h = g.h;
  s.slider.horizontal = 0;
  s.slider.visible = l.rows;
  s.slider.maximum = int16_t(lastFirst(l));
  s.slider.changed = sliderMoved;
  l.first = int16_t(std::clamp(int(l.first), 0, lastFirst(l)));
  s.slider.value = l.first;
  sliderGeometry(s);
}

void listDraw(const Requester& req, Gadget& g) {
  PointerOff off;
  drawFrame(onScreen(req, rowsBox(g)), inkColour());
  drawRows(req, g);
  sliderDraw(req, *g.list.slider);
}

// Keeps the pointer, not a copy, so the array must outlive its use here. Nothing is drawn; the
// caller has to redraw.
void listSetItems(Gadget& g, const char* const* items, int count) {
  ListFields& l = g.list;
  l.items = items;
  l.count = int16_t(std::max(count, 0));
  l.selected = -1;
  l.first = 0;
  listGeometry(g);
}

void listSetFirst(Requester& req, Gadget& g, int first) { scrollTo(req, g, first); }

void listSelect(Requester& req, Gadget& g, int index) {
  ListFields& l = g.list;
  l.selected = int16_t(index >= 0 && index < l.count ? index : -1);
  if (l.selected >= 0 && l.selected < l.first) scrollTo(req, g, l.selected);
  // Puts the item in the bottom row: with 4 rows, selecting item 6 makes `first` 3.
  if (l.selected >= l.first + l.rows) scrollTo(req, g, l.selected - l.rows + 1);
  drawRows(req, g);
}

bool listPress(Requester& req, Gadget& g, int x, int y) {
  ListFields& l = g.list;
  const Point p{int16_t(x), int16_t(y)};
  if (pointInRect(p, Rect{l.slider->x, l.slider->y, l.slider->w, l.slider->h})) {
    sliderPress(req, *l.slider, x, y);
    return false;
  }
  Point at = p;
  // The press point itself is handled before tracking starts. Held on or above the top line, the
  // list scrolls up one item a pass; at or below the bottom line, down.
  do {
    const int row = rowAt(g, at.y);
    if (at.y <= g.y) {
      scrollTo(req, g, l.first - 1);
      listSelect(req, g, l.first);
    } else if (at.y >= g.y + g.h - 1) {
      scrollTo(req, g, l.first + 1);
      listSelect(req, g, std::min(l.first + l.rows, int(l.count)) - 1);
    } else if (l.first + row < l.count) {
      listSelect(req, g, l.first + row);
    }
  } while (trackPass(req, at));
  return true;
}

bool listKey(Requester& req, Gadget& g, uint16_t key) {
  ListFields& l = g.list;
  if (l.count <= 0 || !l.items) return false;
  const int target = keyTarget(l, key);
  if (target < -1) return false;
  listSelect(req, g, target);
  return true;
}
