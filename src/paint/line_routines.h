// The three ways a line of the brush is drawn: the point walker (a stamp at every point of
// the Bresenham line), the thin line (one pixel wide in the plot colour) and the stroke
// sweeper (the brush's rows swept along the line as spans, each pixel once).
#pragma once

#include <cstdint>

enum : uint8_t { LINE_WALKER = 0, LINE_THIN = 1, LINE_SWEEPER = 2 };

using PointFunction = void (*)(int x, int y);

// Calls fn at every point from (x0, y0) to (x1, y1), then the user-abort test; answers
// false when the walk was stopped.
bool walkLine(int x0, int y0, int x1, int y1, PointFunction fn);
void thinLine(int x0, int y0, int x1, int y1);
// A zero-length call paints the brush once. Answers false when the walk was stopped.
bool sweepLine(int x0, int y0, int x1, int y1);
// The sweeper along walks other than lines (curves): sweepBegin answers the scale of the
// points (4 under anti-alias, whose points are on the finer grid), sweepPoint takes each
// point of the walk, sweepEnd paints what is left (or, paint false, drops it).
int sweepBegin();
void sweepPoint(int x, int y);
void sweepEnd(bool paint);

// The routine for the brush, the mode and the drawing state (preview or permanent).
extern uint8_t lineRoutine;
void chooseLineRoutine();
// The effects are painted by the sweeper: a built-in brush with rows to sweep (the dots
// have none and are stamped).
bool sweeperPaintsEffects();

// A rubber band: a complement thin line without its first point, so that chained bands do
// not cancel at their joints; drawing it again removes it. Notified as feedback.
void rubberLine(int x0, int y0, int x1, int y1);

// A freehand segment: the line routine with plain stamps (no spacing), notified.
void drawSegment(int x0, int y0, int x1, int y1);
// A line of the brush with spacing and Cycle spreading, notified; false when the user
// stopped it.
bool drawLine(int x0, int y0, int x1, int y1);
