// The masked blit: every operation in every pixel layout against a model of its pixels,
// with the brush mask, the stencil and the foreground mask each taking their part.
#include "paint/brush_shapes.h"
#include "paint/masked_blit.h"
#include "paint/pixel_rows.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

// Large enough for the blocks at all their offsets: the widest reach is page column 7 + 29 = 36 of
// 44, the lowest row 2 + 9 = 11 of 14.
constexpr int kW = 44, kH = 14;

// Each pattern is a pure function of its coordinates, so the tests can work out what a raster held
// before a blit without keeping a copy. The steps differ between patterns, so a pixel fetched from
// the wrong raster or a shifted place tends to show.
int dstColour(int x, int y) { return (x * 3 + y * 5) % pixelLayout.colourCount; }
int srcColour(int x, int y) { return (x * 7 + y + 1) % pixelLayout.colourCount; }
int bgColour(int x, int y) { return (x + 2 * y + 3) % pixelLayout.colourCount; }
bool brushBit(int x, int y) { return (x + y) % 3 != 0; }
bool stencilBit(int x, int y) { return x % 5 == 0 || y == 3; }
bool foregroundBit(int x, int y) { return (x / 2 + y) % 2 == 0; }
bool clearSourceBit(int x, int y) { return (x * y) % 4 == 1; }

void paint(Raster& r, int (*colour)(int, int)) {
  for (int y = 0; y < r.bounds.h; ++y)
    for (int x = 0; x < r.bounds.w; ++x) setPixel(r, x, y, colour(x, y));
}

// A one-plane mask: in mask form (brush masks, the stencil) or in the plane's own form.
void drawMask(Raster& r, bool maskForm, bool (*bit)(int, int)) {
  // A failed ASSERT returns from this helper only, not from the fixture or test that called it.
  ASSERT_EQ(maskForm ? rasterAllocMask(r, 1, kW, kH) : rasterAlloc(r, 1, kW, kH), 0);
  rasterZero(r);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      if (!bit(x, y)) continue;
      if (maskForm) {
        // Both ends of the span are x, so one pixel is set.
        maskSpan(r, x, x, y);
      } else {
        setPixel(r, x, y, pixelLayout.colourCount - 1);
      }
    }
}

struct BlitCase {
  int op;
  bool brushMask, stencil, foreground;
};

struct PaintMaskedBlit : ::testing::TestWithParam<Layout> {
  // The rig is built from the layout parameter before this body reads pixelLayout. The allocations
  // use EXPECT because gtest's ASSERT macros return and cannot stand in a constructor.
  PaintMaskedBlit() : rig(GetParam()) {
    const int planes = pixelLayout.planeCount;
    EXPECT_EQ(rasterAlloc(dst, planes, kW, kH), 0);
    EXPECT_EQ(rasterAlloc(src, planes, kW, kH), 0);
    EXPECT_EQ(rasterAlloc(background, planes, kW, kH), 0);
    paint(src, srcColour);
    paint(background, bgColour);
    drawMask(brush, true, brushBit);
    drawMask(stencil, true, stencilBit);
    drawMask(clearSource, true, clearSourceBit);
    // No colour maps to itself, so a remapped pixel that was left unwritten is noticed; the
    // highest colour wraps to 0.
    for (int c = 0; c < 256; ++c) remap[c] = uint8_t((c + 1) % pixelLayout.colourCount);
  }
  ~PaintMaskedBlit() override {
    for (Raster* r : {&dst, &src, &background, &brush, &stencil, &clearSource, &foreground}) rasterFree(r);
  }
  PaintRig rig;
  Raster dst, src, background, brush, stencil, clearSource, foreground;
  uint8_t remap[256];
};

TEST_P(PaintMaskedBlit, EveryOperationThroughItsMasks) {
  // With two colours 2 - 2 would give 0, and an XOR with 0 changes nothing, so 1 is used instead.
  const int colour = pixelLayout.colourCount - 2 > 0 ? pixelLayout.colourCount - 2 : 1;
  // A block at odd places in all four rasters: source, destination, page and masks.
  const int sx = 3, sy = 1, dx = 5, dy = 2, w = 29, h = 9, pageX = 7, pageY = 0;
  const BlitCase cases[] = {
      {BLIT_COPY, true, true, true},       {BLIT_COPY, false, false, false},   {BLIT_XOR, true, false, true},
      {BLIT_COLOUR, true, true, true},     {BLIT_COLOUR, false, true, false},  {BLIT_UP, true, true, true},
      {BLIT_DOWN, true, false, true},      {BLIT_UP, false, false, false},     {BLIT_BACKGROUND, true, true, true},
      {BLIT_COLOUR_CLEAR, false, true, true}, {BLIT_COPY_KEPT, true, true, true}, {BLIT_COPY_KEPT, true, false, false},
  };
  for (const BlitCase& c : cases) {
    // The blit changes both the destination and the foreground mask, so each case starts by
    // drawing them afresh.
    paint(dst, dstColour);
    drawMask(foreground, false, foregroundBit);
    MaskedBlit b;
    // This operation reads a one-plane mask as its source and paints where the mask's bits are
    // clear.
    b.src = c.op == BLIT_COLOUR_CLEAR ? &clearSource : &src;
    b.sx = sx;
    b.sy = sy;
    b.dst = &dst;
    b.dx = dx;
    b.dy = dy;
    b.w = w;
    b.h = h;
    b.op = c.op;
    b.colour = uint16_t(colour);
    b.brushMask = c.brushMask ? &brush : nullptr;
    b.stencil = c.stencil ? &stencil : nullptr;
    b.foregroundMask = c.foreground ? &foreground : nullptr;
    b.background = &background;
    b.pageX = pageX;
    b.pageY = pageY;
    b.remap = remap;
    maskedBlit(b);
    // For these operations the foreground mask limits what is written; for the others it plays no
    // part in that choice.
    const bool paintedOnly = c.op == BLIT_UP || c.op == BLIT_DOWN || c.op == BLIT_COPY_KEPT;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        // Block coordinates, from which each raster's own are derived. Destination (5,2) gives i =
        // 0, j = 0, so source and brush mask are read at (3,1), and stencil and background at page
        // (7,0). There the brush bit is set (4 % 3 = 1) and the stencil bit clear, so a copy
        // writes srcColour(3,1), 23 modulo the colour count.
        const int i = x - dx, j = y - dy;
        const int old = dstColour(x, y);
        bool write = i >= 0 && i < w && j >= 0 && j < h;
        if (write && c.brushMask) write = brushBit(sx + i, sy + j);
        // A set stencil bit protects its pixel, the reverse of the brush mask.
        if (write && c.stencil) write = !stencilBit(pageX + i, pageY + j);
        if (write && c.foreground && paintedOnly) write = foregroundBit(x, y);
        if (write && c.op == BLIT_COLOUR_CLEAR) write = !clearSourceBit(sx + i, sy + j);
        int expect = old;
        if (write) {
          switch (c.op) {
            case BLIT_COPY:
            case BLIT_COPY_KEPT: expect = srcColour(sx + i, sy + j); break;
            case BLIT_XOR: expect = old ^ colour; break;
            case BLIT_UP:
            // Up and down expect the same result, since the direction lies in the table handed
            // over.
            case BLIT_DOWN: expect = remap[old]; break;
            case BLIT_BACKGROUND: expect = bgColour(pageX + i, pageY + j); break;
            default: expect = colour; break;
          }
        }
        ASSERT_EQ(getPixel(dst, x, y), expect) << "op " << c.op << " at " << x << "," << y;
        // Copy, XOR and colour mark the pixels they write and background unmarks them; the
        // remaining operations leave the mask as it was, as do pixels held back by a mask or
        // outside the block.
        bool mark = foregroundBit(x, y);
        const bool recorded = write && c.foreground;
        if (recorded && (c.op == BLIT_COPY || c.op == BLIT_XOR || c.op == BLIT_COLOUR)) mark = true;
        if (recorded && c.op == BLIT_BACKGROUND) mark = false;
        ASSERT_EQ(getPixel(foreground, x, y) != 0, mark) << "foreground mask, op " << c.op << " at " << x << "," << y;
      }
  }
}

TEST_P(PaintMaskedBlit, PixelBlocksReadAndWriteEveryLayout) {
  paint(dst, dstColour);
  uint8_t pixels[kW * kH];
  readPixelBlock(dst, 3, 2, 31, 9, pixels, kW);
  for (int j = 0; j < 9; ++j)
    for (int i = 0; i < 31; ++i) ASSERT_EQ(pixels[j * kW + i], dstColour(3 + i, 2 + j)) << i << "," << j;
  // Written back one place to the left, only where a checkerboard of bits is set.
  uint8_t bits[9][4] = {};
  // The leftmost pixel is the high bit of its byte: i = 9 on row 0 sets 0x40 in byte 1. Four bytes
  // a row hold the 31 bits.
  for (int j = 0; j < 9; ++j)
    for (int i = 0; i < 31; ++i)
      if ((i + j) % 2) bits[j][i >> 3] = uint8_t(bits[j][i >> 3] | (0x80 >> (i & 7)));
  writePixelBlock(dst, 2, 2, 31, 9, pixels, kW, bits[0], 4);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // The block was read from column 3 and written at column 2, so a written pixel shows its
      // right neighbour's old colour: x = 5, y = 2 gives i = 3, j = 0, an odd sum, and takes the
      // colour from x = 6.
      const int i = x - 2, j = y - 2;
      const bool written = i >= 0 && i < 31 && j >= 0 && j < 9 && (i + j) % 2;
      ASSERT_EQ(getPixel(dst, x, y), written ? dstColour(x + 1, y) : dstColour(x, y)) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, PaintMaskedBlit, ::testing::ValuesIn(kLayouts), layoutName);

}  // namespace
}  // namespace painttest
