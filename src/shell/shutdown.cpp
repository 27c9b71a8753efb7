#include "shell/shutdown.h"

#include "brush/brush_start.h"
#include "display/colour_cycling.h"
#include "display/palette_slots.h"
#include "display/system_font.h"
#include "display/video_state.h"
#include "input/input_events.h"
#include "input/menu_layout.h"
#include "input/screen_regions.h"
#include "page/page_document.h"
#include "paint/paint_start.h"
#include "platform/dos.h"
#include "raster/ems_placement.h"
#include "raster/scratch.h"
#include "shell/directories.h"
#include "shell/fatal_cleanup.h"
#include "shell/pending_parts.h"
#include "shell/preferences.h"
#include "shell/run_state.h"
#include "shell/screen_repair.h"

void shutDown() {
  cycleStop();
  brushStop();
  paintStop();
  static_assert(!kHavePaintState, "release the stencil and the background");
  static_assert(!kHaveSparePage, "release the spare page");
  pageRelease();
  scratchFree();
  static_assert(!kHaveFonts, "release the loaded font's buffers");
  releaseSystemFont();
  inputStop();
  regionsClear();
  menuRelease();
  if (emsBasic.active) emsBasicRelease();
  printerSettings.loaded = false;
  requesterHooksRemove();
  paletteSlotsDelete();
  videoRestoreState();
  changeToDirectory(runState.startDirectory);
}

void mergeFreeMemory() {
  uint16_t got = 0;
  const uint16_t segment = dosAllocUpto(dosLargestFreeParagraphs(), &got);
  dosFree(segment);
}
