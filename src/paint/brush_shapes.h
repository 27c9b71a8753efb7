// The built-in shapes: a one-plane raster in mask form whose set pixels are the brush, and
// for discs, squares and bars the rows the stroke sweeper moves along a line.
#pragma once

#include "paint/brush.h"

// Builds `code` into `brush` and, when given, `sweep` (rows 0 for shapes without one).
// Answers 0, or 1 when the raster could not be had or the code names no shape.
int buildShape(BrushCode code, bool antiAlias, Brush& brush, SweepShape* sweep);

// The sweeper's rows of `code` under anti-alias, on a grid four times finer: a disc
// 8 * radius + 2 * fineSize + 4 quarter pixels wide (the single pixel fineSize + 4), squares
// and bars at four times their size.
void buildFineSweep(BrushCode code, int fineSize, SweepShape& sweep);

// The size limits of a shape code: disc radius and square side before any aspect scaling.
int shapeSizeCap(bool antiAlias);

// Pixels x1..x2 of row y set in a mask-form raster.
void maskSpan(Raster& mask, int x1, int x2, int y);
