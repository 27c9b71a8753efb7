/*
 * Wraps colour cycling and palette actions as commands taking a code, which just toggleCycling
 * uses.
 */
#include "shell/colour_commands.h"

#include "display/colour_cycling.h"
#include "display/palette_commands.h"
#include "input/menu_marks.h"
#include "input/toolbox_actions.h"
#include "requesters/dialogs/palette_requester.h"

void toggleCycling(uint16_t code) {
  cycleToggle();
  // Reads the state after the switch, so the mark shows what cycling now does.
  setMark(cycleIsOn(), code);
}

bool cyclingOn(uint16_t) { return cycleIsOn(); }

void restorePalette(uint16_t) { paletteUndo(); }
void defaultPalette(uint16_t) { paletteDefault(); }
void paletteOfBrush(uint16_t) { paletteFromBrush(); }
void paletteDialog(uint16_t) { paletteRequester(false); }

// Until this runs, the toolbox hook doesn't lead here. It passes true where the paletteDialog
// command passes false.
void paletteRequesterHookInstall() {
  toolboxHooks.paletteRequester = [] { paletteRequester(true); };
}
