// The pointer shapes, normal and large, drawn as text: '.' shows the screen, '#' is black,
// 'o' white and 'x' inverts the screen.
#include <cstddef>

#include "display/screen_state.h"
#include "input/input_events.h"

namespace {

// A screen of 347 lines still gets the normal shapes, one of 348 the large ones.
constexpr int kLargeAbove = 347;  // screen lines
constexpr int kShapeCount = 11;

// Bit 15 of a row is its leftmost pixel, so a shape can be at most 16 pixels wide. A width of 0
// marks an entry without a picture.
struct ShapeBits {
  uint16_t andMask[16] = {};
  uint16_t xorMask[16] = {};
  uint16_t width = 0;
  uint16_t height = 0;
};

// Being constexpr, this lets the drawings be measured and packed while compiling.
constexpr int rowLength(const char* row) {
  int n = 0;
  while (row[n]) ++n;
  return n;
}

// Every row as wide as the first; the width 0 when they differ, which the checks below catch.
template <size_t N>
constexpr ShapeBits art(const char* const (&rows)[N]) {
  // The masks have 16 rows; a drawing with more would index past them, which constant evaluation
  // rejects as a compile error.
  ShapeBits b;
  b.width = uint16_t(rowLength(rows[0]));
  b.height = uint16_t(N);
  for (size_t r = 0; r < N; ++r) {
    // Once the width is 0, any later row that is not empty differs from it too, so the mark stays
    // to the end.
    if (rowLength(rows[r]) != b.width) b.width = 0;
    uint16_t a = 0xFFFF;
    uint16_t x = 0;
    for (int i = 0; rows[r][i]; ++i) {
      const uint16_t bit = uint16_t(0x8000 >> i);
      const char c = rows[r][i];
      // The screen is ANDed with a, then XORed with x. '#' clears the AND bit and gives 0, 'o'
      // also sets the XOR bit and gives 1, 'x' sets just the XOR bit and flips the screen, and '.'
      // changes neither. The row "#o#......" packs to a = 0x1FFF and x = 0x4000.
      if (c == '#' || c == 'o') a = uint16_t(a & ~bit);
      if (c == 'o' || c == 'x') x = uint16_t(x | bit);
    }
    b.andMask[r] = a;
    b.xorMask[r] = x;
  }
  return b;
}

constexpr const char* kArrow[] = {
    "#........", "##.......", "#o#......", "#oo#.....", "#ooo#....", "#oooo#...",
    "#ooooo#..", "#oooooo#.", "#oooo####", "#oo#.....", "###......",
};
constexpr const char* kArrowLarge[] = {
    "#...........", "##..........", "#o#.........", "#oo#........",
    "#ooo#.......", "#oooo#......", "#ooooo#.....", "#oooooo#....",
    "#ooooooo#...", "#oooooooo#..", "#ooooooooo#.", "#oooooo#####",
    "#ooo#oo#....", "#oo#.#oo#...", "#o#..#oo#...", "##....##....",
};
constexpr const char* kBucket[] = {
    "....#....", "...#o#...", "..#ooo#..", ".#ooooo#.", "#o#ooooo#",
    "#o.#ooo#.", "#o..#o#..", "#o...#...", ".#.......",
};
constexpr const char* kBucketLarge[] = {
    "........##......", ".......#oo#.....", "......#oooo#....", ".....#oooooo#...",
    "....#oooooooo#..", "...#oooooooooo#.", "..#o#oooooooooo#", ".#oo.#oooooooo#.",
    ".#oo..#oooooo#..", ".#oo...#oooo#...", ".#oo....#oo#....", ".#oo.....##.....",
    ".#oo............", "..#o............", "..#o............", "..##............",
};
// Drawn wholly in 'x', so it shows up on light and dark pictures alike. The centre is left open,
// which keeps the pixel under the hot spot visible.
constexpr const char* kCross[] = {
    "....x....", "....x....", "....x....", ".........", "xxx...xxx",
    ".........", "....x....", "....x....", "....x....",
};
constexpr const char* kCrossLarge[] = {
    ".......x.......", ".......x.......", ".......x.......", ".......x.......",
    ".......x.......", "...............", "...............", "xxxxx.....xxxxx",
    "...............", "...............", ".......x.......", ".......x.......",
    ".......x.......", ".......x.......", ".......x.......",
};
// The hot spot in both sizes is where the two black strokes meet.
constexpr const char* kBusy[] = {
    "....#####....", "..##ooooo##..", ".#ooooooooo#.", ".#oooo#oooo#.", "#ooooo#ooooo#",
    "#ooooo#ooooo#", "#ooooo###ooo#", "#ooooooooooo#", "#ooooooooooo#", ".#ooooooooo#.",
    ".#ooooooooo#.", "..##ooooo##..", "....#####....",
};
constexpr const char* kBusyLarge[] = {
    ".....#####.....", "...##ooooo##...", "..#ooooooooo#..", ".#ooooo#ooooo#.",
    ".#ooooo#ooooo#.", "#oooooo#oooooo#", "#oooooo#oooooo#", "#oooooo####ooo#",
    "#ooooooooooooo#", "#ooooooooooooo#", ".#ooooooooooo#.", ".#ooooooooooo#.",
    "..#ooooooooo#..", "...##ooooo##...", ".....#####.....",
};
constexpr const char* kBox[] = {
    "########", "#oooooo#", "#o....o#", "#o....o#", "#o....o#", "#oooooo#", "########",
};
constexpr const char* kBoxLarge[] = {
    "#############", "#ooooooooooo#", "#o.........o#", "#o.........o#", "#o.........o#",
    "#o.........o#", "#o.........o#", "#ooooooooooo#", "#############",
};
// Unlike kCross, the bars run through the centre, so the pixel under the hot spot is inverted.
constexpr const char* kCrossBars[] = {
    "...xxx...", "....x....", "....x....", "x...x...x", "xxxxxxxxx",
    "x...x...x", "....x....", "....x....", "...xxx...",
};
constexpr const char* kCrossBarsLarge[] = {
    ".....xxxxx.....", ".......x.......", ".......x.......", ".......x.......",
    ".......x.......", "x......x......x", "x......x......x", "xxxxxxxxxxxxxxx",
    "x......x......x", "x......x......x", ".......x.......", ".......x.......",
    ".......x.......", ".......x.......", ".....xxxxx.....",
};
constexpr const char* kCrossDiamond[] = {
    ".....x.....", ".....x.....", ".....x.....", ".....x.....", "....x.x....", "xxxx...xxxx",
    "....x.x....", ".....x.....", ".....x.....", ".....x.....", ".....x.....",
};
constexpr const char* kCrossDiamondLarge[] = {
    ".......x.......", ".......x.......", ".......x.......", ".......x.......",
    ".......x.......", "......x.x......", ".....x...x.....", "xxxxx.....xxxxx",
    ".....x...x.....", "......x.x......", ".......x.......", ".......x.......",
    ".......x.......", ".......x.......", ".......x.......",
};
// Already fills the 16 by 16 masks, so both tables use this one drawing. Its hot spot (7, 1) is
// near the top of a finger.
constexpr const char* kHand[] = {
    "......##.##.....", "..##.#oo#oo#....", ".#oo##oo#oo#.##.", ".#oo##oo#oo##oo#",
    "..#oo#oo#oo#oo#.", "..#oo#oo#oo#oo#.", ".##ooooooooooo#.", "#oo#oooooooooo#.",
    "#ooooooooooooo#.", ".#oooooooooooo#.", "..#ooooooooooo#.", "..#oooooooooo#..",
    "...#ooooooooo#..", "....#oooooooo#..", "....#oooooooo#..", "....##########..",
};
constexpr const char* kHorizontal[] = {
    "..#.....#..", ".#o#...#o#.", "#oo#####oo#", "#ooooooooo#",
    "#oo#####oo#", ".#o#...#o#.", "..#.....#..",
};
constexpr const char* kHorizontalLarge[] = {
    "...#.......#...", "..#o#.....#o#..", ".#oo#######oo#.", "#ooooooooooooo#",
    "#ooooooooooooo#", "#ooooooooooooo#", ".#oo#######oo#.", "..#o#.....#o#..",
    "...#.......#...",
};

// The hot spot counts pixels from the top left corner of the drawing, starting at 0. It has to be
// changed together with the drawing, since the size checks below do not cover it.
struct ShapeArt {
  ShapeBits bits;
  uint16_t hotX;
  uint16_t hotY;
};

// The position in the table is the shape's index, and kLarge must keep the same order because
// pointerShapeOf uses one index for both. The empty entries 0 and 9 stand for no pointer.
constexpr ShapeArt kNormal[kShapeCount] = {
    {},
    {art(kArrow), 0, 0},
    {art(kBucket), 0, 7},
    {art(kCross), 4, 4},
    {art(kBusy), 6, 6},
    {art(kBox), 0, 0},
    {art(kCrossBars), 4, 4},
    {art(kCrossDiamond), 5, 5},
    {art(kHand), 7, 1},
    {},
    {art(kHorizontal), 5, 3},
};
// The hot spots are set separately for the larger drawings: the bucket's moves from (0, 7) to (2,
// 15), the foot of its left-hand stroke.
constexpr ShapeArt kLarge[kShapeCount] = {
    {},
    {art(kArrowLarge), 0, 0},
    {art(kBucketLarge), 2, 15},
    {art(kCrossLarge), 7, 7},
    {art(kBusyLarge), 7, 7},
    {art(kBoxLarge), 0, 0},
    {art(kCrossBarsLarge), 7, 7},
    {art(kCrossDiamondLarge), 7, 7},
    {art(kHand), 7, 1},
    {},
    {art(kHorizontalLarge), 7, 4},
};

struct Size {
  int width, height;
};
constexpr bool sized(const ShapeArt& a, Size s) {
  return a.bits.width == s.width && a.bits.height == s.height;
}
// Stops the build when a row is mistyped: uneven rows leave the width at 0, which matches none of
// these sizes. Entries 0 and 9 have no drawing to check.
static_assert(sized(kNormal[1], {9, 11}) && sized(kLarge[1], {12, 16}));
static_assert(sized(kNormal[2], {9, 9}) && sized(kLarge[2], {16, 16}));
static_assert(sized(kNormal[3], {9, 9}) && sized(kLarge[3], {15, 15}));
static_assert(sized(kNormal[4], {13, 13}) && sized(kLarge[4], {15, 15}));
static_assert(sized(kNormal[5], {8, 7}) && sized(kLarge[5], {13, 9}));
static_assert(sized(kNormal[6], {9, 9}) && sized(kLarge[6], {15, 15}));
static_assert(sized(kNormal[7], {11, 11}) && sized(kLarge[7], {15, 15}));
static_assert(sized(kNormal[8], {16, 16}) && sized(kLarge[8], {16, 16}));
static_assert(sized(kNormal[10], {11, 7}) && sized(kLarge[10], {15, 9}));

// The result points at the masks inside a rather than copying them, so a has to outlive it; the
// two constant tables do.
PointerShape shapeOf(const ShapeArt& a) {
  if (a.bits.width == 0) return PointerShape{};
  return PointerShape{a.bits.width, 2, a.bits.height, a.hotX, a.hotY, a.bits.andMask,
                      a.bits.xorMask};
}

struct ShapeSet {
  PointerShape shapes[kShapeCount];
};

// Taking the table by reference matters: with a local copy, the mask pointers would dangle after
// the return.
ShapeSet makeSet(const ShapeArt (&arts)[kShapeCount]) {
  ShapeSet set;
  for (int i = 0; i < kShapeCount; ++i) set.shapes[i] = shapeOf(arts[i]);
  return set;
}

// Built once, so that an index keeps giving the same mask addresses for a given size.
// setPointerShape relies on that to recognise a shape that is already set.
const ShapeSet normalSet = makeSet(kNormal);
const ShapeSet largeSet = makeSet(kLarge);
const PointerShape noShape{};

}  // namespace

const PointerShape& pointerShapeOf(int index) {
  // An index outside the table yields a shape of width 0, which hides the pointer instead of
  // failing.
  if (index < 0 || index >= kShapeCount) return noShape;
  // Looked up on each call, so a change of screen height affects the next lookup, not a shape
  // fetched earlier.
  const bool large = screenState.screen.bounds.h > kLargeAbove;
  return (large ? largeSet : normalSet).shapes[index];
}
