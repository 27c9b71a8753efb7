/*
 * Mirrors the adapter's plane selection in memory, so that interrupt-time drawing can borrow the
 * hardware and then put it back. Task code selects planes through the write functions, which
 * update record and ports together; save copies the record and restore replays it. There is one
 * saved copy, so a save must be followed by its restore before the next save.
 */
#include "display/adapter_state.h"

#include "display/bank_select.h"
#include "display/screen_state.h"
#include "display/vga_io.h"
#include "platform/machine_link.h"

AdapterSelection adapterSelection;
DisplayPointerHooks displayPointerHooks;

namespace {

struct SavedAdapter {
  PlaneSelection planes;
  uint8_t bank = kBankUnknown;
};
SavedAdapter savedAdapter;

constexpr uint16_t kPortPlaneWriteMask = 0x3DD;
constexpr uint16_t kPortPlaneRead = 0x3DE;

bool screenHasPlanePorts() { return screenState.screen.flags & RF_PLANE_PORTS; }
bool screenHasPlaneLatch() { return screenState.screen.flags & RF_PLANE_LATCH; }

// Plane 2 gives write mask 0x04 and read map 2.
PlaneSelection onePlane(int p) { return PlaneSelection{uint8_t(1u << p), uint8_t(p)}; }

}  // namespace

void latchSelectionWrite(PlaneSelection s) {
  // An interrupt between the record and the two port writes could save a selection that the ports
  // do not hold yet.
  const bool wasEnabled = interruptsDisable();
  adapterSelection.planeSelection = s;
  portOut(kPortPlaneRead, s.readMap);
  portOut(kPortPlaneWriteMask, s.mapMask);
  interruptsRestore(wasEnabled);
}

void planeSelectionWrite(PlaneSelection s) {
  if (screenHasPlaneLatch()) {
    latchSelectionWrite(s);
    return;
  }
  const bool wasEnabled = interruptsDisable();
  adapterSelection.planeSelection = s;
  gcWrite(GC_READ_MAP, s.readMap);
  seqWrite(SR_MAP_MASK, s.mapMask);
  interruptsRestore(wasEnabled);
}

void selectPlanePorts(const Raster&, int p) { planeSelectionWrite(onePlane(p)); }
void selectPlaneLatch(const Raster&, int p) { latchSelectionWrite(onePlane(p)); }

void adapterStateSave() {
  savedAdapter.planes = adapterSelection.planeSelection;
  savedAdapter.bank = adapterSelection.currentBank;
  if (!screenHasPlanePorts()) return;
  graphicsControllerReset();
  // This overwrites the record, which is why the planes were copied out first.
  planeSelectionWrite(PlaneSelection{0x0F, savedAdapter.planes.readMap});
}

void adapterStateRestore() {
  // The pointer may have switched banks to draw; task code goes on in the bank it had.
  if (savedAdapter.bank != kBankUnknown) bankSelect(savedAdapter.bank);
  if (screenHasPlanePorts() || screenHasPlaneLatch()) planeSelectionWrite(savedAdapter.planes);
}
