// The close button of the window the PC runs in, as DOS programs of the multitasking era
// learnt of it: the "close-aware" multiplex calls (INT 2Fh, AX = 168Fh). A program that
// enables close is asked through them; one that never does is simply switched off.
#pragma once

#include <cstdint>

#include "machine/memory.h"

namespace machine {

class Machine;
struct Regs;

class CloseAware {
 public:
  explicit CloseAware(Machine& m);

  // The host's close button.
  void requestClose() { requested_ = enabled_; }
  bool enabled() const { return enabled_; }
  bool requested() const { return requested_; }

 private:
  // DH = 0 enable (DL = 1) or disable (DL = 0), 1 query (AX = 0: close was asked for),
  // 2 acknowledge, 3 cancel; other functions of INT 2Fh go to the vector found before.
  void service(Regs& r);

  Machine& m_;
  FarAddr chained_;
  bool enabled_ = false;
  bool requested_ = false;
};

}  // namespace machine
