#include "shell/fatal_cleanup.h"

#include "display/video_state.h"
#include "page/page_file.h"
#include "raster/ems_placement.h"
#include "shell/pending_parts.h"

void shellFatalCleanup() {
  static_assert(!kHaveColourCycling, "restore the timer vector when the cycling hook is in");
  pageFileDelete();
  static_assert(!kHaveInput, "remove the mouse handler and free the pointer buffers");
  if (emsBasic.active) emsBasicRelease();
  videoRestoreState();
}
