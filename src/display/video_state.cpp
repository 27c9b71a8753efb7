/*
 * Keeps one snapshot of the video mode and equipment word; restoring uses it up, so a second
 * restore without a new save does nothing.
 */
#include "display/video_state.h"

#include "platform/bios.h"
#include "platform/video_bios.h"

SavedVideo savedVideo;

void videoSaveState() {
  savedVideo.savedVideoMode = videoGetMode();
  savedVideo.savedEquipment = biosEquipmentWord();
  savedVideo.saved = true;
}

void videoRestoreState() {
  if (!savedVideo.saved) return;
  biosSetEquipmentWord(savedVideo.savedEquipment);
  videoSetMode(savedVideo.savedVideoMode);
  savedVideo.saved = false;
}
