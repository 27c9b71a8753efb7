// The scan of a flood fill, apart from what a pixel is: from a seed, every 4-connected
// fillable pixel inside the clip is painted, run by run. Runs waiting to be looked at from
// their neighbouring row wait in a ring queue; a queue that fills up drops the run and stops
// the fill, which keeps what it has painted.
#pragma once

#include "raster/rect.h"

struct FloodTarget {
  Rect clip;
  bool (*fillable)(int x, int y);  // only asked inside the clip
  // Pixels x1..x2 of row y; afterwards they are no longer fillable.
  void (*paint)(int x1, int x2, int y);
  bool (*abort)();  // asked after every queue entry; null: never
};

enum FloodResult { FLOOD_DONE, FLOOD_ABORTED, FLOOD_OVERFLOW };

inline constexpr int kFloodQueueEntries = 1024;

// capacity: entries asked for; halved until the allocation succeeds.
FloodResult floodRegion(const FloodTarget& t, int x, int y, int capacity = kFloodQueueEntries);
