/*
 * Takes down what the start-up for one screen format built, from painting and page storage through
 * requesters and input to the video state. Afterwards programMain either ends the run or merges
 * free memory and starts up again.
 */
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
#include "page/spare_page.h"
#include "paint/fixed_background.h"
#include "paint/paint_start.h"
#include "paint/stencil.h"
#include "platform/dos.h"
#include "print/printer_module.h"
#include "raster/ems_placement.h"
#include "raster/scratch.h"
#include "requesters/dialogs/print_requester.h"
#include "shell/directories.h"
#include "shell/fatal_cleanup.h"
#include "shell/pending_parts.h"
#include "shell/preferences.h"
#include "shell/run_state.h"
#include "shell/screen_repair.h"
#include "requesters/dialogs/font_requester.h"
#include "requesters/dialogs/about_requester.h"
#include "requesters/dialogs/fill_type_requester.h"
#include "requesters/dialogs/frame_type_requester.h"
#include "requesters/dialogs/grid_requester.h"
#include "requesters/dialogs/perspective_requester.h"
#include "requesters/dialogs/stencil_requester.h"
#include "requesters/dialogs/symmetry_requester.h"
#include "text/text_commands.h"

void shutDown() {
  cycleStop();
  brushStop();
  paintStop();
  static_assert(kHavePaintState);
  stencilRelease();
  backgroundRelease();
  spareFree();
  pageRelease();
  scratchFree();
  textStop();
  fontRequesterFree();
  symmetryRequesterFree();
  perspOptionsFree();
  stencilRequesterFree();
  gridRequesterFree();
  fillTypeRequesterFree();
  frameTypeRequesterFree();
  aboutRequesterFree();
  releaseSystemFont();
  inputStop();
  regionsClear();
  menuRelease();
  // The page, the scratch buffer and the menu storage can lie in expanded memory, so they are
  // given up before it is.
  if (expandedMemory.emsActive) emsRelease();
  releaseModule();
  printRequestersFree();
  // Only the flag is cleared: a later prefsWrite with a printer chosen then fetches the block from
  // disk again.
  printerSettings.loaded = false;
  requesterHooksRemove();
  paletteSlotsDelete();
  videoRestoreState();
  // A restart reads the current directory as its start directory, so this step keeps that the same
  // from one round to the next.
  changeToDirectory(runState.startDirectory);
}

void mergeFreeMemory() {
  uint16_t got = 0;
  // Asks for exactly the largest free size and frees it at once; nothing is stored in the block.
  const uint16_t segment = dosAllocUpto(dosLargestFreeParagraphs(), &got);
  dosFree(segment);
}
