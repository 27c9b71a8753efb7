/*
 * Divides the picture area between normal view, splitter and magnified view, and keeps their
 * scroll positions in agreement. The state is in pageView: layoutViews sets the sizes, then
 * clampViews fits the scrolls to them, moves the page window and sets the surface's view, and
 * redrawViews shows the result. The driver argument names the view whose position leads when the
 * two disagree. pageViewInstall connects this to the input, page and surface hooks.
 */
#include "paint/page_view.h"

#include <algorithm>

#include "input/input_events.h"
#include "input/page_view_region.h"
#include "input/tool_state.h"
#include "page/page_document.h"
#include "paint/magnifier.h"
#include "paint/surface.h"
#include "paint/view_window.h"
#include "raster/pixel_layout.h"

PageViewLayout pageView;

namespace {

// Rounds down only for v of 0 or more: -3 with unit 8 gives 0, not -8. normalScroll therefore
// clamps before it aligns.
int roundDown(int v, int unit) { return v - v % unit; }
int roundUp(int v, int unit) { return roundDown(v + unit - 1, unit); }

int splitterBaseWidth() {
  const bool wideMono = picture.screenRect.w > 320 && pixelLayout.bitsPerPixel == 1 &&
                        pixelLayout.planeCount == 1;
  return wideMono ? 8 : 6;
}

Rect normalViewRect() {
  const Rect& a = pageView.area;
  return Rect{a.x, a.y, pageView.normalWidth, a.h};
}

// Steps 2 to 4 of the layout: the magnified view's width a multiple of the factor, the
// normal view's a multiple of the wide unit, the rest to the splitter.
void layoutMagnified() {
  PageViewLayout& v = pageView;
  const int u = viewUnit(), wide = viewUnitWide(), f = v.magFactor, areaW = v.area.w;
  const int requested = picture.requestedWidth;
  // The columns the requested width lacks to a full unit: 630 with unit 16 gives 10. They are
  // taken from the normal view and given to the splitter in the first pass below.
  int p = roundUp(requested, u) - requested;
  // Aims at a normal view at least as wide, in page pixels, as what the magnified view shows: area
  // 320, factor 4 and unit 16 give 65 when p is 0.
  const int minimum = roundUp((areaW - 1) / (f + 1), u) + 1 + (p ? u : 0);
  int s = splitterBaseWidth();
  int a = std::max(roundUp(v.splitRequest, wide), minimum);
  // Applied last, so room for the splitter and one magnified pixel wins over the minimum.
  a = std::min(a, roundDown(areaW - s - f, wide)) - p;
  int c = 0;
  // The remainder moves the boundary right, whole wide units to the normal view and the rest to
  // the splitter. With area 320, factor 3, a = 112 and s = 6, 202 columns leave 1 over; the
  // splitter becomes 7 and the second pass finds 201, a multiple of 3.
  for (int pass = 0; pass < 64; ++pass) {
    s += p;
    c = a + s;
    int rem = (areaW - c) % f;
    if (rem == 0) break;
    for (; rem >= wide; rem -= wide) a += wide;
    p = rem;
  }
  // On a narrow page the normal view stops short of the splitter, whose place still comes from c.
  v.normalWidth = int16_t(std::min(a, viewPageWidth()));
  const Rect& area = v.area;
  v.splitter = Rect{int16_t(area.x + c - s), area.y, int16_t(s), area.h};
  const int w = std::min(viewPageWidth() * f, areaW - c);
  const int h = std::min(viewPageHeight() * f, int(area.h));
  v.magnified = Rect{int16_t(area.x + c), area.y, int16_t(w), int16_t(h)};
}

int clampScroll(int value, int size, int viewSize) {
  return std::clamp(value, 0, std::max(0, size - viewSize));
}

// One axis of the magnified area [m, m + mSize) kept inside what the normal view shows of
// the page, [s, s + min(page - s, view)).
struct Axis {
  int page;
  int view;
  int unit;
  int wide;
};

int visibleEnd(int s, const Axis& a) { return s + std::min(a.page - s, a.view); }

void follow(int driver, int16_t& s, int16_t& m, int mSize, const Axis& a) {
  if (m < s) {
    if (driver == VIEW_NORMAL) m = s;
    else s = int16_t(roundDown(m, a.wide));
  }
  if (m + mSize <= visibleEnd(s, a)) return;
  if (driver == VIEW_NORMAL) {
    // Rounding down keeps the area's end in sight and its start aligned; the maximum stops it from
    // leaving the view on the left.
    m = int16_t(std::max<int>(s, roundDown(visibleEnd(s, a) - mSize, a.unit)));
    return;
  }
  // Rounding up can carry s past m, hence the next line: m = 2, mSize = 160, view = 160 and wide =
  // 8 make s 8, and m is pulled up to 8.
  s = int16_t(roundUp(m + mSize - a.view, a.wide));
  if (m < s) m = s;
}

// The normal scroll's limit: the page's last column reachable although the scroll is
// aligned.
int normalScroll(int value, const Axis& a) {
  // Page 325, view 320 and unit 16 give limit 16; the bare limit of 5 would align to 0 and hide
  // the last 5 columns.
  const int limit = roundUp(std::max(0, a.page - a.view), a.wide);
  return roundDown(std::clamp(value, 0, limit), a.wide);
}

int leadingView() { return pageView.magnifierActive ? VIEW_MAGNIFIED : VIEW_NORMAL; }

// Work that walked the page file (a save, the overview, printing) may have left its
// window elsewhere: the views take it back before the screen or a tool uses it.
void viewTakeWindowBack() {
  if (picture.pageOnDisk) clampViews(leadingView());
}

void viewRedraw(const Rect& region) {
  PageViewLayout& v = pageView;
  if (!(region == v.area)) {
    commit(false);
    // The menu bar going or coming shifts the picture with it, so it stays in place.
    if (v.area.h > 0) v.sy = int16_t(v.sy + region.y - v.area.y);
    // Stored only now, because the shift above needs the old top edge.
    v.area = region;
    layoutViews();
    // The main screen's regions were placed anew, without the magnifier's.
    magnifierPlaceRegions();
    clampViews(leadingView());
  } else {
    viewTakeWindowBack();
  }
  redrawViews();
}

void scrollOf(int* x, int* y) {
  *x = surface.scrollX;
  *y = surface.scrollY;
}

void toolPageFromView(int16_t* x, int16_t* y) {
  // Must come before the conversion, whose result is relative to the page window.
  viewTakeWindowBack();
  const Point p = pageFromView(magnifierRegionCurrent() ? VIEW_MAGNIFIED : VIEW_NORMAL, *x, *y);
  *x = p.x;
  *y = p.y;
}

}  // namespace

// A new page starts at its top-left corner, where the kept part of the old one is.
void pageViewSizeChanged() {
  pageView.sx = pageView.sy = 0;
  pageView.mx = pageView.my = 0;
  layoutViews();
  clampViews(VIEW_NORMAL);
}

int viewUnit() {
  const Raster* screen = picture.screen;
  const bool byteWide = screen && (screen->flags & RF_BYTE_WIDTH);
  return byteWide ? pixelLayout.pixelsPerByte : pixelLayout.pixelsPerWord;
}

int viewUnitWide() { return pixelLayout.bitsPerPixel == 8 ? 8 : viewUnit(); }

int viewPageWidth() { return std::min(picture.requestedWidth, picture.pictureWidth); }
int viewPageHeight() { return picture.pictureHeight; }

int magnifiedAreaWidth() { return (pageView.magnified.w + pageView.magFactor - 1) / pageView.magFactor; }
// A partly shown row counts: height 100 at factor 3 gives 34.
int magnifiedAreaHeight() { return (pageView.magnified.h + pageView.magFactor - 1) / pageView.magFactor; }

void layoutViews() {
  PageViewLayout& v = pageView;
  v.normalWidth = v.area.w;
  v.magnified = Rect{};
  v.splitter = Rect{};
  if (v.magnifierActive) layoutMagnified();
}

// The result tells only whether a scroll changed. The window and surface view are set either way,
// which viewTakeWindowBack relies on.
bool clampViews(int driver) {
  PageViewLayout& v = pageView;
  const int u = viewUnit(), wide = viewUnitWide();
  const int pageW = viewPageWidth(), pageH = viewPageHeight();
  const int16_t before[4] = {v.sx, v.sy, v.mx, v.my};
  const Axis across{pageW, v.normalWidth, u, wide}, down{pageH, v.area.h, 1, 1};
  int16_t sx = int16_t(normalScroll(v.sx, across));
  int16_t sy = int16_t(normalScroll(v.sy, down));
  if (v.magnifierActive) {
    const int mw = magnifiedAreaWidth(), mh = magnifiedAreaHeight();
    v.mx = int16_t(roundDown(clampScroll(v.mx, pageW, mw), u));
    v.my = int16_t(clampScroll(v.my, pageH, mh));
    follow(driver, sx, v.mx, mw, across);
    follow(driver, sy, v.my, mh, down);
  }
  v.sx = sx;
  v.sy = sy;
  const Rect shown{sx, sy, int16_t(std::min(pageW - sx, int(v.normalWidth))), int16_t(std::min(pageH - sy, int(v.area.h)))};
  // The window moves first, since the origin below is expressed in its coordinates.
  viewWindowFollow(shown);
  const Point origin = windowFromPicture(Point{sx, sy});
  surfaceSetView(normalViewRect(), origin.x, origin.y);
  const int16_t after[4] = {v.sx, v.sy, v.mx, v.my};
  return !std::equal(before, before + 4, after);
}

void centreOn(int x, int y) {
  PageViewLayout& v = pageView;
  const int wide = viewUnitWide();
  v.mx = int16_t(x - magnifiedAreaWidth() / 2);
  v.my = int16_t(y - magnifiedAreaHeight() / 2);
  const int sx = x - roundDown(v.normalWidth / 2, wide);
  const int sy = y - v.area.h / 2;
  scrollViewsTo(leadingView(), sx, sy, v.mx, v.my);
  // mx and my were already changed above, so scrollViewsTo may see no difference and skip its
  // redraw; this one is unconditional.
  redrawViews();
}

Point pictureFromView(int view, int vx, int vy) {
  const PageViewLayout& v = pageView;
  if (view == VIEW_MAGNIFIED) {
    return Point{int16_t(vx / v.magFactor + v.mx), int16_t(vy / v.magFactor + v.my)};
  }
  return Point{int16_t(vx + v.sx), int16_t(vy + v.sy)};
}

Point pageFromView(int view, int vx, int vy) { return windowFromPicture(pictureFromView(view, vx, vy)); }

int viewAt(int x, int y) {
  const Rect& m = pageView.magnified;
  const bool inside = pageView.magnifierActive && x >= m.x && x < m.x + m.w && y >= m.y && y < m.y + m.h;
  return inside ? VIEW_MAGNIFIED : VIEW_NORMAL;
}

void scrollViewsTo(int driver, int x, int y, int mx, int my) {
  commit(false);
  PageViewLayout& v = pageView;
  // Taken before the request is stored, so a scroll that clamping cancels at the page edge redraws
  // nothing. The result of clampViews would not do, as it compares with the requested values.
  const int16_t before[4] = {v.sx, v.sy, v.mx, v.my};
  v.sx = int16_t(x);
  v.sy = int16_t(y);
  v.mx = int16_t(mx);
  v.my = int16_t(my);
  clampViews(driver);
  const int16_t after[4] = {v.sx, v.sy, v.mx, v.my};
  if (!std::equal(before, before + 4, after)) redrawViews();
}

void scrollByKey(int dx, int dy) {
  int16_t px, py;
  pointerPosition(px, py);
  const int u = viewUnit();
  const PageViewLayout& v = pageView;
  if (viewAt(px, py) == VIEW_MAGNIFIED) {
    // A quarter of the shown width, held between one unit and 8 or the unit if larger: 100 columns
    // give 8, not 25.
    const int stepX = std::clamp(magnifiedAreaWidth() / 4, u, std::max(u, 8));
    const int stepY = std::clamp(magnifiedAreaHeight() / 4, 1, 8);
    scrollViewsTo(VIEW_MAGNIFIED, v.sx, v.sy, v.mx + dx * stepX, v.my + dy * stepY);
    return;
  }
  // Never less than the wide unit, or aligning down would swallow a step to the right.
  const int step = std::max({u, 8, int(pixelLayout.pixelsPerWord)});
  scrollViewsTo(VIEW_NORMAL, v.sx + dx * step, v.sy + dy * step, v.mx, v.my);
}

void redrawViews() {
  // The magnified view follows the copy through the surface's screen-changed hook.
  redrawView();
  drawSplitter();
}

void pageViewInstall() {
  pageView = PageViewLayout{};
  pageViewHooks.redraw = viewRedraw;
  pageHooks.viewScroll = scrollOf;
  toolHooks.pageFromView = toolPageFromView;
  surfaceHooks.screenChanged = refreshMagnified;
}

void pageViewStop() {
  magnifierRegionsRemove();
  pageView = PageViewLayout{};
  // Resets the whole hook set, not just screenChanged.
  surfaceHooks = SurfaceHooks{};
  pageHooks.viewScroll = nullptr;
  toolHooks.pageFromView = nullptr;
  pageViewHooks.redraw = nullptr;
}
