// The BMHD chunk: 20 bytes, big-endian in the file.
#pragma once

#include <cstdint>

struct BitmapHeader {
  uint16_t w = 0;
  uint16_t h = 0;
  int16_t x = 0;
  int16_t y = 0;
  uint8_t nPlanes = 0;
  uint8_t masking = 0;      // MASK_NONE, MASK_PLANE, MASK_TRANSPARENT
  uint8_t compression = 0;  // 0 none, 1 ByteRun1
  uint8_t pad = 0;
  uint16_t transparentColour = 0;
  uint8_t xAspect = 0;
  uint8_t yAspect = 0;
  int16_t pageWidth = 0;
  int16_t pageHeight = 0;
};

enum : uint8_t { MASK_NONE = 0, MASK_PLANE = 1, MASK_TRANSPARENT = 2 };

inline constexpr int BMHD_BYTES = 20;

void bitmapHeaderFromFile(const uint8_t* bytes, BitmapHeader& header);
void bitmapHeaderToFile(const BitmapHeader& header, uint8_t* bytes);
