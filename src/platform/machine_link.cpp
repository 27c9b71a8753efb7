/*
 * Forwards interrupts, far calls, memory access, the interrupt flag and port I/O to one attached
 * machine. The pointer to it is shared state reached through platformMachine, so platformAttach
 * must run before the other functions. Memory calls first turn segment and offset into a linear
 * address, and no result is cached here between calls.
 */
#include "platform/machine_link.h"

#include <cassert>

#include "machine/machine.h"

namespace {
machine::Machine* g_machine = nullptr;

// 0040:006C gives 0x400 + 0x6C = 0x46C. The sum is 32 bits wide and is not wrapped here, so
// FFFF:FFFF gives 0x10FFEF.
uint32_t linear(uint16_t seg, uint16_t off) { return (uint32_t(seg) << 4) + off; }
}  // namespace

void platformAttach(machine::Machine* m) { g_machine = m; }

machine::Machine& platformMachine() {
  assert(g_machine && "platformAttach must come first");
  return *g_machine;
}

void softwareInterrupt(uint8_t vector, Regs& regs) { platformMachine().interrupt(vector, regs); }

void farCall(FarPtr routine, Regs& regs) {
  platformMachine().callFar(machine::FarAddr{routine.seg, routine.off}, regs);
}

FarPtr makeFarRoutine(std::function<void(Regs&)> routine) {
  const machine::FarAddr a = platformMachine().registerNative(std::move(routine));
  return FarPtr{a.seg, a.off};
}

uint8_t* farPointer(uint16_t seg, uint16_t off) {
  return platformMachine().memory().pointer(linear(seg, off));
}

uint8_t peekByte(uint16_t seg, uint16_t off) {
  return platformMachine().memory().read8(linear(seg, off));
}

uint16_t peekWord(uint16_t seg, uint16_t off) {
  return platformMachine().memory().read16(linear(seg, off));
}

void pokeByte(uint16_t seg, uint16_t off, uint8_t value) {
  platformMachine().memory().write8(linear(seg, off), value);
}

void pokeWord(uint16_t seg, uint16_t off, uint16_t value) {
  platformMachine().memory().write16(linear(seg, off), value);
}

// Reads the flag before clearing it, so that pairs can nest: an inner disable answers false, and
// its restore leaves interrupts off until the outer restore.
bool interruptsDisable() {
  machine::Machine& m = platformMachine();
  const bool was = m.interruptsEnabled();
  m.setInterruptsEnabled(false);
  return was;
}

void interruptsRestore(bool wasEnabled) { platformMachine().setInterruptsEnabled(wasEnabled); }

uint8_t portIn(uint16_t port) { return platformMachine().portIn(port); }
void portOut(uint16_t port, uint8_t value) { platformMachine().portOut(port, value); }
void portOutWord(uint16_t port, uint16_t value) { platformMachine().portOut16(port, value); }
