// The video fields of the BIOS data area (segment 0040h).
#pragma once

#include <cstdint>

namespace machine::videoBda {

inline constexpr uint32_t kBase = 0x400;
inline constexpr uint16_t kMode = 0x49;          // byte
inline constexpr uint16_t kColumns = 0x4A;       // word
inline constexpr uint16_t kPageBytes = 0x4C;     // word
inline constexpr uint16_t kPageStart = 0x4E;     // word: byte offset of the shown page
inline constexpr uint16_t kCursorPositions = 0x50;  // 8 words: column low, row high
inline constexpr uint16_t kCursorShape = 0x60;   // word: end line low, start line high
inline constexpr uint16_t kActivePage = 0x62;    // byte
inline constexpr uint16_t kCrtcBase = 0x63;      // word: 3D4h or 3B4h
inline constexpr uint16_t kColourSelect = 0x66;  // byte: the CGA colour select as last set
inline constexpr uint16_t kRowsMinusOne = 0x84;  // byte
inline constexpr uint16_t kCharHeight = 0x85;    // word
inline constexpr uint16_t kVideoControl = 0x87;  // byte: bit 7 memory kept by the last mode set

inline constexpr uint8_t kVideoControlKeptMemory = 0x80;
inline constexpr uint8_t kVideoControl256Kb = 0x60;

}  // namespace machine::videoBda
