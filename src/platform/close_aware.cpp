/*
 * Sends all three close-aware requests through one multiplex call that differs only in DX:
 * function in DH, argument in DL.
 */
#include "platform/close_aware.h"

#include "platform/machine_link.h"

namespace {

constexpr uint8_t kMultiplexVector = 0x2F;
constexpr uint16_t kCloseAwareFunction = 0x168F;
enum : uint8_t { kEnable = 0, kQuery = 1, kAcknowledge = 2 };

Regs closeCall(uint8_t function, uint8_t argument) {
  Regs regs;
  regs.ax = kCloseAwareFunction;
  regs.dx = uint16_t(function << 8 | argument);
  softwareInterrupt(kMultiplexVector, regs);
  return regs;
}

}  // namespace

void closeAwareEnable(bool on) { closeCall(kEnable, on ? 1 : 0); }

// Only AX = 0 means a request; an unanswered call leaves AX at 168Fh and reads as none.
bool closeRequested() { return closeCall(kQuery, 0).ax == 0; }

void closeAcknowledge() { closeCall(kAcknowledge, 0); }
