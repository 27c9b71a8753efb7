/*
 * Resamples, flips, turns and shears grids of one byte a pixel, with no knowledge of brushes or
 * the screen. Results are nearest-neighbour: pixels are copied and never blended, so no new
 * colours appear. Shears and free turns fill the uncovered area with the transparent colour. For a
 * free turn, the caller sizes the destination first, as turnedSize works out; the slow turns can
 * be stopped between rows, leaving the destination unfinished.
 */
#include "brush/grid_transforms.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// index[k] = floor(k * from / to), walked with an accumulator. Grids are at most 32,767
// pixels a side.
std::vector<uint16_t> nearestIndexes(int from, int to) {
  std::vector<uint16_t> index(static_cast<size_t>(to));
  // acc holds the remainder and is below `to` at the start of each pass. From 3 to 5 the indexes
  // are 0, 0, 1, 1, 2.
  int source = 0, acc = 0;
  for (int k = 0; k < to; ++k) {
    index[size_t(k)] = uint16_t(source);
    acc += from;
    while (acc >= to) {
      ++source;
      acc -= to;
    }
  }
  return index;
}

// C++ division rounds towards zero, which is wrong for negative starts: -7 / 2 gives -3, and this
// gives -4.
int64_t floorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if (a % b != 0 && ((a < 0) != (b < 0))) --q;
  return q;
}
int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

// Both ends are included; lo > hi means empty.
struct Span {
  int64_t lo;
  int64_t hi;
};

// The j of [0, n) for which (start + j * step) >> 16 lies in [0, limit).
Span insideSpan(int64_t start, int64_t step, int64_t limit, int n) {
  // The largest 16.16 value whose whole part is still limit - 1. With limit 4, start 0 and step
  // 0x8000, j runs from 0 to 7: 7 lands on 3.5, while 8 would land on 4.
  const int64_t top = (limit << 16) - 1;
  Span s{0, n - 1};
  if (step == 0) {
    // The position never moves, so either the whole row is inside or none of it.
    if (start < 0 || start > top) s.hi = -1;
    return s;
  }
  if (step > 0) {
    s.lo = std::max(s.lo, ceilDiv(-start, step));
    s.hi = std::min(s.hi, floorDiv(top - start, step));
  } else {
    // Dividing by a negative step reverses the inequalities, so the upper limit now gives the
    // first j.
    s.lo = std::max(s.lo, ceilDiv(top - start, step));
    s.hi = std::min(s.hi, floorDiv(-start, step));
  }
  return s;
}

constexpr int64_t kHalf = 0x8000;

}  // namespace

void scaleGrid(const PixelGrid& src, PixelGrid& dst) {
  if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return;
  const std::vector<uint16_t> columns = nearestIndexes(src.w, dst.w);
  const std::vector<uint16_t> rows = nearestIndexes(src.h, dst.h);
  const uint16_t* column = columns.data();
  for (int k = 0; k < dst.h; ++k) {
    uint8_t* d = dst.row(k);
    // When enlarging, neighbouring rows often share a source row, and the finished one is simply
    // copied.
    if (k > 0 && rows[size_t(k)] == rows[size_t(k - 1)]) {
      std::memcpy(d, dst.row(k - 1), size_t(dst.w));
      continue;
    }
    const uint8_t* s = src.row(rows[size_t(k)]);
    if (src.w == dst.w) {
      std::memcpy(d, s, size_t(dst.w));
      continue;
    }
    for (int j = 0; j < dst.w; ++j) d[j] = s[column[j]];
  }
}

void flipColumns(PixelGrid& g) {
  for (int y = 0; y < g.h; ++y) std::reverse(g.row(y), g.row(y) + g.w);
}

void flipRows(PixelGrid& g) {
  // The two ends meet in the middle; with an odd height the middle row stays put.
  for (int top = 0, bottom = g.h - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(g.row(top), g.row(top) + g.w, g.row(bottom));
  }
}

bool turnClockwise(const PixelGrid& src, PixelGrid& dst, StopTest stop) {
  dst.resize(src.h, src.w);
  for (int x = 0; x < src.w; ++x) {
    uint8_t* d = dst.row(x);
    // Source column x becomes row x, read from the bottom up, so the old bottom-left pixel lands
    // top-left.
    for (int y = 0; y < src.h; ++y) d[src.h - 1 - y] = src.at(x, y);
    if (stop && stop()) return false;
  }
  return true;
}

void shearGrid(const PixelGrid& src, int d, bool vertical, uint8_t transparent, PixelGrid& dst) {
  const int size = std::abs(d);
  const int lines = vertical ? src.w : src.h;  // the rows (columns) that move
  const int length = vertical ? src.h : src.w;
  if (vertical) {
    dst.resize(src.w, src.h + size);
  } else {
    dst.resize(src.w + size, src.h);
  }
  dst.fill(transparent);
  // A negative shear starts fully shifted and works back to 0, so offsets stay within the `size`
  // extra pixels.
  int offset = d < 0 ? size : 0;
  // Starting half full centres the steps: with d = 2 and 4 lines the offsets are 0, 0, 1, 1, and
  // with d = -2 they are 2, 2, 1, 1.
  int acc = lines / 2;
  const int step = d < 0 ? -1 : 1;
  for (int i = 0; i < lines; ++i) {
    if (vertical) {
      for (int y = 0; y < length; ++y) dst.row(offset + y)[i] = src.at(i, y);
    } else {
      std::memcpy(dst.row(i) + offset, src.row(i), size_t(length));
    }
    acc += size;
    while (acc > lines) {
      offset += step;
      acc -= lines;
    }
  }
}

// The box that holds the turned rectangle, rounded to whole pixels and at least 1 x 1. With cos 0
// and sin 0x10000, 3 x 2 becomes 2 x 3.
void turnedSize(int w, int h, const Turn& t, int* outW, int* outH) {
  const int64_t c = std::abs(int64_t(t.cos)), s = std::abs(int64_t(t.sin));
  *outW = std::max<int>(1, int((w * c + h * s + kHalf) >> 16));
  *outH = std::max<int>(1, int((w * s + h * c + kHalf) >> 16));
}

// Works backwards, finding the source of each destination pixel, so the turned image has no holes.
// Turning 3 x 2 by cos 0 and sin 0x10000 into 2 x 3, destination (0, 0) takes source (0, 1).
bool turnGrid(const PixelGrid& src, const Turn& t, uint8_t transparent, PixelGrid& dst, StopTest stop) {
  const int64_t c = t.cos, s = t.sin;
  const int64_t w = src.w, h = src.h, dw = dst.w, dh = dst.h;
  // Where the centre of destination pixel (0, 0) comes from, less half a pixel, so that
  // rounding to the nearest pixel is a shift.
  const int64_t x0 = ((((w - 1) << 16) + (1 - dw) * c + (1 - dh) * s) >> 1) + kHalf;
  const int64_t y0 = ((((h - 1) << 16) - (1 - dw) * s + (1 - dh) * c) >> 1) + kHalf;
  const uint8_t* pixels = src.px.data();
  for (int i = 0; i < dst.h; ++i) {
    uint8_t* d = dst.row(i);
    const int64_t rowX = x0 + i * s, rowY = y0 + i * c;
    const Span across = insideSpan(rowX, c, w, dst.w);
    const Span down = insideSpan(rowY, -s, h, dst.w);
    // Only where both source coordinates are in range may pixels be read; this overlap lets the
    // inner loop run without bounds checks.
    const int64_t lo = std::max(across.lo, down.lo), hi = std::min(across.hi, down.hi);
    if (lo > hi) {
      std::memset(d, transparent, size_t(dst.w));
    } else {
      std::memset(d, transparent, size_t(lo));
      int64_t sx = rowX + lo * c, sy = rowY - lo * s;
      for (int64_t j = lo; j <= hi; ++j, sx += c, sy -= s) d[j] = pixels[(sy >> 16) * w + (sx >> 16)];
      // hi is included in the copied run, so the right margin starts one past it.
      std::memset(d + hi + 1, transparent, size_t(dst.w - 1 - hi));
    }
    if (stop && stop()) return false;
  }
  return true;
}
