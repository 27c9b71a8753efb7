// What display hardware the machine has, found once at start-up, and the VGA card the user
// named for the extra-VGA formats.
#pragma once

#include <cstdint>

struct RunState;

struct DisplayHardware {
  uint16_t adapterFlags = 0;  // AD_* of screen_formats.h
  bool vesaPresent = false;
};

// The Super-VGA side of the choice; the adapter flags live in the run state.
struct VideoChoice {
  bool vesaPresent = false;
  int vgaCard = 0;  // 0..19 (a..t), remembered in the preferences
};

extern VideoChoice videoChoice;

DisplayHardware detectAdapters();
// Detects once and keeps the result: the adapter flags in the run state, the VESA BIOS here.
void detectDisplay(RunState& state);

// The extra-VGA formats p..w can be shown through the VESA BIOS or a chosen card's driver.
bool extraVgaReady();
// Card a drives the extra-VGA formats through the VESA BIOS; any other card through its own
// registers, even where a VESA BIOS exists.
bool vesaInUse();
