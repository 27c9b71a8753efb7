// Curves and ellipses as pixels: points sampled densely along the exact curve (rational
// parametric forms evaluated in integers), each taken to its nearest pixel; repeats are
// dropped, a gap is closed by a walker line, and the corner pixel of an L is left out so
// that the path stays one pixel thin.
#pragma once

#include <cstdint>

#include "paint/line_routines.h"
#include "raster/rect.h"

// n / d (d > 0) to the nearest integer, halves toward zero: odd-symmetric, so mirrored
// curves round alike.
int64_t nearestQuotient(int64_t n, int64_t d);

struct PixelPath {
  // polling: the user-abort test after every pixel sent.
  explicit PixelPath(PointFunction f, bool polling = true) : fn(f), poll(polling) {}
  // The next pixel of the path; `keep` protects it from the corner rule.
  void add(Point p, bool keep);
  // Sends the pixel held back; false when the user stopped the path.
  bool finish();

  PointFunction fn;
  bool poll;
  bool started = false;
  bool stopped = false;
  Point sent;            // the last pixel sent
  Point held;            // waiting for the next one to decide whether it is a corner
  bool holding = false;
  bool heldKept = false;

 private:
  void send(Point p);
  void push(Point p, bool keep);
};
