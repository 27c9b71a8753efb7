// MS-DOS (interrupt 21h): memory blocks, drives, directories, files, find first/next,
// string output, and the critical-error path through vector 24h.
#pragma once

#include <cstdint>

#include "machine/dos_memory.h"
#include "machine/memory.h"
#include "machine/regs.h"

namespace machine {

class Machine;

class Dos {
 public:
  explicit Dos(Machine& m);

  uint16_t pspSegment() const { return psp_; }

 private:
  using Call = void (Dos::*)(Regs&);
  struct Function {
    uint8_t ah;
    Call call;
  };
  static const Function kFunctions[];

  void service(Regs& r);
  void initPsp();

  // Memory blocks (48h, 49h, 4Ah) and the list of lists (52h).
  void allocateMemory(Regs& r);
  void freeMemory(Regs& r);
  void resizeMemory(Regs& r);
  void listOfLists(Regs& r);

  // Process and vectors.
  void version(Regs& r);
  void setVector(Regs& r);
  void getVector(Regs& r);
  void getPsp(Regs& r);
  void terminate(Regs& r);

  Machine& m_;
  DosArena arena_;
  uint16_t psp_ = 0;
};

// Results of a call: carry clear, or carry set with the DOS error code in AX.
inline void dosOk(Regs& r) { r.setCarry(false); }
inline void dosFail(Regs& r, uint16_t error) {
  r.setCarry(true);
  r.ax = error;
}

}  // namespace machine
