// The span filler: one horizontal run of page pixels painted in the current colour on the
// working surface, clipped to the page clip, with the effects in force. Under anti-alias
// the figure is given on a grid four times finer: x counts quarter pixels and y sub-rows,
// four sub-rows to a pixel row. The sub-rows of a pixel row must come together: when a
// span of another pixel row arrives the row is painted, its fully covered pixels as one
// span and its edge pixels blended by how many of their 16 sub-samples are covered, so
// that every pixel of a figure is written once.
#pragma once

void fillSpan(int x1, int x2, int y);
// While set, spans go here instead of onto the surface (a figure measured before a shaped
// gradient paints it).
extern void (*spanMeasure)(int x1, int x2, int y);
// The figure is complete: its last anti-aliased row is painted (or dropped: the figure
// was abandoned).
void fillEnd(bool paint = true);

// The renderer a room above paints the perspective kind with in permanent drawing: pixels
// x1..x2 of row y in surface coordinates (page coordinates plus the view offset).
struct SpanFillHooks {
  void (*perspectiveSpan)(int x1, int y, int x2) = nullptr;
};
extern SpanFillHooks spanFillHooks;
