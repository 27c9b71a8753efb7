// Mouse driver services (INT 33h) and the host side that feeds them.
#include "machine/mouse.h"

#include <algorithm>

#include "machine/machine.h"

namespace machine {

namespace {

constexpr uint16_t kPresent = 0xFFFF;
constexpr uint16_t kButtonCount = 2;
constexpr uint16_t kButtonMask = 0x3;
constexpr int16_t kDefaultMaxX = 639;
constexpr int16_t kDefaultMaxY = 199;
constexpr int16_t kDefaultRatioX = 8;
constexpr int16_t kDefaultRatioY = 16;
constexpr uint16_t kDefaultThreshold = 64;

// Host pixel p of an extent of n pixels onto the range: the ends meet the ends, so with
// a range of 0..(n*8-8) pixel p lands exactly on p*8.
int16_t mapOnto(int16_t min, int16_t max, int p, int extent) {
  if (extent <= 1) return min;
  p = std::clamp(p, 0, extent - 1);
  return int16_t(min + int64_t(p) * (max - min) / (extent - 1));
}

}  // namespace

MouseDriver::MouseDriver(Machine& m) : m_(m) {
  reset();
  if (!m.config().mousePresent) {
    // No driver loaded: the vector holds an IRET, so a reset leaves AX = 0.
    m.setVector(0x33, m.registerNative([](Regs&) {}));
    return;
  }
  m.setVector(0x33, m.registerNative([this](Regs& r) { service(r); }));
}

void MouseDriver::reset() {
  x_ = Axis{Range{0, kDefaultMaxX}, 0, kDefaultRatioX, 0};
  y_ = Axis{Range{0, kDefaultMaxY}, 0, kDefaultRatioY, 0};
  x_.pos = int16_t(kDefaultMaxX / 2);
  y_.pos = int16_t(kDefaultMaxY / 2);
  showCount_ = -1;
  speedThreshold_ = kDefaultThreshold;
  handlerMask_ = 0;
  handler_ = FarAddr{};
  pending_.clear();
}

void MouseDriver::service(Regs& r) {
  switch (r.ax) {
    case 0x00:
      reset();
      r.ax = kPresent;
      r.bx = kButtonCount;
      return;
    case 0x01:
      // The driver's own cursor is never drawn; the count is kept for a later hide.
      if (showCount_ < 0) ++showCount_;
      return;
    case 0x02:
      --showCount_;
      return;
    case 0x03:
      m_.poll();
      r.bx = buttons_;
      r.cx = uint16_t(x_.pos);
      r.dx = uint16_t(y_.pos);
      return;
    case 0x04:
      moveTo(x_, int16_t(r.cx));
      moveTo(y_, int16_t(r.dx));
      return;
    case 0x07:
      setRange(x_, int16_t(r.cx), int16_t(r.dx));
      return;
    case 0x08:
      setRange(y_, int16_t(r.cx), int16_t(r.dx));
      return;
    case 0x0C:
      handlerMask_ = r.cx;
      handler_ = FarAddr{r.es, r.dx};
      return;
    case 0x0F:
      x_.ratio = int16_t(r.cx);
      y_.ratio = int16_t(r.dx);
      return;
    case 0x13:
      speedThreshold_ = r.dx;
      return;
    case 0x14:
      swapHandler(r);
      return;
    default:
      return;
  }
}

void MouseDriver::swapHandler(Regs& r) {
  const uint16_t oldMask = handlerMask_;
  const FarAddr old = handler_;
  handlerMask_ = r.cx;
  handler_ = FarAddr{r.es, r.dx};
  r.cx = oldMask;
  r.es = old.seg;
  r.dx = old.off;
}

void MouseDriver::setRange(Axis& axis, int16_t a, int16_t b) {
  axis.range = Range{std::min(a, b), std::max(a, b)};
  moveTo(axis, axis.pos);
}

void MouseDriver::moveTo(Axis& axis, int16_t pos) {
  axis.pos = std::clamp(pos, axis.range.min, axis.range.max);
}

MouseDriver::Event MouseDriver::current(uint16_t conditions) const {
  return Event{conditions, buttons_, x_.pos, y_.pos, int16_t(x_.eighths / 8),
               int16_t(y_.eighths / 8)};
}

void MouseDriver::queue(uint16_t conditions) {
  const Event e = current(conditions);
  // Only the latest place of a run of moves matters to a handler.
  if (conditions == kMoved && !pending_.empty() && pending_.back().conditions == kMoved) {
    pending_.back() = e;
    return;
  }
  pending_.push_back(e);
}

void MouseDriver::hostMove(int x, int y, int width, int height) {
  if (!m_.config().mousePresent) return;
  const int16_t nx = mapOnto(x_.range.min, x_.range.max, x, width);
  const int16_t ny = mapOnto(y_.range.min, y_.range.max, y, height);
  if (nx == x_.pos && ny == y_.pos) return;
  // Motion counters in eighths of a mickey: positions move 8 / ratio per mickey.
  x_.eighths += (nx - x_.pos) * x_.ratio;
  y_.eighths += (ny - y_.pos) * y_.ratio;
  x_.pos = nx;
  y_.pos = ny;
  queue(kMoved);
}

void MouseDriver::hostButtons(unsigned buttons) {
  if (!m_.config().mousePresent) return;
  const uint16_t now = uint16_t(buttons & kButtonMask);
  const uint16_t changed = now ^ buttons_;
  if (!changed) return;
  uint16_t conditions = 0;
  if (changed & 1) conditions |= (now & 1) ? kLeftDown : kLeftUp;
  if (changed & 2) conditions |= (now & 2) ? kRightDown : kRightUp;
  buttons_ = now;
  queue(conditions);
}

void MouseDriver::deliverPending() {
  while (!pending_.empty()) {
    const Event e = pending_.front();
    pending_.pop_front();
    if (!(e.conditions & handlerMask_)) continue;
    Regs r;
    r.ax = e.conditions;
    r.bx = e.buttons;
    r.cx = uint16_t(e.x);
    r.dx = uint16_t(e.y);
    r.si = uint16_t(e.mickeysX);
    r.di = uint16_t(e.mickeysY);
    m_.callFar(handler_, r);
  }
}

}  // namespace machine
