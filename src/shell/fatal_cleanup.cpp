/*
 * Releases timer, files, input and memory first and the video state last, so the fatal message
 * appears in the restored mode.
 */
#include "shell/fatal_cleanup.h"

#include "display/colour_cycling.h"
#include "display/video_state.h"
#include "input/input_events.h"
#include "page/page_file.h"
#include "page/spare_page.h"
#include "raster/ems_placement.h"
#include "shell/pending_parts.h"

void shellFatalCleanup() {
  cycleReleaseTimer();
  pageFileDelete();
  spareFree();
  inputStop();
  if (expandedMemory.emsActive) emsRelease();
  videoRestoreState();
}
