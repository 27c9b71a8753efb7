#include "shell/fatal_cleanup.h"

#include "display/video_state.h"
#include "input/input_events.h"
#include "page/page_file.h"
#include "raster/ems_placement.h"
#include "shell/pending_parts.h"

void shellFatalCleanup() {
  static_assert(!kHaveColourCycling, "restore the timer vector when the cycling hook is in");
  pageFileDelete();
  inputStop();
  if (ems.emsActive) emsRelease();
  videoRestoreState();
}
