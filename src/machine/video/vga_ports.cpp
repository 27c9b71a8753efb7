/*
 * Decodes port reads and writes into accesses to the shared register file. An index port selects a
 * register and its data port then reaches it, so the two must be used in that order. Sequencer and
 * graphics indices past the standard ones go to the extended registers if a card has set them, and
 * writes that change the CPU's path to video memory run a callback. Some reads have side effects:
 * DAC data advances its position, and input status resets the attribute flip-flop.
 */
#include "machine/video/vga_ports.h"

namespace machine::vga {

namespace {
// 640 x 400 at 70 Hz: 449 lines a frame, 400 of them shown, vertical sync on lines
// 412-413; each line is 800 dot clocks of which 640 are shown.
constexpr uint64_t kFrameMicros = 14286;
constexpr uint64_t kLinesPerFrame = 449;
constexpr uint64_t kShownLines = 400;
constexpr uint64_t kSyncFirstLine = 412;
constexpr uint64_t kSyncLines = 2;
constexpr uint64_t kDotsPerLine = 800;
constexpr uint64_t kShownDots = 640;
}  // namespace

uint8_t inputStatus(uint64_t microseconds) {
  const uint64_t inFrame = (microseconds % kFrameMicros) * kLinesPerFrame;
  const uint64_t line = inFrame / kFrameMicros;
  const uint64_t dot = (inFrame % kFrameMicros) * kDotsPerLine / kFrameMicros;
  uint8_t status = 0;
  if (line >= kShownLines || dot >= kShownDots) status |= kStatusNotDisplaying;
  // At 13150 microseconds the line is 413, so both bits are set and the status is 09.
  if (line >= kSyncFirstLine && line < kSyncFirstLine + kSyncLines) status |= kStatusVerticalRetrace;
  return status;
}

Ports::Ports(Registers& regs, std::function<uint64_t()> clock, std::function<void()> memoryPathChanged)
    : r_(regs), clock_(std::move(clock)), memoryPathChanged_(std::move(memoryPathChanged)) {}

// The CRT controller and input status answer at 3Dx or at 3Bx, as the misc register says.
bool Ports::crtcPort(uint16_t port, uint16_t colourPort) const {
  const bool colour = r_.misc & misc::kColourIo;
  // The mono ports lie 20h below the colour ones: 3D4 becomes 3B4 and 3DA becomes 3BA. The set not
  // selected reads FF and ignores writes.
  return port == (colour ? colourPort : uint16_t(colourPort - 0x20));
}

uint8_t Ports::in(uint16_t port) {
  if (crtcPort(port, port::kCrtcIndexColour)) return r_.crtcIndex;
  if (crtcPort(port, port::kCrtcIndexColour + 1)) {
    return r_.crtcIndex < crtc::kCount ? r_.crtc[r_.crtcIndex] : 0xFF;
  }
  if (crtcPort(port, port::kStatusColour)) return readStatus();
  switch (port) {
    case port::kAttribute: return r_.acIndex;
    case port::kAttributeRead: {
      // The mask still lets 15-1F through, so the bound check is needed to stay inside the array.
      const uint8_t i = r_.acIndex & ac::kIndexMask;
      return i < ac::kCount ? r_.ac[i] : 0xFF;
    }
    case port::kSequencerIndex: return r_.seqIndex;
    case port::kSequencerData: return readIndexed(port::kSequencerIndex, r_.seqIndex, r_.seq.data(), seq::kCount);
    case port::kDacMask: return r_.dac.mask;
    case port::kDacReadIndex: return r_.dac.reading ? Dac::kStateRead : Dac::kStateWrite;
    case port::kDacWriteIndex: return r_.dac.writeIndex;
    case port::kDacData: return readDac();
    case port::kMiscRead: return r_.misc;
    case port::kGraphicsIndex: return r_.gcIndex;
    case port::kGraphicsData: return readIndexed(port::kGraphicsIndex, r_.gcIndex, r_.gc.data(), gc::kCount);
    default: return 0xFF;
  }
}

void Ports::out(uint16_t port, uint8_t value) {
  if (crtcPort(port, port::kCrtcIndexColour)) {
    r_.crtcIndex = value;
    return;
  }
  if (crtcPort(port, port::kCrtcIndexColour + 1)) {
    writeCrtc(value);
    return;
  }
  switch (port) {
    case port::kAttribute: writeAttribute(value); break;
    case port::kMiscWrite:
      // The new value is stored before the card is told, so its remapping sees the current
      // register.
      r_.misc = value;
      if (extended_) extended_->standardWritten();
      break;
    case port::kSequencerIndex: r_.seqIndex = value; break;
    case port::kSequencerData: writeSequencer(value); break;
    case port::kDacMask: r_.dac.mask = value; break;
    case port::kDacReadIndex:
      r_.dac.readIndex = value;
      // Both index ports restart at red, since reads and writes share one component counter; a
      // half-finished triple is abandoned.
      r_.dac.component = 0;
      r_.dac.reading = true;
      break;
    case port::kDacWriteIndex:
      r_.dac.writeIndex = value;
      r_.dac.component = 0;
      r_.dac.reading = false;
      break;
    case port::kDacData: writeDac(value); break;
    case port::kGraphicsIndex: r_.gcIndex = value; break;
    case port::kGraphicsData: writeGraphics(value); break;
    default: break;
  }
}

uint8_t Ports::readIndexed(uint16_t indexPort, uint8_t index, const uint8_t* standard, uint8_t count) {
  if (index < count) return standard[index];
  return extended_ ? extended_->read(indexPort, index) : 0xFF;
}

void Ports::writeAttribute(uint8_t value) {
  if (!r_.acExpectsData) {
    r_.acIndex = value & (ac::kIndexMask | ac::kPaletteAddressSource);
  } else if (const uint8_t i = r_.acIndex & ac::kIndexMask; i < ac::kCount) {
    // The palette registers take writes only while the display is cut off from them.
    const bool paletteLocked = i < ac::kPaletteCount && (r_.acIndex & ac::kPaletteAddressSource);
    if (!paletteLocked) r_.ac[i] = value;
  }
  // The flip-flop turns even when the data was dropped, so index and data writes stay in step.
  r_.acExpectsData = !r_.acExpectsData;
}

void Ports::writeCrtc(uint8_t value) {
  const uint8_t i = r_.crtcIndex;
  if (i >= crtc::kCount) return;
  const bool protectedRange = i <= crtc::kOverflow;
  // Register 11 lies outside the protected range, so a program can still clear the protect bit.
  if (protectedRange && (r_.crtc[crtc::kVerticalRetraceEnd] & crtc::kRetraceEndProtect)) {
    // Only the line-compare bit of the overflow register stays writable.
    if (i == crtc::kOverflow) {
      const uint8_t keep = crtc::kOverflowLineCompare8;
      // With 1F stored, writing 00 under protection leaves 0F: only bit 4 follows the new value.
      r_.crtc[i] = uint8_t((r_.crtc[i] & ~keep) | (value & keep));
    }
    return;
  }
  r_.crtc[i] = value;
}

void Ports::writeSequencer(uint8_t value) {
  if (r_.seqIndex >= seq::kCount) {
    if (extended_) extended_->write(port::kSequencerIndex, r_.seqIndex, value);
    return;
  }
  r_.seq[r_.seqIndex] = value;
  // Only these two sequencer registers affect the memory path, and the callback runs after the
  // store.
  if (r_.seqIndex == seq::kMapMask || r_.seqIndex == seq::kMemoryMode) memoryPathChanged_();
}

void Ports::writeGraphics(uint8_t value) {
  if (r_.gcIndex >= gc::kCount) {
    if (extended_) extended_->write(port::kGraphicsIndex, r_.gcIndex, value);
    return;
  }
  r_.gc[r_.gcIndex] = value;
  memoryPathChanged_();
  if (extended_) extended_->standardWritten();
}

void Ports::writeDac(uint8_t value) {
  Dac& d = r_.dac;
  d.colour[d.writeIndex][d.component] = value & Dac::kComponentMask;
  if (++d.component == 3) {
    // After blue the position moves to the next entry's red; the 8-bit index wraps from 255 to 0,
    // so it cannot leave the table.
    d.component = 0;
    ++d.writeIndex;
  }
}

uint8_t Ports::readDac() {
  Dac& d = r_.dac;
  // The value is fetched before the position moves, since the advance may already select the next
  // entry.
  const uint8_t v = d.colour[d.readIndex][d.component];
  if (++d.component == 3) {
    d.component = 0;
    ++d.readIndex;
  }
  return v;
}

// Reading input status 1 also sends the attribute flip-flop back to "index".
uint8_t Ports::readStatus() {
  r_.acExpectsData = false;
  return inputStatus(clock_());
}

}  // namespace machine::vga
