// Chunk ids: the four bytes as they stand in the file, read as a little-endian number, so
// that every valid id is a positive IffResult.
#pragma once

#include <cstdint>

#include "files/iff_result.h"

constexpr IffResult iffId(const char (&text)[5]) {
  return IffResult(uint32_t(uint8_t(text[0])) | uint32_t(uint8_t(text[1])) << 8 |
                   uint32_t(uint8_t(text[2])) << 16 | uint32_t(uint8_t(text[3])) << 24);
}

// Four zero bytes, or a fourth byte of 0x80 or more, is no id.
constexpr bool iffIdValid(IffResult id) { return id > 0; }

inline IffResult iffIdFromBytes(const uint8_t* p) {
  return IffResult(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                   uint32_t(p[3]) << 24);
}
inline void iffIdToBytes(IffResult id, uint8_t* p) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(uint32_t(id) >> (8 * i));
}

inline constexpr IffResult ID_FORM = iffId("FORM");
inline constexpr IffResult ID_LIST = iffId("LIST");
inline constexpr IffResult ID_CAT = iffId("CAT ");
inline constexpr IffResult ID_PROP = iffId("PROP");
inline constexpr IffResult ID_ILBM = iffId("ILBM");
inline constexpr IffResult ID_PBM = iffId("PBM ");
inline constexpr IffResult ID_BMHD = iffId("BMHD");
inline constexpr IffResult ID_CMAP = iffId("CMAP");
inline constexpr IffResult ID_GRAB = iffId("GRAB");
inline constexpr IffResult ID_CRNG = iffId("CRNG");
inline constexpr IffResult ID_MVPS = iffId("MVPS");
inline constexpr IffResult ID_TINY = iffId("TINY");
inline constexpr IffResult ID_BODY = iffId("BODY");
inline constexpr IffResult ID_CAMG = iffId("CAMG");
