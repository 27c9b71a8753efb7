// The graphics controller's data path between the CPU and the four planes: latches,
// write modes 0-3 with set/reset, rotate, the logical function and the bit mask, read
// modes 0-1 with colour compare, and the sequencer's map mask.
//
// The latches and every mask are one 32-bit word, byte p standing for plane p, and the
// masks are worked out whenever a register changes, so a write costs a rotate and two
// masks. The planes themselves lie one after the other (plane p at p x planeBytes): the
// program selects one plane for whole rows at a time, and in that state a plain host
// pointer into one plane serves it, which interleaved words could not give. Measured
// (bench/video_bench.cpp): a 640 x 480 screen written plane by plane takes about 6 us
// through row pointers and about 2 ms byte by byte through this path. Reads through such
// a pointer do not load the latches: latch copies and pixel plots read in states that
// go through here, as the program's drivers do.
#pragma once

#include <cstdint>

#include "machine/video/vga_registers.h"

namespace machine::vga {

struct Planes {
  uint8_t* base;
  uint32_t planeBytes;  // a quarter of video memory
};

class PlanarPath {
 public:
  void update(const Registers& r);

  uint8_t read(const Planes& planes, uint32_t offset);
  void write(const Planes& planes, uint32_t offset, uint8_t value);

  // The plane that reads and writes as plain bytes in the current state (one plane in
  // the map mask and as the read map, write mode 0 with nothing but replace), or -1.
  int pointerPlane() const { return pointerPlane_; }

 private:
  uint32_t alu(uint32_t data) const;

  uint32_t latch_ = 0;
  uint32_t setReset_ = 0;
  uint32_t enableSetReset_ = 0;
  uint32_t compare_ = 0;
  uint32_t care_ = 0;
  uint32_t bitMask_ = 0;
  uint8_t bitMask8_ = 0;
  uint8_t mapMask_ = 0;
  uint8_t rotate_ = 0;
  uint8_t function_ = 0;
  uint8_t writeMode_ = 0;
  uint8_t readMap_ = 0;
  bool readCompare_ = false;
  int pointerPlane_ = -1;
};

}  // namespace machine::vga
