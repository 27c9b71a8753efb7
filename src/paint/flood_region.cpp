/*
 * Fills a connected area run by run, working outward from the seed. floodRegion paints the seed's
 * run and queues it once upward and once downward; follow then takes each queue entry, paints the
 * runs it touches in the next row and queues those in turn. Painting is also the only record of
 * what is done: a painted pixel must stop being fillable, or the same runs would be queued again
 * without end.
 */
#include "paint/flood_region.h"

#include <cstdint>
#include <memory>
#include <new>

namespace {

struct Entry {
  int16_t direction;
  int16_t left;
  int16_t right;
  int16_t y;
};

struct Ring {
  std::unique_ptr<Entry[]> slots;
  int capacity = 0;
  int head = 0;
  int count = 0;
  bool overflow = false;

  void push(int d, int l, int r, int y) {
    // The run arriving here is already painted; storing it would overwrite the waiting entry at
    // head, so it is dropped.
    if (count == capacity) {
      overflow = true;
      return;
    }
    slots[(head + count) % capacity] = {int16_t(d), int16_t(l), int16_t(r), int16_t(y)};
    ++count;
  }
  Entry pop() {
    const Entry e = slots[head];
    head = (head + 1) % capacity;
    --count;
    return e;
  }
};

bool allocate(Ring& q, int capacity) {
  for (int n = capacity; n > 0; n /= 2) {
    q.slots.reset(new (std::nothrow) Entry[size_t(n)]);
    if (q.slots) {
      q.capacity = n;
      return true;
    }
  }
  return false;
}

struct Scan {
  const FloodTarget& t;
  int right() const { return t.clip.x + t.clip.w - 1; }
  // The first fillable x in from..to of row y, or to + 1.
  int firstFillable(int y, int from, int to) const {
    while (from <= to && !t.fillable(from, y)) ++from;
    return from;
  }
  int runStart(int y, int x) const {
    while (x > t.clip.x && t.fillable(x - 1, y)) --x;
    return x;
  }
  int runEnd(int y, int x) const {
    while (x < right() && t.fillable(x + 1, y)) ++x;
    return x;
  }
  bool anyFillable(int y, int from, int to) const { return firstFillable(y, from, to) <= to; }
};

// Paints the runs of row ny that touch l..r of the row before, queues them onward, and
// queues back toward the row before the parts that reach past it.
void follow(const Scan& s, Ring& q, const Entry& e) {
  const int d = e.direction, l = e.left, r = e.right, y = e.y, ny = y + d;
  const Rect& clip = s.t.clip;
  if (ny < clip.y || ny >= clip.y + clip.h) return;
  const int first = s.firstFillable(ny, l, r);
  if (first > r) return;
  int last = r;
  while (!s.t.fillable(last, ny)) --last;
  const int L = s.runStart(ny, first), R = s.runEnd(ny, last);
  for (int x = L; x <= R;) {
    const int end = s.runEnd(ny, x);
    s.t.paint(x, end, ny);
    q.push(d, x, end, ny);
    x = s.firstFillable(ny, end + 1, R);
  }
  // Pixel l - 1 of row y is known not to be fillable, so looking back starts at l - 2: a run
  // 10..20 meeting 5..25 checks 5..8 and 22..25.
  if (L <= l - 2 && s.anyFillable(y, L, l - 2)) q.push(-d, L, l - 2, ny);
  if (R >= r + 2 && s.anyFillable(y, r + 2, R)) q.push(-d, r + 2, R, ny);
}

}  // namespace

FloodResult floodRegion(const FloodTarget& t, int x, int y, int capacity) {
  if (!rectContainsPoint(t.clip, x, y) || !t.fillable(x, y)) return FLOOD_DONE;
  Ring q;
  if (!allocate(q, capacity)) return FLOOD_OVERFLOW;
  const Scan s{t};
  const int l = s.runStart(y, x), r = s.runEnd(y, x);
  t.paint(l, r, y);
  q.push(-1, l, r, y);
  q.push(+1, l, r, y);
  while (q.count > 0) {
    // pop copies the entry out, so the pushes made by follow may reuse its slot.
    follow(s, q, q.pop());
    if (q.overflow) return FLOOD_OVERFLOW;
    if (t.abort && t.abort()) return FLOOD_ABORTED;
  }
  return FLOOD_DONE;
}
