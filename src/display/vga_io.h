// Indexed register access: the EGA/VGA sequencer (SR n) and graphics controller (GC n),
// and any other index/data port pair (a 6845, a Super-VGA's extended registers).
// Each access is the index write and the data access, with interrupts off
// and the caller's interrupt state put back after it.
#pragma once

#include <cstdint>

enum : uint16_t {
  kPortSeqIndex = 0x3C4,
  kPortSeqData = 0x3C5,
  kPortGcIndex = 0x3CE,
  kPortGcData = 0x3CF,
};

enum : uint8_t {
  SR_MAP_MASK = 0x02,
  GC_SET_RESET = 0x00,
  GC_ENABLE_SET_RESET = 0x01,
  GC_COLOUR_COMPARE = 0x02,
  GC_DATA_ROTATE = 0x03,
  GC_READ_MAP = 0x04,
  GC_MODE = 0x05,
  GC_MISC = 0x06,
  GC_BIT_MASK = 0x08,
};

void indexedWrite(uint16_t indexPort, uint8_t index, uint8_t value);
uint8_t indexedRead(uint16_t indexPort, uint8_t index);
inline void seqWrite(uint8_t index, uint8_t value) { indexedWrite(kPortSeqIndex, index, value); }
inline uint8_t seqRead(uint8_t index) { return indexedRead(kPortSeqIndex, index); }
inline void gcWrite(uint8_t index, uint8_t value) { indexedWrite(kPortGcIndex, index, value); }
inline uint8_t gcRead(uint8_t index) { return indexedRead(kPortGcIndex, index); }

// Set/reset 0, enable set/reset 0, data rotate 0, write mode 0, bit mask FF.
void graphicsControllerReset();
