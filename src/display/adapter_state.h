// What the adapter currently has selected, recorded so that the pointer code can draw at
// interrupt time and put everything back: the plane selection, the mapped bank, and the
// lock a bank switch holds while its registers are half written.
#pragma once

#include <cstdint>

#include "raster/raster.h"

struct PlaneSelection {
  uint8_t mapMask = 0x0F;  // planes written (EGA/VGA map mask, Amstrad write mask)
  uint8_t readMap = 0;     // plane read (EGA/VGA read map, Amstrad read select)
};

inline constexpr uint8_t kBankUnknown = 0x7F;  // after separate read/write selections

struct AdapterSelection {
  PlaneSelection planeSelection;
  uint8_t currentBank = kBankUnknown;  // with its straddle bit
  uint8_t displayLock = 0;             // raised while a bank switch is in progress
  uint8_t pointerMovedWhileLocked = 0;
};
extern AdapterSelection adapterSelection;

// The input room's pointer, redrawn at task time after a bank switch when the mouse moved
// while the switch held the lock. Both may stay null.
struct DisplayPointerHooks {
  bool (*suppressed)() = nullptr;  // pointer drawing is off for another reason
  void (*redraw)() = nullptr;
};
extern DisplayPointerHooks displayPointerHooks;

// Records, then writes: read map = p, map mask = 1 << p (RF_PLANE_PORTS screens), or
// read select = p, write mask = 1 << p at the Amstrad's plane ports (RF_PLANE_LATCH).
void selectPlanePorts(const Raster& r, int p);
void selectPlaneLatch(const Raster& r, int p);
// The selection as given, recorded first, to the ports of the screen's kind.
void planeSelectionWrite(PlaneSelection s);
// The same at the Amstrad's plane ports, whatever the screen.
void latchSelectionWrite(PlaneSelection s);

// Interrupt time, around the pointer's drawing: keeps the selection and gives the pointer
// plain write mode 0 with every plane enabled; the restore writes the kept state back.
void adapterStateSave();
void adapterStateRestore();
