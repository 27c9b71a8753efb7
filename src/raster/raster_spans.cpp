// Spans, columns and whole-raster fills.
#include <algorithm>

#include "raster/raster_draw.h"
#include "raster/raster_rows.h"

namespace {

// The words of pixels x1..x2 at 2^log2Bits bits per pixel, with the edge masks.
struct SpanWords {
  int firstWord;
  int count;
  uint16_t left;
  uint16_t right;
};

// At 4 bits a word holds 4 pixels, so x1 = 5 and x2 = 20 give firstWord 1 and count 5, with the
// left mask taken at bit 4 and the right mask at bit 3, the last bit of pixel x2. The callers
// return early on x2 < x1, which keeps count at 1 or more.
SpanWords spanWords(int x1, int x2, int log2Bits) {
  const int log2PerWord = 4 - log2Bits;
  const int perWordMask = (1 << log2PerWord) - 1;
  const int bits = 1 << log2Bits;
  SpanWords s;
  s.firstWord = x1 >> log2PerWord;
  s.count = (x2 >> log2PerWord) - s.firstWord + 1;
  s.left = leftEdgeMask[(x1 & perWordMask) << log2Bits];
  s.right = rightEdgeMask[((x2 & perWordMask) << log2Bits) + bits - 1];
  return s;
}

void mergeSpan(uint8_t* row, const SpanWords& s, uint16_t pattern, bool complement) {
  uint8_t* last = row + 2 * (s.count - 1);
  // A single word must take both edge masks in one store. The path below would write it twice from
  // values read beforehand, losing the left edge, and would ask fillWords for -1 words.
  if (s.count == 1) {
    const uint16_t mask = s.left & s.right;
    const uint16_t w = loadWord(row);
    storeWord(row, complement ? uint16_t(w ^ (pattern & mask)) : uint16_t(w ^ ((pattern ^ w) & mask)));
    return;
  }
  const uint16_t first = loadWord(row), end = loadWord(last);
  if (complement) {
    storeWord(row, uint16_t(first ^ (pattern & s.left)));
    for (int i = 1; i < s.count - 1; ++i) storeWord(row + 2 * i, uint16_t(loadWord(row + 2 * i) ^ pattern));
    storeWord(last, uint16_t(end ^ (pattern & s.right)));
    return;
  }
  storeWord(row, uint16_t((pattern & s.left) | (first & ~s.left)));
  fillWords(row + 2, pattern, s.count - 2);
  storeWord(last, uint16_t(end ^ ((pattern ^ end) & s.right)));
}

void spanApply(Raster& r, int x1, int x2, int y, const uint16_t* patterns, bool complement) {
  if (x2 < x1) return;
  const SpanWords s = spanWords(x1, x2, pixelLayout.log2BitsPerPixel);
  const uint16_t off = rowOffset(r, y);
  FarSpan span;
  for (int p = r.planeCount - 1; p >= 0; --p) {
    selectPlane(r, p);
    // The view is opened for reading too, because the edge words keep their pixels outside the
    // span.
    uint8_t* row = openRowBytes(span, r, off, p, 2 * s.firstWord, 2 * s.count);
    mergeSpan(row, s, patterns[p], complement);
    farSpanWrite(span);
  }
}

void columnApply(Raster& r, int x, int y1, int y2, const uint16_t* patterns, bool complement) {
  // The ends may come in either order here, unlike in spanApply, which draws nothing when x2 < x1.
  if (y2 < y1) std::swap(y1, y2);
  const int bits = pixelLayout.bitsPerPixel;
  const int inByte = x & (pixelLayout.pixelsPerByte - 1);
  // These are the pixel's bits within its byte, leftmost pixel highest: at 2 bits, x = 6 is pixel
  // 2 of byte 1 and the mask is 0x0C.
  const uint8_t mask = uint8_t(((1 << bits) - 1) << (8 - bits * (inByte + 1)));
  const int byteIndex = x >> pixelLayout.log2PixelsPerByte;
  FarSpan span;
  for (int y = y1; y <= y2; ++y) {
    const uint16_t off = rowOffset(r, y);
    for (int p = r.planeCount - 1; p >= 0; --p) {
      selectPlane(r, p);
      uint8_t* b = openRowBytes(span, r, off, p, byteIndex, 1);
      // Columns work on single bytes and use the low half of the pattern word alone, so they match
      // a span of the same pattern when both halves are equal.
      const uint8_t pattern = uint8_t(patterns[p]);
      *b = complement ? uint8_t(*b ^ (pattern & mask)) : uint8_t(*b ^ ((*b ^ pattern) & mask));
      farSpanWrite(span);
    }
  }
}

// Every row of every plane set to one word per plane.
void fillRows(Raster& r, const uint16_t* words) {
  if (!rasterHasMemory(r)) return;
  FarSpan span;
  for (int y = 0; y < r.bounds.h; ++y) {
    const uint16_t off = rowOffset(r, y);
    for (int p = r.planeCount - 1; p >= 0; --p) {
      selectPlane(r, p);
      // The old contents are not needed, since the whole row is overwritten; the word count relies
      // on an even rowBytes.
      fillWords(openRowBytesForWrite(span, r, off, p, 0, r.rowBytes), words[p], r.rowBytes / 2);
      farSpanWrite(span);
    }
  }
}

}  // namespace

void spanFill(Raster& r, int x1, int x2, int y, const uint16_t* patterns) { spanApply(r, x1, x2, y, patterns, false); }

void spanXor(Raster& r, int x1, int x2, int y, const uint16_t* patterns) { spanApply(r, x1, x2, y, patterns, true); }

void spanFill1(Raster& r, int x1, int x2, int y, uint16_t word) {
  if (x2 < x1) return;
  const SpanWords s = spanWords(x1, x2, 0);
  FarSpan span;
  selectPlane(r, 0);
  uint8_t* row = openRowBytes(span, r, rowOffset(r, y), 0, 2 * s.firstWord, 2 * s.count);
  mergeSpan(row, s, word, false);
  farSpanWrite(span);
}

void columnFill(Raster& r, int x, int y1, int y2, const uint16_t* patterns) { columnApply(r, x, y1, y2, patterns, false); }

void columnXor(Raster& r, int x, int y1, int y2, const uint16_t* patterns) { columnApply(r, x, y1, y2, patterns, true); }

void rasterFill(Raster& r, int c, bool fillPageFile) {
  if (fillPageFile && rasterAdapterHooks.pageFileFill) rasterAdapterHooks.pageFileFill(c);
  uint16_t words[4];
  for (int p = 0; p < 4; ++p) {
    // Doubling the low byte makes both halves of the word agree, so fillWords can set the row with
    // one memset.
    const uint8_t low = uint8_t(colourPattern[c & 0xFF][p]);
    words[p] = uint16_t(low | (low << 8));
  }
  fillRows(r, words);
}

void rasterStipple(Raster& r, bool on) {
  const int bits = pixelLayout.bitsPerPixel;
  // At 1 bit every second pixel is set, and at 4 bits the right pixel of each byte. 0x00FF lies in
  // memory as FF then 00, which alternates single pixels at 8 bits and groups of four at 2 bits.
  // Every row gets the same word, so the result is vertical stripes.
  const uint16_t stipple = !on ? 0 : bits == 1 ? 0x5555 : bits == 4 ? 0x0F0F : 0x00FF;
  const uint16_t words[4] = {stipple, stipple, stipple, stipple};
  fillRows(r, words);
}
