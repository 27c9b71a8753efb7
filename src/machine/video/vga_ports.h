// The VGA's I/O ports: index/data pairs, the attribute flip-flop, the DAC with its
// three-byte auto-increment, and input status 1, whose retrace bits follow the machine
// clock with a 70 Hz frame so that polling loops behave the same on every run.
#pragma once

#include <cstdint>
#include <functional>

#include "machine/machine.h"
#include "machine/video/vga_registers.h"

namespace machine::vga {

// Input status 1 at a moment of machine time.
uint8_t inputStatus(uint64_t microseconds);
inline constexpr uint8_t kStatusNotDisplaying = 0x01;  // blanking: horizontal or vertical
inline constexpr uint8_t kStatusVerticalRetrace = 0x08;

// A Super-VGA card's registers past the standard indices of the sequencer and the
// graphics controller, and its view of the standard registers it watches (the misc
// output and the graphics controller).
struct ExtendedRegisters {
  virtual ~ExtendedRegisters() = default;
  virtual void write(uint16_t indexPort, uint8_t index, uint8_t value) = 0;
  virtual uint8_t read(uint16_t indexPort, uint8_t index) = 0;
  virtual void standardWritten() = 0;
};

class Ports : public PortDevice {
 public:
  // `clock` answers machine time; `memoryPathChanged` runs after a write to a register
  // that decides how the CPU reaches video memory (the map mask, the memory mode and the
  // graphics controller).
  Ports(Registers& regs, std::function<uint64_t()> clock, std::function<void()> memoryPathChanged);

  uint8_t in(uint16_t port) override;
  void out(uint16_t port, uint8_t value) override;

  void setExtended(ExtendedRegisters* extended) { extended_ = extended; }

 private:
  uint8_t readIndexed(uint16_t indexPort, uint8_t index, const uint8_t* standard, uint8_t count);
  bool crtcPort(uint16_t port, uint16_t colourPort) const;
  void writeAttribute(uint8_t value);
  void writeCrtc(uint8_t value);
  void writeSequencer(uint8_t value);
  void writeGraphics(uint8_t value);
  void writeDac(uint8_t value);
  uint8_t readDac();
  uint8_t readStatus();

  Registers& r_;
  std::function<uint64_t()> clock_;
  std::function<void()> memoryPathChanged_;
  ExtendedRegisters* extended_ = nullptr;
};

}  // namespace machine::vga
