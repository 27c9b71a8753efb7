// The video mode and the BIOS equipment word the program found at start-up, put back on
// every way out.
#pragma once

#include <cstdint>

struct SavedVideo {
  bool saved = false;
  uint8_t savedVideoMode = 0;
  uint16_t savedEquipment = 0;
};
extern SavedVideo savedVideo;

void videoSaveState();
// Equipment word first, then the mode; nothing when nothing was saved.
void videoRestoreState();
