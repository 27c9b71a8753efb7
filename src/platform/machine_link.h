// The program's one door to the PC it runs on. Everything else in platform/ goes through
// the machine attached here, as a DOS program goes through INT instructions.
#pragma once

#include <cstdint>
#include <functional>

#include "machine/regs.h"

namespace machine {
class Machine;
}

using Regs = machine::Regs;

struct FarPtr {
  uint16_t seg = 0;
  uint16_t off = 0;
  friend constexpr bool operator==(FarPtr, FarPtr) = default;
};

// The machine the program runs on; set once before the program starts.
void platformAttach(machine::Machine* m);
machine::Machine& platformMachine();

// INT n with a register file.
void softwareInterrupt(uint8_t vector, Regs& regs);
// Far call (chaining to a saved vector, for instance).
void farCall(FarPtr routine, Regs& regs);
// A far address that runs `routine` when used as an interrupt vector or called.
FarPtr makeFarRoutine(std::function<void(Regs&)> routine);

// Host pointer for a far address: one page-table lookup, valid until the next plane
// select, bank switch or EMS map, and up to the end of the mapped block. nullptr for video
// memory in a state a pointer cannot express.
uint8_t* farPointer(uint16_t seg, uint16_t off);
inline uint8_t* farPointer(FarPtr p) { return farPointer(p.seg, p.off); }
uint8_t peekByte(uint16_t seg, uint16_t off);
uint16_t peekWord(uint16_t seg, uint16_t off);
void pokeByte(uint16_t seg, uint16_t off, uint8_t value);
void pokeWord(uint16_t seg, uint16_t off, uint16_t value);

// PUSHF/CLI and POPF: answers the previous state for interruptsRestore.
bool interruptsDisable();
void interruptsRestore(bool wasEnabled);

// I/O ports, for the display drivers.
uint8_t portIn(uint16_t port);
void portOut(uint16_t port, uint8_t value);
void portOutWord(uint16_t port, uint16_t value);
