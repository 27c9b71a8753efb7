// The parts every native module shares: the driver record, the byte way out, the registry.
#include "machine/printer/native_module.h"

#include <cstring>

#include "machine/machine.h"
#include "machine/printer/escp_module.h"
#include "machine/printer/module_file.h"
#include "machine/printer/pcl_module.h"
#include "machine/printer/postscript_module.h"

namespace machine::printer {

namespace {

// The program's statuses that let a module go on: printing, and stop after this band.
constexpr uint16_t kStatusPrinting = 0;
constexpr uint16_t kStatusStopAfterBand = 255;

}  // namespace

// Copies at most 32 bytes into a zeroed buffer, so fields beyond a short record read as 0 and
// extra bytes are ignored. Words are low byte first: 0x68, 0x01 gives 360.
DriverSettings parseDriverRecord(const uint8_t* record, uint16_t length) {
  uint8_t bytes[kDriverRecordBytes] = {};
  std::memcpy(bytes, record, length < kDriverRecordBytes ? length : kDriverRecordBytes);
  auto word = [&](int at) { return uint16_t(bytes[at] | bytes[at + 1] << 8); };
  DriverSettings s;
  s.horizontalDpi = word(kRecHorizontalDpi);
  s.verticalDpi = word(kRecVerticalDpi);
  s.widthEighths = bytes[kRecWidthEighths];
  s.colour = bytes[kRecColour] != 0;
  s.topMargin = bytes[kRecTopMargin];
  s.leftMargin = bytes[kRecLeftMargin];
  s.pins = bytes[kRecPins];
  s.graphicsMode = bytes[kRecGraphicsMode];
  s.feedUnits = word(kRecFeedUnits);
  return s;
}

// The program's far pointer sits at the start of the block, offset word first.
ModuleOutput::ModuleOutput(Machine& m, uint16_t moduleSegment) : m_(m) {
  const uint32_t slot = FarAddr{moduleSegment, kByteRoutineAt}.linear();
  routine_ = FarAddr{m.memory().read16(slot + 2), m.memory().read16(slot)};
}

// Each byte is one far call into the program, whose answer comes back in the same AX that carried
// the byte. Once stopped_ is set, the program is not called again through this object.
void ModuleOutput::put(uint8_t byte) {
  if (stopped_) return;
  Regs r;
  r.ax = byte;
  m_.callFar(routine_, r);
  stopped_ = r.ax != kStatusPrinting && r.ax != kStatusStopAfterBand;
}

void ModuleOutput::bytes(const uint8_t* data, size_t count) {
  // put() can set stopped_ at any byte, so it is tested each time round.
  for (size_t i = 0; i < count && !stopped_; ++i) put(data[i]);
}

void ModuleOutput::text(std::string_view s) {
  bytes(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

void ModuleOutput::number(long value) {
  char digits[24];
  int n = 0;
  const bool negative = value < 0;
  // Negating as unsigned also holds for the lowest long, which has no positive counterpart.
  unsigned long v = negative ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  // Digits come out last first and are sent in reverse: 180 is stored as 0, 8, 1. Testing at the
  // end lets 0 yield one digit.
  do {
    digits[n++] = char('0' + v % 10);
    v /= 10;
  } while (v != 0);
  if (negative) put('-');
  while (n > 0) put(uint8_t(digits[--n]));
}

// The name must match exactly, case included. Each call makes a new object, so blocks naming the
// same module share no state.
std::unique_ptr<NativeModule> makeNativeModule(std::string_view name) {
  if (name == kPostScriptName) return std::make_unique<PostScriptModule>();
  if (name == kPclName) return std::make_unique<PclModule>();
  if (name == kEscpName) return std::make_unique<EscpModule>();
  return nullptr;
}

}  // namespace machine::printer
