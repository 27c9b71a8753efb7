// Symmetry: cyclic (n copies turned about a centre), mirror (each turned copy also
// mirrored about the vertical through the centre) and tile (the painted block repeated
// over the visible picture, see tile_copy.h). Cyclic and mirror work on the points a
// drawing operation reads: the replicator moves them, calls the operation once per copy
// and puts them back.
#pragma once

#include <cstdint>

#include "raster/rect.h"

inline constexpr int kMaxSymmetryPoints = 40;
// A symmetric figure keeps only its first this many points.
inline constexpr int kMaxReplicatedPoints = 100;

struct SymmetrySettings {
  bool symmetryOn = false;
  int16_t symmetryPoints = 6;  // n, 1..40
  bool symmetryMirror = true;
  bool symmetryTile = false;
  bool tileActive = false;  // symmetryOn and symmetryTile
  int16_t tileWidth = 60;
  int16_t tileHeight = 40;
  int16_t centreX = 0;  // picture pixels (a picture in the page file: not the window's)
  int16_t centreY = 0;
  int16_t centreSqX = 0;  // square units
  int16_t centreSqY = 0;
  int16_t halfPoints = 3;
  // cos and sin of 2πi/n for i = 0..n/2, 2.14 fixed point.
  int16_t symCos[kMaxSymmetryPoints / 2 + 1] = {};
  int16_t symSin[kMaxSymmetryPoints / 2 + 1] = {};
};

extern SymmetrySettings symmetry;

// n clamped to 1..40; the angle tables filled.
void setSymmetryPoints(int n, bool mirror);
// The centre in picture coordinates.
void initSymmetry(int n, bool mirror, int x, int y);
void setSymmetryCentre(int x, int y);
// Values below 1 become 1.
void setTileSize(int w, int h);
void setTileMode(bool tile);
// Only the toolbox icon is refreshed when the state is already `on`.
void setSymmetry(bool on);
void toggleSymmetry();
// The centre to the middle of the picture (after a page size or square-aspect change).
void recentreSymmetry();
// The "/" key and the toolbox icon: the tile kind cannot be switched on over a fixed
// background; answers whether symmetry was toggled.
bool toggleSymmetryChecked();

// Reads the points it was given and paints one copy.
using ReplicatedOperation = void (*)();

// Calls operation once per symmetric copy with the count points (at most 100) moved to
// that copy's place, and puts them back. Symmetry off or tile kind: one call, unmoved.
// Space stops the remaining copies.
void replicate(int count, Point* const* points, ReplicatedOperation operation);
// The first count tool points (current, previous, anchor, release, previous anchor,
// previous release).
void replicateToolPoints(int count, ReplicatedOperation operation);
// As replicateToolPoints, also moving a figure's own copies of points (at most 4) that the
// operation reads.
inline constexpr int kMostFigurePoints = 4;
void replicateToolPointsWith(int count, Point* const* figure, int figureCount,
                             ReplicatedOperation operation);
// A figure's point list; with symmetry on a longer list is cut to 100 points.
void replicateList(int* count, Point* list, ReplicatedOperation operation);

// While an operation runs: whether its copy is a mirror image. A figure whose points alone
// do not say which way round it goes (the rotated ellipse) asks, and mirrors itself.
bool replicaMirrored();
// p (page raster coordinates) mirrored about the vertical through the centre, as the
// mirror copies are.
Point symmetryMirrored(Point p);

// Whether the background fixed for painting over forbids the tile kind; filled by the
// room that fixes backgrounds.
extern bool (*symmetryBackgroundFixed)();
