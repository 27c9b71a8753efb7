// The stack of open requesters: opening lays a requester out, centres it and draws it on
// top; closing repairs what it covered, through the main loop's hooks for the main screen
// and by drawing the requesters below again.
#include "requesters/requester_stack.h"

#include "display/screen_state.h"
#include "display/system_font.h"
#include "input/input_events.h"
#include "input/screen_regions.h"
#include "input/tool_state.h"
#include "raster/pixel_layout.h"
#include "requesters/gadget_draw.h"
#include "requesters/requester_layout.h"
#include "requesters/text_field.h"

RequesterScreenHooks requesterScreenHooks;

namespace {

struct RequesterStack {
  Requester* level[kMaxRequesterLevels];
  int depth;
};
RequesterStack stack;

const Rect& screenRect() { return screenState.screen.bounds; }

int menuBarHeight() { return eventLoopHooks.menuBarBottom ? eventLoopHooks.menuBarBottom() : 0; }

void centre(Requester& req) {
  const Rect& s = screenRect();
  int x = (s.w - req.rect.w) / 2;
  if (largeInterfaceFont()) x &= ~(pixelLayout.pixelsPerByte - 1);
  const int bar = menuBarHeight();
  req.rect.x = int16_t(x);
  req.rect.y = int16_t((s.h - req.rect.h - bar) / 2 + bar);
}

// The first text field in reading order is the active one, its cursor at the end.
void activateFirstField(Requester& req) {
  Gadget* field = nullptr;
  for (Gadget* g = req.gadgets; g; g = g->next) {
    if (g->kind == GK_TEXT) field = g;
  }
  req.activeField = nullptr;
  if (field) fieldActivate(req, field, 255, 255);
}

bool meets(const Rect& a, const Rect& b) {
  Rect common;
  return rectIntersect(&common, a, &b);
}

}  // namespace

Rect pageViewArea() {
  if (eventLoopHooks.pageView) {
    if (const ScreenRegion* view = eventLoopHooks.pageView()) return view->rect;
  }
  const Rect& s = screenRect();
  const int bar = menuBarHeight();
  return Rect{0, int16_t(bar), s.w, int16_t(s.h - bar)};
}

void keepInsidePageView(Rect& r) { rectConfine(&r, pageViewArea()); }

bool repairUnder(const Rect* rects, int count, int levels) {
  if (requesterScreenHooks.redrawRects) requesterScreenHooks.redrawRects(rects, count);
  // From the lowest requester that was touched, everything above it is drawn again.
  int lowest = levels;
  for (int i = 0; i < levels && lowest == levels; ++i) {
    for (int k = 0; k < count; ++k) {
      if (meets(stack.level[i]->rect, rects[k])) lowest = i;
    }
  }
  for (int i = lowest; i < levels; ++i) drawRequester(*stack.level[i]);
  return lowest < levels;
}

void redrawScreenAndLevels() {
  if (requesterScreenHooks.redrawAll) requesterScreenHooks.redrawAll();
  for (int i = 0; i < stack.depth; ++i) drawRequester(*stack.level[i]);
}

namespace {

bool open(Requester& req, const Point* at) {
  if (stack.depth >= kMaxRequesterLevels) return false;
  if (stack.depth == 0) {
    removeFeedback();
    if (requesterScreenHooks.keepScreenWork) requesterScreenHooks.keepScreenWork();
    setPointerShapeIndex(POINTER_ARROW);
  }
  requesterLayout(req);
  centre(req);
  if (at) {
    req.rect.x = at->x;
    req.rect.y = at->y;
  }
  if (req.movable) keepInsidePageView(req.rect);
  stack.level[stack.depth++] = &req;
  req.activeField = nullptr;
  drawRequester(req);
  activateFirstField(req);
  return true;
}

}  // namespace

bool requesterOpen(Requester& req) { return open(req, nullptr); }
bool requesterOpenAt(Requester& req, Point at) { return open(req, &at); }

void requesterClose() {
  if (stack.depth == 0) return;
  Requester& req = *stack.level[--stack.depth];
  req.activeField = nullptr;
  repairUnder(&req.rect, 1, stack.depth);
  if (stack.depth > 0) return;
  // The tool gets its pointer and feedback back (only while the pointer is over the page).
  if (toolState.active) setPointerShapeIndex(toolPointerShape());
  showFeedback();
}

int requesterDepth() { return stack.depth; }

Requester* currentRequester() { return stack.depth ? stack.level[stack.depth - 1] : nullptr; }
