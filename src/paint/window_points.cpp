/*
 * Registers one callback that shifts the stored tool points and the figure list together whenever
 * the page window moves.
 */
#include "paint/window_points.h"

#include <initializer_list>

#include "input/tool_state.h"
#include "page/page_window.h"
#include "paint/point_list.h"

namespace {

// A dx of 16 turns a point at x 40 into 24.
void toolPointsFollow(int dx, int dy) {
  ToolState& t = toolState;
  for (Point* p : {&t.current, &t.previous, &t.anchor, &t.releasePoint, &t.previousAnchor, &t.previousRelease,
                   &t.lockOrigin}) {
    *p = pointFollowingWindow(*p, dx, dy);
  }
  for (int i = 0; i < pointList.count; ++i) pointListSet(i, pointFollowingWindow(pointListAt(i), dx, dy));
}

}  // namespace

void windowPointsInstall() { pageWindowWatch(toolPointsFollow); }
