/*
 * Makes the emulated machine recognisable as one of two PC relatives when the adapter calls for
 * it: a ROM byte and a mapped stretch of RAM for one, an interrupt 15h handler for the other.
 */
#include "machine/video/pc_family.h"

#include "machine/machine.h"

namespace machine::vga {

namespace {
constexpr uint32_t kTandyMark = 0xFC000;  // F000:C000
constexpr uint8_t kTandyMarkValue = 0x21;
constexpr uint8_t kSystemVector = 0x15;
constexpr uint8_t kRomVersionFunction = 0x06;
constexpr uint16_t kAmstradRomVersion = 0x0103;
constexpr uint8_t kUnsupportedFunction = 0x86;

void amstradSystemService(Regs& r) {
  if (r.ah() == kRomVersionFunction) {
    r.bx = kAmstradRomVersion;
    r.setCarry(false);
    return;
  }
  // Carry is the only success signal: a refused function leaves BX as the caller had it.
  r.setAh(kUnsupportedFunction);
  r.setCarry(true);
}
}  // namespace

void installPcFamilyMarks(Machine& m, Adapter adapter, uint8_t* videoMemory) {
  constexpr uint32_t kSharedBytes = 0x8000;
  if (adapter == Adapter::tandy) {
    m.memory().write8(kTandyMark, kTandyMarkValue);
    // Address and size are both passed in pages; the range is 98000h to 9FFFFh.
    m.memory().mapHost(kTandyRamVideo >> Memory::kPageShift, kSharedBytes >> Memory::kPageShift, videoMemory);
  }
  if (adapter == Adapter::amstrad) m.setVector(kSystemVector, m.registerNative(amstradSystemService));
}

}  // namespace machine::vga
