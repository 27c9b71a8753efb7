// ROM BIOS power-on state: the data area, the model byte and the vectors it serves.
#include "machine/bios.h"

#include "machine/bios_data.h"
#include "machine/machine.h"

namespace machine {

namespace {

constexpr uint16_t kEquipFloppy = 0x0001;       // a floppy drive (bits 6-7: one drive)
constexpr uint16_t kEquipVideoColour80 = 0x0020;
constexpr uint16_t kEquipVideoMono = 0x0030;
constexpr uint16_t kEquipOneSerial = 0x0200;    // bits 9-11: serial ports
constexpr int kEquipPrinterShift = 14;          // bits 14-15: printer ports
constexpr uint16_t kLpt1Port = 0x378;
constexpr uint16_t kLpt2Port = 0x278;
constexpr uint16_t kConventionalKb = 640;

constexpr uint8_t kModelAt = 0xFC;
constexpr uint8_t kModelPc = 0xFF;  // Tandy and Amstrad machines report the PC's model byte

bool monochrome(const MachineConfig& c) { return c.video == "hercules"; }
bool pcModel(const MachineConfig& c) { return c.video == "tandy" || c.video == "amstrad"; }

}  // namespace

Bios::Bios(Machine& m) : m_(m) {
  initDataArea();
  installVectors();
}

void Bios::initDataArea() {
  Memory& mem = m_.memory();
  const MachineConfig& c = m_.config();
  const unsigned printers = c.lpt2.empty() ? 1 : 2;
  bda::setWord(mem, bda::kLptPorts, kLpt1Port);
  if (printers > 1) bda::setWord(mem, bda::kLptPorts + 2, kLpt2Port);
  const uint16_t video = monochrome(c) ? kEquipVideoMono : kEquipVideoColour80;
  bda::setWord(mem, bda::kEquipment,
               uint16_t(kEquipFloppy | video | kEquipOneSerial | printers << kEquipPrinterShift));
  bda::setWord(mem, bda::kMemorySizeKb, kConventionalKb);
  bda::setWord(mem, bda::kKeyHead, bda::kKeyBufferStart);
  bda::setWord(mem, bda::kKeyTail, bda::kKeyBufferStart);
  bda::setWord(mem, bda::kKeyBufferStartPtr, bda::kKeyBufferStart);
  bda::setWord(mem, bda::kKeyBufferEndPtr, bda::kKeyBufferEnd);
  mem.write8(bda::kModelByte, pcModel(c) ? kModelPc : kModelAt);
  mem.write8(bda::kSingleDrive, 0);
}

void Bios::installVectors() {
  Machine& m = m_;
  biosTimer_ = m.registerNative([this](Regs& r) { timerInterrupt(r); });
  m.setVector(0x08, biosTimer_);
  m.setVector(0x11, m.registerNative([&m](Regs& r) {
    r.ax = bda::word(m.memory(), bda::kEquipment);
  }));
  m.setVector(0x12, m.registerNative([&m](Regs& r) {
    r.ax = bda::word(m.memory(), bda::kMemorySizeKb);
  }));
  m.setVector(0x16, m.registerNative([this](Regs& r) { keyboardService(r); }));
  m.setVector(0x1A, m.registerNative([this](Regs& r) { clockService(r); }));
  // The user timer hook: nothing until a program takes it.
  biosUserTick_ = m.registerNative([](Regs&) {});
  m.setVector(0x1C, biosUserTick_);
}

bool Bios::timerHooked() const {
  return m_.getVector(0x08) != biosTimer_ || m_.getVector(0x1C) != biosUserTick_;
}

}  // namespace machine
