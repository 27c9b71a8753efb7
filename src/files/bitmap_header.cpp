/*
 * Converts a BMHD record between its file bytes and the struct field by field, so that the
 * struct's layout in memory does not matter. The two functions use the same offsets, so a change
 * to one must be made in the other.
 */
#include "files/bitmap_header.h"

#include "files/byte_order.h"

void bitmapHeaderFromFile(const uint8_t* b, BitmapHeader& h) {
  h.w = getBe16(b);
  h.h = getBe16(b + 2);
  h.x = int16_t(getBe16(b + 4));
  h.y = int16_t(getBe16(b + 6));
  h.nPlanes = b[8];
  h.masking = b[9];
  h.compression = b[10];
  h.pad = b[11];
  h.transparentColour = getBe16(b + 12);
  h.xAspect = b[14];
  h.yAspect = b[15];
  h.pageWidth = int16_t(getBe16(b + 16));
  h.pageHeight = int16_t(getBe16(b + 18));
}

void bitmapHeaderToFile(const BitmapHeader& h, uint8_t* b) {
  putBe16(b, h.w);
  putBe16(b + 2, h.h);
  putBe16(b + 4, uint16_t(h.x));
  putBe16(b + 6, uint16_t(h.y));
  b[8] = h.nPlanes;
  b[9] = h.masking;
  b[10] = h.compression;
  b[11] = h.pad;
  putBe16(b + 12, h.transparentColour);
  b[14] = h.xAspect;
  b[15] = h.yAspect;
  putBe16(b + 16, uint16_t(h.pageWidth));
  putBe16(b + 18, uint16_t(h.pageHeight));
}
