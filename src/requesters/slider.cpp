/*
 * Lays out, draws and tracks sliders. The arrows and track come from the gadget's rectangle, and
 * the thumb is derived from the value. A press is routed by where it lands to stepping, dragging
 * or paging, and these change the value through changeTo, which moves the thumb, redraws it and
 * reports the change. Rectangles stay requester-relative and are shifted to the screen just for
 * drawing.
 */
#include "requesters/slider.h"

#include <algorithm>

#include "display/interface_draw.h"
#include "input/input_events.h"
#include "requesters/bitmaps.h"
#include "requesters/gadget_draw.h"
#include "requesters/tracking.h"

namespace {

int trackLength(const SliderFields& s) { return s.horizontal ? s.track.w : s.track.h; }
int thumbLength(const SliderFields& s) { return s.horizontal ? s.thumb.w : s.thumb.h; }
int along(const SliderFields& s, Point p) { return s.horizontal ? p.x : p.y; }
int trackStart(const SliderFields& s) { return s.horizontal ? s.track.x : s.track.y; }
int thumbStart(const SliderFields& s) { return s.horizontal ? s.thumb.x : s.thumb.y; }

// Must run after each change of value, maximum or track. Example: track 100, maximum 30 and
// visible 10 give a thumb of 10 * 100 / 40 = 25, leaving 75 pixels of room; value 15 then starts
// at 15 * 75 / 30 = 37, rounded down. A reversed slider places maximum - value instead, so 0 lies
// at the far end.
void placeThumb(SliderFields& s) {
  const int length = trackLength(s);
  const int total = s.maximum + s.visible;
  const int least = s.horizontal ? kMinThumbHorizontal : kMinThumbVertical;
  const int share = total > 0 ? s.visible * length / total : 0;
  // The minimum keeps a tiny share big enough to grab; the track's length has the last word, so
  // the thumb can't outgrow a short track.
  const int thumb = std::min(length, std::max(least, share));
  const int shown = s.reverse ? s.maximum - s.value : s.value;
  const int offset = s.maximum > 0 ? shown * (length - thumb) / s.maximum : 0;
  s.thumb = s.track;
  if (s.horizontal) {
    s.thumb.x = int16_t(s.track.x + offset);
    s.thumb.w = int16_t(thumb);
  } else {
    s.thumb.y = int16_t(s.track.y + offset);
    s.thumb.h = int16_t(thumb);
  }
}

Rect inset(const Rect& r, int dx, int dy) {
  return Rect{int16_t(r.x + dx), int16_t(r.y + dy), int16_t(r.w - 2 * dx), int16_t(r.h - 2 * dy)};
}

void drawArrow(const Requester& req, const Rect& box, Arrow arrow) {
  const Rect r = onScreen(req, box);
  drawFill(inset(r, 1, 1), paperColour());
  drawFrame(r, inkColour());
  const Bitmap& b = arrowBitmap(arrow);
  drawBitmap(b, r.x + (r.w - b.width) / 2, r.y + (r.h - b.height) / 2, inkColour());
}

void drawThumb(const Requester& req, const SliderFields& s) {
  const Rect track = onScreen(req, s.track);
  const Rect thumb = onScreen(req, s.thumb);
  PointerOff off;
  // Repainting the whole track wipes the old thumb. The one-pixel inset across the slider spares
  // the frame lines along its sides.
  drawFill(s.horizontal ? inset(track, 0, 1) : inset(track, 1, 0), paperColour());
  drawFill(s.horizontal ? inset(thumb, 1, 2) : inset(thumb, 2, 1), inkColour());
}

void changeTo(Requester& req, Gadget& g, int value) {
  SliderFields& s = g.slider;
  value = std::clamp(value, 0, int(s.maximum));
  // Holding an arrow at the end of the range stops here on each pass, without a redraw or a call
  // to the changed hook.
  if (value == s.value) return;
  s.value = int16_t(value);
  placeThumb(s);
  drawThumb(req, s);
  if (s.changed) s.changed(g);
}

// Inverting twice restores the picture, so `shown` must follow what is on screen: an extra call
// would turn the arrow the wrong way round.
void showArrowPressed(const Requester& req, const Rect& box, bool pressed, bool& shown) {
  if (pressed == shown) return;
  PointerOff off;
  drawInvert(inset(onScreen(req, box), 1, 1));
  shown = pressed;
}

// Steps once at the press and once a pass while the pointer stays on the arrow.
void holdArrow(Requester& req, Gadget& g, const Rect& box, int direction) {
  // A reversed slider flips the sign, so the thumb still moves towards the arrow being held.
  const int step = (g.slider.reverse ? -direction : direction) * g.slider.step;
  bool shown = false;
  bool inside = true;
  Point at{};
  for (;;) {
    showArrowPressed(req, box, inside, shown);
    if (inside) changeTo(req, g, g.slider.value + step);
    if (!trackPass(req, at)) break;
    inside = pointInRect(at, box);
  }
  // Restores the arrow when the button came up while it was still shown pressed.
  showArrowPressed(req, box, false, shown);
}

// `grab` is how far into the thumb the press fell; subtracting it keeps that point of the thumb
// under the pointer.
void dragThumb(Requester& req, Gadget& g, int grab) {
  SliderFields& s = g.slider;
  const int room = trackLength(s) - thumbLength(s);
  Point at{};
  while (trackPass(req, at)) {
    const int offset = std::clamp(along(s, at) - grab - trackStart(s), 0, std::max(room, 0));
    changeTo(req, g, sliderValueAt(g, offset));
  }
}

// Moves by one thumb length per press, however long it is held. With the numbers at placeThumb, a
// press beyond a thumb at offset 25 aims for 50, which is value 20.
void pageTowards(Requester& req, Gadget& g, int point) {
  SliderFields& s = g.slider;
  const int room = std::max(trackLength(s) - thumbLength(s), 0);
  const int offset = thumbStart(s) - trackStart(s);
  const int moved = point < thumbStart(s) ? offset - thumbLength(s) : offset + thumbLength(s);
  changeTo(req, g, sliderValueAt(g, std::clamp(moved, 0, room)));
  // Waits for the release here, so that it is taken before the caller calls the released hook.
  Point at{};
  while (trackPass(req, at)) continue;
}

}  // namespace

void sliderGeometry(Gadget& g) {
  SliderFields& s = g.slider;
  if (s.horizontal) {
    const int a = kArrowAlongHorizontal;
    s.arrowDown = Rect{g.x, g.y, int16_t(a), g.h};
    s.arrowUp = Rect{int16_t(g.x + g.w - a), g.y, int16_t(a), g.h};
    s.track = Rect{int16_t(g.x + a), g.y, int16_t(g.w - 2 * a), g.h};
  } else {
    const int a = kArrowAlongVertical;
    s.arrowDown = Rect{g.x, g.y, g.w, int16_t(a)};
    s.arrowUp = Rect{g.x, int16_t(g.y + g.h - a), g.w, int16_t(a)};
    s.track = Rect{g.x, int16_t(g.y + a), g.w, int16_t(g.h - 2 * a)};
  }
  // The value is brought into range before the thumb is placed from it; a negative maximum counts
  // as 0.
  s.value = int16_t(std::clamp(int(s.value), 0, int(std::max<int16_t>(s.maximum, 0))));
  placeThumb(s);
}

void sliderDraw(const Requester& req, Gadget& g) {
  const SliderFields& s = g.slider;
  PointerOff off;
  const Rect whole = gadgetOnScreen(req, g);
  drawFill(whole, paperColour());
  drawFrame(whole, inkColour());
  drawArrow(req, s.arrowDown, s.horizontal ? Arrow::Left : Arrow::Up);
  drawArrow(req, s.arrowUp, s.horizontal ? Arrow::Right : Arrow::Down);
  drawThumb(req, s);
}

// Rounds up to undo placeThumb's rounding down: offset 37 with room 75 and maximum 30 gives (1110
// + 74) / 75 = 15, where plain division would give 14. Values survive the round trip as long as
// the room is at least the maximum.
int sliderValueAt(const Gadget& g, int offset) {
  const SliderFields& s = g.slider;
  const int room = trackLength(s) - thumbLength(s);
  if (room <= 0 || s.maximum <= 0) return s.reverse ? s.maximum : 0;
  const int value = std::clamp((s.maximum * offset + room - 1) / room, 0, int(s.maximum));
  return s.reverse ? s.maximum - value : value;
}

// Unlike changeTo, this redraws even for an equal value and doesn't call the changed hook.
void sliderSetValue(Requester& req, Gadget& g, int value) {
  SliderFields& s = g.slider;
  s.value = int16_t(std::clamp(value, 0, int(std::max<int16_t>(s.maximum, 0))));
  placeThumb(s);
  drawThumb(req, s);
}

void sliderPress(Requester& req, Gadget& g, int x, int y) {
  SliderFields& s = g.slider;
  // With nothing to scroll, the press is ignored and neither the pressed nor the released hook
  // runs.
  if (s.maximum <= 0) return;
  const Point p{int16_t(x), int16_t(y)};
  if (s.pressed) s.pressed(g);
  if (pointInRect(p, s.arrowDown)) {
    holdArrow(req, g, s.arrowDown, -1);
  } else if (pointInRect(p, s.arrowUp)) {
    holdArrow(req, g, s.arrowUp, 1);
  } else if (pointInRect(p, s.thumb)) {
    // The thumb lies inside the track, so it has to be tested first; otherwise each grab would
    // page.
    dragThumb(req, g, along(s, p) - thumbStart(s));
  } else if (pointInRect(p, s.track)) {
    pageTowards(req, g, along(s, p));
  }
  if (s.released) s.released(g);
}
