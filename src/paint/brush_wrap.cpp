/*
 * Lays one row of the custom brush over a span: brushWrapColours reads the row that brushWrapRow
 * picks from fillFrame.box into a shared buffer, then finds each pixel's column with
 * brushWrapColumn.
 */
#include "paint/brush_wrap.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "page/page_document.h"
#include "paint/brush.h"
#include "paint/gradient.h"
#include "paint/pixel_rows.h"
#include "platform/fixed.h"

namespace {

std::vector<uint8_t> brushRow;

}  // namespace

int brushWrapColumn(int s, int e, int x, int bw) {
  // t = (x - s) / (e - s) from 0 to 1; the column is bw (1/2 + asin(2t - 1) / pi).
  const Fixed t = e == s ? Fixed(x - s) * kFixedOne : Fixed((int64_t(x - s) << 16) / (e - s));
  const Fixed across = kFixedOne / 2 + fxDiv(fxAsin(2 * t - kFixedOne), kPi);
  // At x = e the sum is 1 and the column would be bw, one past the last, so the clamp is needed;
  // halfway along, asin(0) = 0 gives bw / 2.
  return std::clamp(int((int64_t(bw) * across) >> 16), 0, bw - 1);
}

int brushWrapRow(int y, const Rect& box, int bh) {
  return std::clamp((y - box.y) * bh / std::max<int>(box.h, 1), 0, bh - 1);
}

void brushWrapColours(int s, int e, int from, int y, int n, uint8_t* out) {
  Brush& b = brushes.custom;
  if (brushes.current != &b || !customBrushExists()) return;
  const int bw = b.image.bounds.w;
  brushRow.resize(size_t(bw));
  readPixels(b.image, 0, brushWrapRow(y, fillFrame.box, b.image.bounds.h), bw, brushRow.data());
  for (int i = 0; i < n; ++i) {
    const uint8_t c = brushRow[size_t(brushWrapColumn(s, e, from + i, bw))];
    if (c != picture.backgroundColour) out[i] = c;
  }
}
