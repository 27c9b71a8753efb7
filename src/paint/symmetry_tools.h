// The user's side of symmetry: the "/" key and the toolbox icon, the complement copies of
// the tool feedback at the symmetric places, and the tool that places the centre (20).
#pragma once

#include <cstdint>

// "/": symmetry on or off, or the tile alert over a fixed background.
void commandSymmetry(uint16_t code);
// The symmetry requester's "pLACe cENTEr" selects the centre tool.
void selectSymmetryCentreTool();

// Fills the toolbox and tool-state hooks and the centre tool's setup.
void symmetryToolsInstall();
