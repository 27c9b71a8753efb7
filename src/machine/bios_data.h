// Layout of the BIOS data area (segment 0040) and the other fixed BIOS locations.
#pragma once

#include <cstdint>

#include "machine/memory.h"

namespace machine::bda {

constexpr uint32_t kBase = 0x400;

constexpr uint16_t kLptPorts = 0x08;       // words: LPT1..LPT3 base ports
constexpr uint16_t kEquipment = 0x10;      // word
constexpr uint16_t kMemorySizeKb = 0x13;   // word
constexpr uint16_t kShiftFlags = 0x17;     // byte
constexpr uint16_t kShiftFlags2 = 0x18;    // byte: keys held down
constexpr uint16_t kKeyHead = 0x1A;        // word: offset in segment 0040
constexpr uint16_t kKeyTail = 0x1C;        // word
constexpr uint16_t kKeyBufferStart = 0x1E;
constexpr uint16_t kKeyBufferEnd = 0x3E;   // 16 words; one stays empty, so 15 keys fit
constexpr uint16_t kTickCount = 0x6C;      // dword
constexpr uint16_t kMidnight = 0x70;       // byte: set when the count wrapped
constexpr uint16_t kKeyBufferStartPtr = 0x80;
constexpr uint16_t kKeyBufferEndPtr = 0x82;

constexpr uint32_t kTicksPerDay = 0x1800B0;
constexpr uint32_t kModelByte = 0xFFFFE;    // F000:FFFE
constexpr uint32_t kSingleDrive = 0x504;    // 0050:0004: 0 = A:, 1 = B:

inline uint8_t byte(const Memory& mem, uint16_t off) { return mem.read8(kBase + off); }
inline uint16_t word(const Memory& mem, uint16_t off) { return mem.read16(kBase + off); }
inline uint32_t dword(const Memory& mem, uint16_t off) {
  return word(mem, off) | uint32_t(word(mem, uint16_t(off + 2))) << 16;
}
inline void setByte(Memory& mem, uint16_t off, uint8_t v) { mem.write8(kBase + off, v); }
inline void setWord(Memory& mem, uint16_t off, uint16_t v) { mem.write16(kBase + off, v); }
inline void setDword(Memory& mem, uint16_t off, uint32_t v) {
  setWord(mem, off, uint16_t(v));
  setWord(mem, uint16_t(off + 2), uint16_t(v >> 16));
}

}  // namespace machine::bda
