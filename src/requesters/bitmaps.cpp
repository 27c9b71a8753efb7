/*
 * Turns small images written as text, and button ends computed from a height, into
 * one-word-per-row bitmaps while compiling. The Picture constants own the rows; the accessors wrap
 * them once in static Bitmap tables and hand out references into those. Since a Bitmap here only
 * points at its rows, a Picture given to view must have static storage.
 */
#include "requesters/bitmaps.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace {

// The tallest button end sets this; the marks and arrows use fewer rows.
constexpr int kMaxRows = 21;

// Rows drawn as text, '#' for ink.
struct Picture {
  uint8_t width;
  uint8_t height;
  std::array<uint16_t, kMaxRows> rows{};
  constexpr Picture(std::initializer_list<const char*> lines)
      : width(0), height(uint8_t(lines.size())) {
    int k = 0;
    for (const char* line : lines) {
      uint16_t bits = 0;
      int i = 0;
      // The leftmost pixel is bit 15, so ".###" becomes 0x7000, and a line can hold at most 16
      // characters.
      for (; line[i]; ++i) bits = uint16_t(bits | ((line[i] == '#') << (15 - i)));
      width = uint8_t(i > width ? i : width);
      rows[size_t(k++)] = bits;
    }
  }
};

// A button end of the given height: a curve of one pixel, or of two for the default button.
constexpr Picture endPicture(int height, bool isDefault) {
  Picture p{};
  p.width = kButtonEndWidth;
  p.height = uint8_t(height);
  const uint16_t curveOuter = 0x3000, curveInner = isDefault ? 0x7000 : 0x4000;
  const uint16_t side = isDefault ? 0xC000 : 0x8000;
  // Every row first gets the straight side, then the two outermost rows at each end are
  // overwritten with the curve. A plain end starts "..##", ".#..", "#..."; a default one "..##",
  // ".###", "##..".
  for (int k = 0; k < height; ++k) p.rows[size_t(k)] = side;
  p.rows[0] = p.rows[size_t(height - 1)] = curveOuter;
  p.rows[1] = p.rows[size_t(height - 2)] = curveInner;
  return p;
}

// Pixel i moves to width - 1 - i, staying left-aligned in the word: at width 4, 0x3000 becomes
// 0xC000 and 0x8000 becomes 0x1000.
constexpr uint16_t mirrored(uint16_t row, int width) {
  uint16_t out = 0;
  for (int i = 0; i < width; ++i) {
    if (row & (0x8000 >> i)) out = uint16_t(out | (0x8000 >> (width - 1 - i)));
  }
  return out;
}

constexpr Picture mirror(Picture p) {
  for (int k = 0; k < p.height; ++k) p.rows[size_t(k)] = mirrored(p.rows[size_t(k)], p.width);
  return p;
}

constexpr int kEndHeights[] = {14, 17, 18, 21};

struct EndSet {
  Picture left[4][2];
  Picture right[4][2];
  constexpr EndSet() : left{}, right{} {
    for (int h = 0; h < 4; ++h) {
      for (int d = 0; d < 2; ++d) {
        left[h][d] = endPicture(kEndHeights[h], d == 1);
        right[h][d] = mirror(left[h][d]);
      }
    }
  }
};
constexpr EndSet kEnds;

constexpr Picture kRadio[2] = {
    {"...######...", ".##......##.", "#..........#", "#..........#", "#..........#",
     "#..........#", "#..........#", ".##......##.", "...######..."},
    {"...######...", ".##......##.", "#...####...#", "#..######..#", "#..######..#",
     "#..######..#", "#...####...#", ".##......##.", "...######..."},
};

constexpr Picture kCheck[2] = {
    {"#############", "#...........#", "#...........#", "#...........#", "#...........#",
     "#...........#", "#...........#", "#...........#", "#############"},
    {"#############", "##.........##", "#.##.....##.#", "#...##.##...#", "#.....#.....#",
     "#...##.##...#", "#.##.....##.#", "##.........##", "#############"},
};

// In the order of the Arrow enumeration, whose value is the index in arrowBitmap.
constexpr Picture kArrows[4] = {
    {"...#", "..##", ".###", "####", ".###", "..##", "...#"},
    {"#...", "##..", "###.", "####", "###.", "##..", "#..."},
    {"...#...", "..###..", ".#####.", "#######"},
    {"#######", ".#####.", "..###..", "...#..."},
};

Bitmap view(const Picture& p) { return Bitmap{p.width, p.height, p.rows.data()}; }

}  // namespace

const Bitmap& buttonEnd(int height, bool isDefault, bool right) {
  static const auto views = [] {
    std::array<std::array<std::array<Bitmap, 2>, 4>, 2> v{};
    for (int h = 0; h < 4; ++h) {
      for (int d = 0; d < 2; ++d) {
        v[0][size_t(h)][size_t(d)] = view(kEnds.left[h][d]);
        v[1][size_t(h)][size_t(d)] = view(kEnds.right[h][d]);
      }
    }
    return v;
  }();
  size_t set = 0;
  // The heights ascend, so the last one that fits wins: 20 takes the 18-row set. Below 14 nothing
  // fits and the 14-row set stays.
  for (size_t h = 0; h < 4; ++h) {
    if (kEndHeights[h] <= height) set = h;
  }
  return views[right][set][isDefault];
}

const Bitmap& radioMark(bool on) {
  static const Bitmap marks[2] = {view(kRadio[0]), view(kRadio[1])};
  return marks[on];
}

const Bitmap& checkBox(bool on) {
  static const Bitmap boxes[2] = {view(kCheck[0]), view(kCheck[1])};
  return boxes[on];
}

const Bitmap& arrowBitmap(Arrow a) {
  static const Bitmap arrows[4] = {view(kArrows[0]), view(kArrows[1]), view(kArrows[2]),
                                   view(kArrows[3])};
  return arrows[int(a)];
}
