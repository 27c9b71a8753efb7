// Colour cycling: on every timer tick the colours of the cycling ranges rotate in the
// hardware palette, the pixels untouched. The tick runs inside the timer interrupt (vector
// 8, hooked while cycling runs and chained to the handler before it); it touches only the
// ranges' phases, cyclePalette and the colour hardware, so task code changes the palette or
// the ranges only with cycling suspended.
#pragma once

#include <cstdint>

#include "display/palette.h"
#include "platform/machine_link.h"

struct PaletteKindOps;

inline constexpr int16_t CRF_REVERSE = 0x0002;    // rotate downwards
inline constexpr int16_t CRF_NO_DITHER = 0x0004;  // the Cycle mode does not dither
// A range steps when its phase passes this many; a rate of this or more steps every tick.
inline constexpr int kCyclePhaseStep = 16384;

struct CycleState {
  bool on = false;
  int suspendDepth = 0;  // cycleSuspend calls not yet resumed
  bool wish = false;     // while suspended: whether cycling starts again on resume
  FarPtr timerRoutine;   // the hook, registered by cycleInit
  FarPtr previousTimer;  // the vector the hook chains to while it is installed
  const PaletteKindOps* kind = nullptr;  // the hardware the tick reloads
  // While cycling: every colour's entry in the hardware's own form, rotated in place.
  uint32_t cyclePalette[PALETTE_SIZE] = {};
};

extern CycleState cycleState;

// For every screen format: cycling off, not suspended, the timer hook made ready.
void cycleInit();

// Starts when the format can cycle and cycling is off: phases cleared, the hardware palette
// kept in slot 'c', cyclePalette built, then the timer hooked.
void cycleStart();
// Unhooks the timer and puts back the colours of slot 'c'; also ends any suspension.
void cycleStop();
// Tab: stops or starts; while suspended, changes whether cycling resumes.
void cycleToggle();
// Around work that changes the palette or the ranges (requesters, files): stops cycling
// until the matching cycleResume; calls nest.
void cycleSuspend();
void cycleResume();
// On, or suspended with the wish to cycle.
bool cycleIsOn();
// The fatal exit's: the timer vector back if the hook is in, nothing else.
void cycleReleaseTimer();

// Timer interrupt: each range in use (low < high) with a rate adds the rate to its phase
// and, when the phase passes kCyclePhaseStep, rotates one step; the hardware gets the
// entries from the lowest to the highest rotated.
void cycleTick();

// Suspends cycling for the life of the guard.
class CycleSuspended {
 public:
  CycleSuspended() { cycleSuspend(); }
  ~CycleSuspended() { cycleResume(); }
  CycleSuspended(const CycleSuspended&) = delete;
  CycleSuspended& operator=(const CycleSuspended&) = delete;
};
