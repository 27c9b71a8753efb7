// The stencil menu's commands that need no requester: lock foreground, reverse, discard,
// and the background's fix and free; the spare page's share of the two switches.
#pragma once

#include <cstdint>

void commandLockForeground(uint16_t code);
void commandReverseStencil(uint16_t code);
void commandDiscardStencil(uint16_t code);
void commandFixBackground(uint16_t code);
void commandFreeBackground(uint16_t code);
// The mark of "sTENCIl oN".
bool stencilOnMarked(uint16_t code);

// The page's two switches into a view state, and back after a page exchange.
void stencilSwitchesGet(uint8_t* state);
void stencilSwitchesSet(const uint8_t* state);
// A page being deleted takes its stencil and background along.
void stencilPageDeleted();
