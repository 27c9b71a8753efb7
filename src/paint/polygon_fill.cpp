#include "paint/polygon_fill.h"

#include "paint/scratch_table.h"
#include "paint/gradient.h"
#include "paint/span_fill.h"
#include "paint/surface.h"

namespace {

struct Edge {
  int16_t top;     // first scan line
  int16_t bottom;  // the scan line it ends before
  int32_t slope;   // 16.16 x per scan line
  int32_t x;       // 16.16, advanced before each scan line it crosses
};
static_assert(sizeof(Edge) == 12);

struct EdgeTable : ScratchTable<Edge> {
  EdgeTable() : ScratchTable<Edge>(scratch.bytes / 2, scratch.bytes / 2) {
    capacity = polygonEdgeCapacity();
  }
  int count = 0;

  // Kept sorted by the top scan line, after the edges with the same one.
  void insert(const Edge& e) {
    if (count >= capacity) return;
    int i = count++;
    for (; i > 0 && get(i - 1).top > e.top; --i) set(i, get(i - 1));
    set(i, e);
  }
  void add(Point a, Point b) {
    if (a.y == b.y) return;
    if (a.y > b.y) std::swap(a, b);
    Edge e;
    e.top = a.y;
    e.bottom = b.y;
    e.slope = int32_t((int64_t(b.x - a.x) << 16) / (b.y - a.y));
    e.x = (int32_t(a.x) << 16) - e.slope / 2 + 0x8000;
    insert(e);
  }
};

// The edges crossing the scan line: [first, last) of the table, sorted by x.
struct Active {
  int first = 0;
  int last = 0;
};

// Moves edge i to the front of the range and out of it.
void removeAt(EdgeTable& t, Active& a, int i) {
  const Edge gone = t.get(i);
  for (int k = i; k > a.first; --k) t.set(k, t.get(k - 1));
  t.set(a.first++, gone);
}

// Advances edge i and moves it back past the edges with a larger x.
void advance(EdgeTable& t, const Active& a, int i) {
  Edge e = t.get(i);
  e.x += e.slope;
  for (; i > a.first && t.get(i - 1).x > e.x; --i) t.set(i, t.get(i - 1));
  t.set(i, e);
}

void scanLine(EdgeTable& t, Active& a, int y) {
  while (a.last < t.count && t.get(a.last).top <= y) ++a.last;
  for (int i = a.first; i < a.last; ++i) {
    if (t.get(i).bottom <= y) {
      removeAt(t, a, i);
    } else {
      advance(t, a, i);
    }
  }
}

void paintPairs(const EdgeTable& t, const Active& a, int y, PolygonSpan span) {
  for (int i = a.first; i + 1 < a.last; i += 2) {
    const int left = t.get(i).x >> 16, right = (t.get(i + 1).x >> 16) - 1;
    if (left <= right) span(left, right, y);
  }
}

}  // namespace

int polygonEdgeCapacity() { return int(scratch.bytes / 24) - 1; }

void scanPolygon(const Point* points, int n, PolygonSpan span) {
  if (n < 2) return;
  EdgeTable table;
  for (int i = 0; i < n; ++i) table.add(points[i], points[(i + 1) % n]);
  if (table.count < 2) return;
  Active a;
  for (int y = table.get(0).top;; ++y) {
    scanLine(table, a, y);
    if (a.first == a.last) break;
    paintPairs(table, a, y, span);
    if (userAbort()) break;
  }
}

void fillPolygon(const Point* points, int n) {
  if (n < 2) return;
  Rect box{points[0].x, points[0].y, 1, 1};
  for (int i = 1; i < n; ++i) rectUnion(&box, Rect{points[i].x, points[i].y, 1, 1});
  fillSetup(box);
  scanPolygon(points, n, fillSpan);
  damageNotify(box);
}
