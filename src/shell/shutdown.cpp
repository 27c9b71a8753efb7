#include "shell/shutdown.h"

#include "display/colour_cycling.h"
#include "display/palette_slots.h"
#include "display/video_state.h"
#include "input/input_events.h"
#include "input/screen_regions.h"
#include "page/page_document.h"
#include "platform/dos.h"
#include "print/printer_module.h"
#include "raster/ems_placement.h"
#include "raster/scratch.h"
#include "shell/directories.h"
#include "shell/fatal_cleanup.h"
#include "shell/pending_parts.h"
#include "shell/preferences.h"
#include "shell/run_state.h"

void shutDown() {
  cycleStop();
  static_assert(!kHavePaintState, "release the undo buffer, brush, stencil and background");
  static_assert(!kHaveSparePage, "release the spare page");
  pageRelease();
  scratchFree();
  static_assert(!kHaveFonts, "release the font buffers");
  inputStop();
  regionsClear();
  if (emsBasic.active) emsBasicRelease();
  releaseModule();
  printerSettings.loaded = false;
  paletteSlotsDelete();
  videoRestoreState();
  changeToDirectory(runState.startDirectory);
}

void mergeFreeMemory() {
  uint16_t got = 0;
  const uint16_t segment = dosAllocUpto(dosLargestFreeParagraphs(), &got);
  dosFree(segment);
}
