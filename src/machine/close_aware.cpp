/*
 * Puts a handler in front of the INT 2Fh vector through which a program learns of a requested
 * close. It must be constructed after Dos, which sets that vector without chaining to the earlier
 * one.
 */
#include "machine/close_aware.h"

#include "machine/machine.h"

namespace machine {

namespace {
constexpr uint8_t kMultiplexVector = 0x2F;
constexpr uint16_t kCloseAwareFunction = 0x168F;
enum : uint8_t { kEnable = 0, kQuery = 1, kAcknowledge = 2, kCancel = 3 };
}  // namespace

CloseAware::CloseAware(Machine& m) : m_(m), chained_(m.getVector(kMultiplexVector)) {
  m.setVector(kMultiplexVector, m.registerNative([this](Regs& r) { service(r); }));
}

void CloseAware::service(Regs& r) {
  if (r.ax != kCloseAwareFunction) {
    m_.callFar(chained_, r);
    return;
  }
  switch (r.dh()) {
    case kEnable:
      enabled_ = r.dl() != 0;
      requested_ = requested_ && enabled_;
      r.ax = 0;
      return;
    case kQuery:
      // With nothing pending AX stays 168Fh, which is the "no" answer.
      if (requested_) r.ax = 0;
      return;
    case kAcknowledge:
    case kCancel:
      requested_ = false;
      r.ax = 0;
      return;
    default:
      return;
  }
}

}  // namespace machine
