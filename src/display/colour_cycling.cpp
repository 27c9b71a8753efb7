#include "display/colour_cycling.h"

#include <algorithm>

#include "display/palette_kinds.h"
#include "display/palette_slots.h"
#include "display/screen_formats.h"
#include "display/screen_state.h"
#include "platform/dos.h"
#include "raster/pixel_layout.h"

CycleState cycleState;

namespace {

constexpr uint8_t kTimerVector = 0x08;

// The timer interrupt while cycling runs: the tick, then the handler that was there.
void timerHook(Regs& regs) {
  cycleTick();
  farCall(cycleState.previousTimer, regs);
}

bool formatCanCycle() {
  const int format = screenState.format;
  return cycleState.timerRoutine != FarPtr{} && format >= 0 && (modeFlags(format) & MF_CYCLING) &&
         paletteKindOps(paletteState.kind, format).cycleForm;
}

void unhookTimer() {
  if (!cycleState.on) return;
  dosSetVector(kTimerVector, cycleState.previousTimer);
  cycleState.on = false;
}

// Stops without touching the suspension.
void stopCycling() {
  if (!cycleState.on) return;
  unhookTimer();
  PaletteEntry before[PALETTE_SIZE];
  if (paletteSlotLoad(PALETTE_SLOT_CYCLE, before) == 0) paletteLoad(before, pixelLayout.colourCount);
}

// Whether the range's phase passes a step this tick. The phase stays below one step, so
// rates of a step or more step on every tick and the accumulator never runs over.
bool stepDue(CycleRange& r) {
  if (r.low >= r.high || r.rate == 0) return false;
  const int phase = uint16_t(r.phase) + uint16_t(r.rate);
  if (phase < kCyclePhaseStep) {
    r.phase = int16_t(phase);
    return false;
  }
  r.phase = int16_t(std::min(phase - kCyclePhaseStep, kCyclePhaseStep - 1));
  return true;
}

// Forward: low..high-1 move up one place and high comes round to low; reverse the other way.
void rotate(uint32_t* forms, const CycleRange& r) {
  uint32_t* low = forms + r.low;
  uint32_t* high = forms + r.high;
  if (r.flags & CRF_REVERSE) {
    std::rotate(low, low + 1, high + 1);
  } else {
    std::rotate(low, high, high + 1);
  }
}

}  // namespace

void cycleInit() {
  cycleState = CycleState{};
  cycleState.timerRoutine = makeFarRoutine(timerHook);
}

void cycleStart() {
  if (cycleState.on || !formatCanCycle()) return;
  for (CycleRange& r : paletteState.cycleRanges) r.phase = 0;
  paletteSlotSave(PALETTE_SLOT_CYCLE, paletteState.hardwarePalette);
  const PaletteKindOps& kind = paletteKindOps(paletteState.kind, screenState.format);
  cycleState.kind = &kind;
  for (int i = 0; i < pixelLayout.colourCount; ++i) {
    cycleState.cyclePalette[i] = kind.cycleForm(paletteState.hardwarePalette[i]);
  }
  cycleState.previousTimer = dosGetVector(kTimerVector);
  dosSetVector(kTimerVector, cycleState.timerRoutine);
  cycleState.on = true;
}

void cycleStop() {
  stopCycling();
  cycleState.suspendDepth = 0;
  cycleState.wish = false;
}

void cycleToggle() {
  if (cycleState.suspendDepth > 0) {
    cycleState.wish = !cycleState.wish;
  } else if (cycleState.on) {
    cycleStop();
  } else {
    cycleStart();
  }
}

void cycleSuspend() {
  if (cycleState.suspendDepth++ > 0) return;
  cycleState.wish = cycleState.on;
  stopCycling();
}

void cycleResume() {
  if (cycleState.suspendDepth == 0 || --cycleState.suspendDepth > 0) return;
  if (cycleState.wish) cycleStart();
  cycleState.wish = false;
}

bool cycleIsOn() { return cycleState.on || (cycleState.suspendDepth > 0 && cycleState.wish); }

void cycleReleaseTimer() { unhookTimer(); }

void cycleTick() {
  int lowest = PALETTE_SIZE;
  int highest = -1;
  for (CycleRange& r : paletteState.cycleRanges) {
    if (!stepDue(r)) continue;
    rotate(cycleState.cyclePalette, r);
    lowest = std::min<int>(lowest, r.low);
    highest = std::max<int>(highest, r.high);
  }
  if (highest >= 0 && cycleState.kind) cycleState.kind->cycleReload(cycleState.cyclePalette, lowest, highest);
}
