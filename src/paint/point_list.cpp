/*
 * Keeps one global list in a DOS block, four bytes a point with x before y. Only pointListAdd
 * checks the capacity, so an index given to pointListSet or pointListAt must already lie inside
 * the block.
 */
#include "paint/point_list.h"

#include "platform/dos.h"
#include "platform/machine_link.h"
#include "raster/memory_primitives.h"

PointList pointList;

namespace {

constexpr int kPointBytes = 4;

uint16_t offsetOf(int i) { return uint16_t(i * kPointBytes); }

}  // namespace

void pointListStart() {
  pointListFree();
  // Halves the request after each refusal, from 512 points down to 1; if all fail, capacity stays
  // 0 and pointListAdd drops every point.
  for (int n = kPointListCapacity; n >= 1; n /= 2) {
    const uint16_t seg = memAlloc(uint32_t(n) * kPointBytes, MEM_GENERAL);
    if (!seg) continue;
    pointList.segment = seg;
    pointList.capacity = n;
    return;
  }
}

void pointListAdd(Point p) {
  PointList& l = pointList;
  if (l.count >= l.capacity) return;
  pointListSet(l.count++, p);
}

void pointListSet(int i, Point p) {
  const PointList& l = pointList;
  pokeWord(l.segment, offsetOf(i), uint16_t(p.x));
  pokeWord(l.segment, uint16_t(offsetOf(i) + 2), uint16_t(p.y));
}

Point pointListAt(int i) {
  const PointList& l = pointList;
  return Point{int16_t(peekWord(l.segment, offsetOf(i))), int16_t(peekWord(l.segment, uint16_t(offsetOf(i) + 2)))};
}

void pointListFree() {
  dosFree(pointList.segment);
  pointList = PointList{};
}
