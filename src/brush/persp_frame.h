// The brush's frame in space and what the view shows of it: the frustum of the page view,
// the clipping of polygons and segments against it, and the wire frame drawn in complement.
#pragma once

#include "brush/perspective.h"

// The frustum's four slopes from the page view and D.
void perspFrustum();
// Clipped against the frustum in the order top, bottom, left, right and projected: at most
// 8 vertices into out.
inline constexpr int kClipMax = 8;
int perspClipPolygon(const Vec3* points, int n, Point* out);
// False when nothing of the segment is seen; the ends clipped and projected otherwise.
bool perspClipSegment(const Vec3& p, const Vec3& q, Point* out1, Point* out2);
// framePoints, boxMin and boxMax for the current brush at planeOrigin.
void perspFrame();
// The wire frame in complement: drawn twice it is gone.
void perspDrawGrid();
// A one-pixel line in complement, every pixel of it, notified as feedback.
void perspComplementLine(const Point& a, const Point& b);
