/*
 * Repeats a drawing operation around a centre by rewriting, through pointers, the points it reads.
 * setSymmetryPoints prepares the angle tables; replicate saves the points as offsets from the
 * centre, runCopies turns them and calls the operation for each copy, and replicate then writes
 * the originals back. The other replicate functions collect pointers and pass them on. Turning is
 * done in square units, and the centre is kept in picture coordinates and converted to the page
 * window on each use. Operations take no arguments, so they must read the very points that were
 * handed over.
 */
#include "paint/symmetry.h"

#include <algorithm>

#include "input/tool_state.h"
#include "input/toolbox.h"
#include "page/page_document.h"
#include "paint/square_units.h"
#include "paint/surface.h"
#include "paint/view_window.h"
#include "platform/alert_messages.h"
#include "platform/fixed.h"

SymmetrySettings symmetry;
bool (*symmetryBackgroundFixed)() = nullptr;

namespace {

bool mirroredCopy = false;

// tileActive is derived, so whatever changes symmetryOn or symmetryTile has to call this
// afterwards.
void refreshTileActive() { symmetry.tileActive = symmetry.symmetryOn && symmetry.symmetryTile; }

// 2.14 cosine and sine of copy i: the tables hold the first half turn, the rest mirrors it.
void turnOf(int i, int32_t* c, int32_t* s) {
  const SymmetrySettings& m = symmetry;
  // With 6 points halfPoints is 3, so copy 4 (240 degrees) reads entry 2 (120 degrees): the same
  // cosine, the sine negated.
  const int j = i <= m.halfPoints ? i : m.symmetryPoints - i;
  *c = m.symCos[j];
  *s = i <= m.halfPoints ? m.symSin[j] : -m.symSin[j];
}

// The centre in square units of the page raster: the centre stays on its picture pixel
// when a picture in the page file moves its window, while the tools' points are the
// window's.
Point windowCentreSq() {
  const Point w = pictureFromWindow(Point{0, 0});
  return Point{int16_t(symmetry.centreSqX - toSquareX(w.x)), int16_t(symmetry.centreSqY - toSquareY(w.y))};
}

Point turned(int sx, int sy, int i, Point centreSq) {
  int32_t c = 0, s = 0;
  turnOf(i, &c, &s);
  // Adding 8192, half of 1 << 14, rounds to the nearest unit. For a quarter turn (c = 0, s =
  // 16384) the offset (10, 0) becomes (0, -10).
  const int32_t x = (sy * s + sx * c + 8192) >> 14;
  const int32_t y = (sy * c - sx * s + 8192) >> 14;
  return Point{fromSquareX(x + centreSq.x), fromSquareY(y + centreSq.y)};
}

// Square-unit offset from the centre.
Point offsetOf(const Point& p, Point centreSq) {
  return Point{int16_t(toSquareX(p.x) - centreSq.x), int16_t(toSquareY(p.y) - centreSq.y)};
}

struct SavedPoints {
  int count = 0;
  Point centreSq;
  Point original[kMaxReplicatedPoints];
  Point offset[kMaxReplicatedPoints];
};

// Each copy in turn, its mirror after it; false when Space stopped the copies.
bool runCopies(const SavedPoints& saved, Point* const* points, ReplicatedOperation operation) {
  for (int i = 0; i < symmetry.symmetryPoints; ++i) {
    // Each copy is worked out from the saved offsets, not from the copy before, so rounding errors
    // do not add up. Copy 0 has angle zero.
    for (int k = 0; k < saved.count; ++k) {
      *points[k] = turned(saved.offset[k].x, saved.offset[k].y, i, saved.centreSq);
    }
    operation();
    if (userAbort()) return false;
    if (!symmetry.symmetryMirror) continue;
    // The mirror image is made from the points already turned, so 6 points with mirror give 12
    // calls.
    for (int k = 0; k < saved.count; ++k) *points[k] = symmetryMirrored(*points[k]);
    // The flag is set just around the call, because replicaMirrored is meant to be asked from
    // inside the operation.
    mirroredCopy = true;
    operation();
    mirroredCopy = false;
    if (userAbort()) return false;
  }
  return true;
}

}  // namespace

void setSymmetryPoints(int n, bool mirror) {
  SymmetrySettings& m = symmetry;
  n = std::clamp(n, 1, kMaxSymmetryPoints);
  m.symmetryPoints = int16_t(n);
  m.symmetryMirror = mirror;
  m.halfPoints = int16_t(n / 2);
  // The first half turn is enough, as turnOf mirrors the rest; the largest n, 40, fills entries 0
  // to 20, exactly the table's size. The cosine is the sine a quarter turn further on.
  for (int i = 0; i <= m.halfPoints; ++i) {
    const Fixed angle = Fixed(i * kTwoPi / n);
    m.symSin[i] = int16_t(fxSin(angle) >> 2);
    m.symCos[i] = int16_t(fxSin(angle + kHalfPi) >> 2);
  }
}

void initSymmetry(int n, bool mirror, int x, int y) {
  symmetry.symmetryMirror = mirror;
  setSymmetryCentre(x, y);
  setSymmetryPoints(n, mirror);
}

void setSymmetryCentre(int x, int y) {
  SymmetrySettings& m = symmetry;
  m.centreX = int16_t(x);
  m.centreY = int16_t(y);
  // The square-unit centre is what the copies use, so it must be set together with the pixel
  // values.
  m.centreSqX = toSquareX(x);
  m.centreSqY = toSquareY(y);
}

void setTileSize(int w, int h) {
  symmetry.tileWidth = int16_t(std::max(w, 1));
  symmetry.tileHeight = int16_t(std::max(h, 1));
}

void setTileMode(bool tile) {
  symmetry.symmetryTile = tile;
  refreshTileActive();
}

void setSymmetry(bool on) {
  if (symmetry.symmetryOn == on) {
    toolboxDrawIcon(ICON_SYMMETRY);
    return;
  }
  toggleSymmetry();
}

void toggleSymmetry() {
  symmetry.symmetryOn = !symmetry.symmetryOn;
  refreshTileActive();
  toolboxDrawIcon(ICON_SYMMETRY);
}

void recentreSymmetry() {
  if (picture.pageOnDisk) {
    setSymmetryCentre(picture.pictureWidth / 2, picture.pictureHeight / 2);
    return;
  }
  setSymmetryCentre(picture.requestedWidth / 2, picture.pageRect.h / 2);
}

bool toggleSymmetryChecked() {
  // An unset hook counts as no fixed background.
  if (symmetry.symmetryTile && symmetryBackgroundFixed && symmetryBackgroundFixed()) {
    alertTileSymmetryBackground();
    return false;
  }
  toggleSymmetry();
  return true;
}

void replicate(int count, Point* const* points, ReplicatedOperation operation) {
  if (!symmetry.symmetryOn || symmetry.tileActive) {
    operation();
    return;
  }
  SavedPoints saved;
  saved.count = std::min(count, kMaxReplicatedPoints);
  saved.centreSq = windowCentreSq();
  for (int k = 0; k < saved.count; ++k) {
    saved.original[k] = *points[k];
    saved.offset[k] = offsetOf(*points[k], saved.centreSq);
  }
  // The result is not needed: after an abort the points are still at some copy's place, and the
  // loop below puts them back either way.
  runCopies(saved, points, operation);
  for (int k = 0; k < saved.count; ++k) *points[k] = saved.original[k];
}

void replicateToolPoints(int count, ReplicatedOperation operation) {
  replicateToolPointsWith(count, nullptr, 0, operation);
}

void replicateToolPointsWith(int count, Point* const* figure, int figureCount,
                             ReplicatedOperation operation) {
  ToolState& t = toolState;
  Point* const tool[] = {&t.current, &t.previous, &t.anchor, &t.releasePoint,
                         &t.previousAnchor, &t.previousRelease};
  Point* moved[6 + kMostFigurePoints];
  int n = 0;
  // The order of the tool array is the meaning of count: 3 moves current, previous and anchor.
  for (int k = 0; k < std::clamp(count, 0, 6); ++k) moved[n++] = tool[k];
  // A point moved twice would be mirrored back.
  for (int k = 0; k < std::min(figureCount, kMostFigurePoints); ++k) {
    if (std::find(moved, moved + n, figure[k]) == moved + n) moved[n++] = figure[k];
  }
  replicate(n, moved, operation);
}

void replicateList(int* count, Point* list, ReplicatedOperation operation) {
  // The caller's own count is shortened, so that an operation reading it does not draw points that
  // were never moved. Without copies the list keeps its full length.
  if (symmetry.symmetryOn && !symmetry.tileActive) *count = std::min(*count, kMaxReplicatedPoints);
  Point* pointers[kMaxReplicatedPoints];
  const int n = std::min(*count, kMaxReplicatedPoints);
  for (int k = 0; k < n; ++k) pointers[k] = &list[k];
  replicate(n, pointers, operation);
}

bool replicaMirrored() { return mirroredCopy; }

// With the centre at 100, x = 130 becomes 70, and mirroring again gives 130.
Point symmetryMirrored(Point p) { return Point{int16_t(2 * fromSquareX(windowCentreSq().x) - p.x), p.y}; }
