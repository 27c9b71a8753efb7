// ROM BIOS: data area, keyboard (16h), clock (1Ah, timer interrupt 8 and 1Ch), equipment
// (11h), memory size (12h), model bytes.
#pragma once

#include <cstdint>

#include "machine/memory.h"
#include "machine/regs.h"

namespace machine {

class Machine;

class Bios {
 public:
  explicit Bios(Machine& m);

  // Timer ticks that became due since the last call (18.2 per second of machine time).
  unsigned dueTimerTicks();

  // Host keyboard input: one key stroke into the type-ahead buffer, and the shift flags
  // byte at 0040:0017 (bit 0 right Shift, 1 left Shift, 2 Ctrl, 3 Alt).
  void keyStroke(uint8_t scanCode, uint8_t ascii);
  void setShiftFlags(uint8_t flags);
  uint8_t shiftFlags() const;
  bool keyBufferEmpty() const;
  // The program has hooked the timer (vector 8 or 1Ch): a host must wake on every tick.
  bool timerHooked() const;

 private:
  void initDataArea();
  void installVectors();
  void keyboardService(Regs& r);  // INT 16h
  void clockService(Regs& r);     // INT 1Ah
  void timerInterrupt(Regs& r);   // INT 8
  uint16_t takeKey();             // buffer must not be empty
  uint16_t firstKey() const;

  Machine& m_;
  FarAddr biosTimer_, biosUserTick_;
  uint64_t ticksSeen_ = 0;  // 18.2 Hz ticks of machine time already handed out
};

}  // namespace machine
