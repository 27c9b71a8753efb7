/*
 * Builds the built-in brushes as one-plane mask rasters and lists the left and right edge of each
 * row for the stroke sweeper. A code is first turned into a pixel size; allocation, drawing and
 * rows each work from the same caps and aspect scaling, and must agree. Discs go through the
 * ellipse routines, dots come from tables, and the other shapes fill their whole raster. The fine
 * sweep repeats the outlines on a grid four times finer.
 */
#include "paint/brush_shapes.h"

#include <algorithm>
#include <cstdlib>

#include "paint/filled_ellipse.h"
#include "paint/square_units.h"
#include "raster/pixel_layout.h"
#include "raster/raster_draw.h"

namespace {

constexpr int kDotSizes = 6;
constexpr uint8_t kDotsEnd = 0xFF;

// Per size 1..6, (x, y) pairs of a (4n + 1)-square raster, ended by kDotsEnd.
constexpr uint8_t kDots1[] = {0, 0, 4, 2, 1, 4, kDotsEnd};
constexpr uint8_t kDots2[] = {4, 0, 8, 3, 0, 4, 4, 4, 5, 8, kDotsEnd};
constexpr uint8_t kDots3[] = {5, 0, 9, 2, 1, 3, 6, 4, 12, 4, 5, 7, 0, 8, 11, 8, 4, 11, 8, 12, kDotsEnd};
constexpr uint8_t kDots4[] = {9, 0, 3, 2, 13, 3, 7, 5, 0, 7, 16, 8, 9, 9, 2, 12, 12, 13, 7, 16, kDotsEnd};
constexpr uint8_t kDots5[] = {8, 0, 15, 2, 2, 3, 9, 5, 13, 7, 20, 8, 5, 9, 0, 11, 8, 13, 14, 13,
                              19, 14, 2, 15, 20, 19, 7, 20, kDotsEnd};
constexpr uint8_t kDots6[] = {11, 0, 3, 3, 20, 4, 8, 5, 21, 6, 18, 8, 0, 10, 8, 11, 24, 12, 4, 14,
                              15, 14, 11, 18, 4, 20, 20, 20, 11, 24, kDotsEnd};
constexpr const uint8_t* kDotPatternTable[kDotSizes] = {kDots1, kDots2, kDots3, kDots4, kDots5, kDots6};

struct ShapeSize {
  int w = 0;
  int h = 0;
};

// Discs and squares are twice as large in pixels where pixels are not square.
int aspectSize(int size) { return aspectShifted() ? 2 * size : size; }

// Zero and negative values also become 1, so a flattened shape keeps some height.
int atLeastOne(int v) { return v < 2 ? 1 : v; }

struct DiscRadii {
  int rx;
  int ry;
};

DiscRadii discRadii(int size, bool antiAlias) {
  // The size is a radius here, so half the cap applies: at most 50, or 10 under anti-alias, before
  // the aspect scaling.
  size = std::min(size, shapeSizeCap(antiAlias) / 2);
  const int rx = aspectSize(size) >> aspectConversion.xs;
  const int ry = rx < 3 ? verticalForUnscaled(rx) : verticalFor(rx);
  return {rx, atLeastOne(ry)};
}

ShapeSize squareSize(int size) {
  const int w = aspectSize(size) >> aspectConversion.xs;
  return {w, atLeastOne(verticalFor(w))};
}

int dotSize(int size) { return std::clamp(size, 1, kDotSizes); }

// The raster size of a code's shape; w = 0 for codes that name no shape.
ShapeSize shapeSize(BrushCode code, bool antiAlias) {
  // Tested before the shape nibble, because 0x2000 and 0x2001 would otherwise be taken as squares,
  // the first with no width.
  if (isSinglePixel(code)) return {1, 1};
  const int size = std::min(brushSize(code), shapeSizeCap(antiAlias));
  switch (brushShape(code)) {
    case SHAPE_DISC: {
      const DiscRadii d = discRadii(size, antiAlias);
      return {2 * d.rx + 1, 2 * d.ry + 1};
    }
    case SHAPE_SQUARE: return squareSize(size);
    // Dot size 3 gives a raster 13 pixels square, the grid its table is written for.
    case SHAPE_DOTS: return {4 * dotSize(size) + 1, 4 * dotSize(size) + 1};
    case SHAPE_VERTICAL_BAR: return {1, size};
    case SHAPE_HORIZONTAL_BAR: return {size, 1};
    default: return {};
  }
}

bool maskSpanSink(void* context, int x1, int x2, int y) {
  maskSpan(*static_cast<Raster*>(context), x1, x2, y);
  return true;
}

void fillWhole(Raster& r) {
  for (int y = 0; y < r.bounds.h; ++y) maskSpan(r, 0, r.bounds.w - 1, y);
}

void plotDots(Raster& r, int n) {
  for (const uint8_t* p = kDotPatternTable[n - 1]; *p != kDotsEnd; p += 2) maskSpan(r, p[0], p[0], p[1]);
}

// The set pixels of the shape.
void drawShape(BrushCode code, bool antiAlias, Raster& r) {
  // Drawing only sets pixels, so the raster has to start empty.
  rasterZero(r);
  const int size = std::min(brushSize(code), shapeSizeCap(antiAlias));
  if (!isSinglePixel(code) && brushShape(code) == SHAPE_DISC) {
    const DiscRadii d = discRadii(size, antiAlias);
    fillEllipseAxes(d.rx, d.ry, d.rx, d.ry, SpanSink{maskSpanSink, &r});
    return;
  }
  if (!isSinglePixel(code) && brushShape(code) == SHAPE_DOTS) {
    plotDots(r, dotSize(size));
    return;
  }
  fillWhole(r);
}

// The rows of an ellipse of half-axes a and b centred on column cx, from its top row.
void ellipseRows(int cx, int a, int b, SweepShape& sweep) {
  // One static table shared by the coarse and fine sweeps; each call fills it again before reading
  // it.
  static int half[kMaxSweepRows];
  if (a == b) {
    circleHalfWidths(a, half);
  } else {
    ellipseHalfWidths(a, b, half);
  }
  sweep.rows = int16_t(2 * b + 1);
  for (int j = 0; j < sweep.rows; ++j) {
    // The table is indexed by distance from the centre row: with b = 2 the five rows read entries
    // 2, 1, 0, 1, 2. A negative half-width becomes 0, so left never passes right.
    const int h = std::max(half[std::abs(j - b)], 0);
    sweep.row[j] = SweepRow{int16_t(cx - h), int16_t(cx + h)};
  }
}

// The edges of a w x h rectangle.
void rectangleRows(int w, int h, SweepShape& sweep) {
  sweep.rows = int16_t(h);
  for (int j = 0; j < h; ++j) sweep.row[j] = SweepRow{0, int16_t(w - 1)};
}

int shapeOf(BrushCode code) { return isSinglePixel(code) ? SHAPE_PIXEL : brushShape(code); }

// The sweeper's rows: the disc's outline, or the two edges of a square or bar.
void buildSweep(BrushCode code, bool antiAlias, const ShapeSize& s, SweepShape& sweep) {
  sweep.rows = 0;
  sweep.top = 0;
  const int shape = shapeOf(code);
  // Rows stay 0 here, which tells users of the sweep that there is none.
  if (shape == SHAPE_DOTS || s.h > kMaxSweepRows) return;
  if (shape != SHAPE_DISC) {
    rectangleRows(s.w, s.h, sweep);
    return;
  }
  const DiscRadii d = discRadii(std::min(brushSize(code), shapeSizeCap(antiAlias)), antiAlias);
  // The raster is 2 * rx + 1 wide, so column rx is its centre and the rows line up with the image.
  ellipseRows(d.rx, d.rx, d.ry, sweep);
}

}  // namespace

void buildFineSweep(BrushCode code, int fineSize, SweepShape& sweep) {
  sweep.rows = 0;
  sweep.top = 0;
  const int shape = shapeOf(code);
  const ShapeSize s = shapeSize(code, true);
  // Codes that name no shape have width 0 and leave the sweep empty, as do shapes whose fourfold
  // height exceeds the row table.
  if (shape == SHAPE_DOTS || s.w <= 0 || 4 * s.h > kMaxSweepRows) return;
  if (shape != SHAPE_PIXEL && shape != SHAPE_DISC) {
    rectangleRows(4 * s.w, 4 * s.h, sweep);
    return;
  }
  const int rx = shape == SHAPE_PIXEL ? 0 : discRadii(std::min(brushSize(code), shapeSizeCap(true)), true).rx;
  // Widths in quarter pixels: radius 2 gives 14, 16, 18, 20 for fine sizes -3 to 0, and radius 1
  // ends at 12, so stepping from one radius to the next continues in twos. The single pixel runs
  // from 1 to 4.
  const int width = shape == SHAPE_PIXEL ? fineSize + 4 : 8 * rx + 2 * fineSize + 4;
  const int rows = atLeastOne(rx < 3 ? verticalForUnscaled(width) : verticalFor(width));
  const int cy = rows / 8 * 4;
  ellipseRows(width / 8 * 4, width / 2, rows / 2, sweep);
  // The top may lie above the image: 20 rows put the centre at 8 and the half-height at 10, so top
  // is -2.
  sweep.top = int16_t(cy - rows / 2);
}

int shapeSizeCap(bool antiAlias) { return antiAlias ? 20 : 100; }

void maskSpan(Raster& mask, int x1, int x2, int y) {
  if (pixelLayout.chunky256) {
    spanFill1(mask, x1, x2, y, 0xFFFF);
    return;
  }
  static const uint16_t ones[4] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  spanFill(mask, x1, x2, y, ones);
}

// A code without a shape is turned down before anything is allocated, and on either failure the
// sweep keeps its old contents.
int buildShape(BrushCode code, bool antiAlias, Brush& brush, SweepShape* sweep) {
  const ShapeSize s = shapeSize(code, antiAlias);
  if (s.w <= 0 || s.h <= 0) return 1;
  if (rasterAllocMask(brush.image, 1, s.w, s.h) != 0) return 1;
  drawShape(code, antiAlias, brush.image);
  if (sweep) buildSweep(code, antiAlias, s, *sweep);
  // The image is its own mask, so only the image is to be freed. The pointer refers into this very
  // Brush, and a copy would still point at the original.
  brush.mask = &brush.image;
  brush.colourless = true;
  return 0;
}
