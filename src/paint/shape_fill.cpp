#include "paint/shape_fill.h"

#include <algorithm>

#include "paint/filled_ellipse.h"
#include "paint/scratch_table.h"
#include "paint/span_fill.h"
#include "paint/square_units.h"
#include "paint/surface.h"

namespace {

bool spanOrStop(void*, int x1, int x2, int y) {
  fillSpan(x1, x2, y);
  return !userAbort();
}

// The leftmost and rightmost outline point of each row of the page clip, two tables of one
// word per row in the scratch segment; rows beyond its capacity are left out.
constexpr int16_t kNoLeft = 32000;
constexpr int16_t kNoRight = -32000;

struct RowTables {
  RowTables() : left(0, scratch.bytes / 2), right(scratch.bytes / 2, scratch.bytes / 2) {
    rows = std::min<int>(surface.visible.h, left.capacity);
    for (int i = 0; i < rows; ++i) {
      left.set(i, kNoLeft);
      right.set(i, kNoRight);
    }
  }
  ScratchTable<int16_t> left;
  ScratchTable<int16_t> right;
  int rows = 0;
  int first = 32767;  // the touched rows
  int last = -1;
};
RowTables* rowTables = nullptr;

void widenRow(int x, int y) {
  RowTables& t = *rowTables;
  const int row = y - surface.visible.y;
  if (row < 0 || row >= t.rows) return;
  const int16_t cx = int16_t(std::clamp(x, -32000, 32000));
  if (cx < t.left.get(row)) t.left.set(row, cx);
  if (cx > t.right.get(row)) t.right.set(row, cx);
  t.first = std::min(t.first, row);
  t.last = std::max(t.last, row);
}

Rect ellipseBox(const EllipsePoints& e) {
  // The outline lies within |P - C| + |Q - C| of the centre along each axis.
  const int w = std::abs(e.p.x - e.c.x) + std::abs(e.q.x - e.c.x);
  const int h = std::abs(e.p.y - e.c.y) + std::abs(e.q.y - e.c.y);
  return Rect{int16_t(e.c.x - w), int16_t(e.c.y - h), int16_t(2 * w + 1), int16_t(2 * h + 1)};
}

}  // namespace

void fillRect(const Rect& r) {
  for (int y = r.y; y < r.y + r.h; ++y) {
    fillSpan(r.x, r.x + r.w - 1, y);
    if (userAbort()) break;
  }
  damageNotify(r);
}

void fillCircle(int cx, int cy, int radius) {
  const int ry = verticalFor(radius);
  fillEllipseAxes(cx, cy, radius, ry, SpanSink{spanOrStop, nullptr});
  damageNotify(Rect{int16_t(cx - radius), int16_t(cy - ry), int16_t(2 * radius + 1), int16_t(2 * ry + 1)});
}

void fillEllipse(const EllipsePoints& e) {
  RowTables tables;
  rowTables = &tables;
  // The outline only fills the tables: the user-abort test waits for the rows.
  const bool traced = traceEllipse(e, widenRow, false);
  rowTables = nullptr;
  if (traced) {
    for (int row = tables.first; row <= tables.last; ++row) {
      const int left = tables.left.get(row), right = tables.right.get(row);
      if (left <= right) fillSpan(left, right, row + surface.visible.y);
      if (userAbort()) break;
    }
  }
  damageNotify(ellipseBox(e));
}
