/*
 * Checks the rectangle helpers against hand-worked results. The cases treat a rectangle as
 * half-open: x + w and y + h are the first column and row outside it, while rectRight and
 * rectBottom give the last ones inside. Several checks carry one rectangle from call to call, so
 * their order matters.
 */
#include <gtest/gtest.h>

#include "raster/rect.h"

namespace {

Rect rect(int x, int y, int w, int h) {
  Rect r;
  return *rectSet(&r, x, y, w, h);
}

TEST(RectOps, Intersect) {
  struct Case {
    Rect a, b, out;
    bool result;
  } cases[] = {
      {rect(0, 0, 10, 10), rect(5, 5, 10, 10), rect(5, 5, 5, 5), true},
      {rect(0, 0, 10, 10), rect(10, 0, 5, 5), rect(0, 0, 0, 0), false},  // touching edges
      {rect(3, 4, 5, 6), rect(-20, -20, 50, 50), rect(3, 4, 5, 6), true},
      {rect(3, 4, 0, 6), rect(0, 0, 50, 50), rect(0, 0, 0, 0), false},
  };
  for (const Case& c : cases) {
    // Starts as nines, so the zeros expected for an empty result must have been written by the
    // call.
    Rect out = rect(9, 9, 9, 9);
    EXPECT_EQ(rectIntersect(&out, c.a, &c.b), c.result);
    EXPECT_EQ(out, c.out);
  }
  Rect out;
  // A null second rectangle clips nothing.
  EXPECT_TRUE(rectIntersect(&out, rect(1, 2, 3, 4), nullptr));
  EXPECT_EQ(out, rect(1, 2, 3, 4));
}

TEST(RectOps, CornersContainmentUnionConfine) {
  Rect r;
  // Both corners are included: x from 3 to 7 makes a width of 5.
  EXPECT_EQ(*rectFromCorners(&r, 7, 2, 3, 9), rect(3, 2, 5, 8));
  EXPECT_TRUE(rectContainsPoint(r, 3, 2));
  EXPECT_FALSE(rectContainsPoint(r, 8, 2));
  EXPECT_TRUE(pointInRect(Point{7, 9}, r));
  EXPECT_TRUE(rectContainsRect(r, rect(4, 3, 4, 7)));
  EXPECT_FALSE(rectContainsRect(r, rect(4, 3, 5, 7)));
  EXPECT_EQ(rectRight(r), 7);
  EXPECT_EQ(rectBottom(r), 9);

  Rect acc = rect(0, 0, 0, 0);
  // An empty accumulator takes over the other rectangle and does not stretch it to the origin.
  rectUnion(&acc, rect(5, 5, 2, 2));
  EXPECT_EQ(acc, rect(5, 5, 2, 2));
  rectUnion(&acc, rect(-1, 6, 3, 10));
  EXPECT_EQ(acc, rect(-1, 5, 8, 11));

  Rect moved = rect(-5, 95, 20, 10);
  // Confining moves the rectangle and keeps its size.
  rectConfine(&moved, rect(0, 0, 100, 100));
  EXPECT_EQ(moved, rect(0, 90, 20, 10));
  rectInset(&moved, 2, 3);
  EXPECT_EQ(moved, rect(2, 93, 16, 4));
  EXPECT_TRUE(rectNonEmpty(&moved));
  rectClear(&moved);
  EXPECT_FALSE(rectNonEmpty(&moved));
  EXPECT_FALSE(rectNonEmpty(nullptr));
}

TEST(RectOps, BoundPointsAndComplement) {
  const PointLink c{4, -2, nullptr}, b{-3, 8, &c}, a{1, 1, &b};
  Rect r;
  rectBoundPoints(&r, &a, 3);
  EXPECT_EQ(r, rect(-3, -2, 8, 11));
  // The count ends the walk, so c is left out although b links to it.
  rectBoundPoints(&r, &a, 2);
  EXPECT_EQ(r, rect(-3, 1, 5, 8));

  Rect out[4];
  // The four strips form a pinwheel: above, right, below, left, none overlapping another.
  rectComplement(out, rect(10, 20, 30, 40));
  EXPECT_EQ(out[0], rect(10, -25000, 25000, 25020));
  EXPECT_EQ(out[1], rect(40, 20, 25000, 25000));
  EXPECT_EQ(out[2], rect(-25000, 60, 25040, 25000));
  EXPECT_EQ(out[3], rect(-25000, -25000, 25010, 25060));
  // Every point outside the rectangle is in one of them, no point inside is.
  const int probes[][2] = {{0, 0}, {50, 30}, {20, 70}, {20, 25}, {9, 59}, {40, 59}, {39, 60}};
  for (const auto& p : probes) {
    int hits = 0;
    for (const Rect& o : out) hits += rectContainsPoint(o, p[0], p[1]);
    EXPECT_EQ(hits > 0, !rectContainsPoint(rect(10, 20, 30, 40), p[0], p[1])) << p[0] << "," << p[1];
  }
}

}  // namespace
