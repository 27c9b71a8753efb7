#include "shell/fatal_cleanup.h"

#include "page/page_file.h"
#include "platform/bios.h"
#include "platform/video_bios.h"
#include "raster/ems_placement.h"
#include "shell/pending_parts.h"
#include "shell/run_state.h"

void restoreMachineState() {
  if (!runState.machineStateSaved) return;
  biosSetEquipmentWord(runState.savedEquipment);
  videoSetMode(runState.savedVideoMode);
  runState.machineStateSaved = false;
}

void shellFatalCleanup() {
  static_assert(!kHavePalette, "restore the timer vector when the cycling hook is in");
  pageFileDelete();
  static_assert(!kHaveInput, "remove the mouse handler and free the pointer buffers");
  if (emsBasic.active) emsBasicRelease();
  restoreMachineState();
}
