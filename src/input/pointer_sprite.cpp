// The pointer's drawing: save-under, pre-shifted masks, clipping, plane by plane through
// the screen raster's row table, banks and plane selection.
#include "input/pointer_sprite.h"

#include <algorithm>
#include <cstring>

#include "display/screen_state.h"
#include "platform/dos.h"
#include "platform/machine_link.h"
#include "raster/far_span.h"
#include "raster/raster_address.h"

namespace {

constexpr int kRows = 16;
constexpr int kPlanes = 4;
constexpr uint16_t kBufferSlack = 32;
constexpr uint8_t kNoShift = 0xFF;
constexpr int kMaxStride = 2 * 8 + 2;  // 8 bits per pixel

// Where the saved bytes came from.
struct SavedArea {
  int firstByte = 0;  // in every row of every plane
  int bytes = 0;
  int firstRow = 0;
  int rows = 0;
};

struct Sprite {
  uint16_t maskSegment[2] = {};  // AND, XOR
  uint16_t saveSegment[kPlanes] = {};
  uint8_t* andMask = nullptr;
  uint8_t* xorMask = nullptr;
  uint8_t* save[kPlanes] = {};
  int stride = 0;  // bytes of one row in every buffer
  int bitsPerPixel = 1;
  int planes = 1;
  PointerShape shape;
  uint16_t andRows[kRows] = {};
  uint16_t xorRows[kRows] = {};
  uint8_t shift = kNoShift;  // the bit shift the mask buffers hold
  SavedArea saved;
};
Sprite sprite;

// Planes the pointer is drawn in: every plane of a screen with plane selection.
int spritePlanes(const Raster& screen) {
  const bool selects = screen.flags & (RF_PLANE_PORTS | RF_PLANE_LATCH);
  return selects ? std::clamp<int>(screen.planeCount, 1, kPlanes) : 1;
}

uint16_t allocateBuffer(uint8_t*& host, uint16_t bytes) {
  const uint16_t segment = dosAlloc(bytes);
  host = segment ? farPointer(segment, 0) : nullptr;
  return segment;
}

// The AND and XOR rows expanded to the screen's pixel width and moved right by `shift`
// bits; outside the shape the AND bits are 1 and the XOR bits 0 (transparent).
void preShift(uint8_t shift) {
  Sprite& s = sprite;
  const int bpp = s.bitsPerPixel;
  std::memset(s.andMask, 0xFF, size_t(s.stride) * kRows);
  std::memset(s.xorMask, 0, size_t(s.stride) * kRows);
  for (int r = 0; r < s.shape.height; ++r) {
    uint8_t* a = s.andMask + r * s.stride;
    uint8_t* x = s.xorMask + r * s.stride;
    for (int i = 0; i < s.shape.width; ++i) {
      const uint16_t bit = uint16_t(0x8000 >> i);
      const bool opaque = !(s.andRows[r] & bit);
      const bool flip = s.xorRows[r] & bit;
      for (int b = shift + i * bpp, end = b + bpp; b < end; ++b) {
        const uint8_t m = uint8_t(0x80 >> (b & 7));
        if (opaque) a[b >> 3] &= uint8_t(~m);
        if (flip) x[b >> 3] |= m;
      }
    }
  }
  s.shift = shift;
}

// count bytes of a screen row at offset off of the plane's segment; offsets wrap inside
// the segment (the straddle bank of banked screens relies on it).
void rowRead(uint16_t seg, uint16_t off, uint8_t* out, int count) {
  const int first = std::min(count, 0x10000 - off);
  readLinear(out, linearOf(seg, off), uint32_t(first));
  if (first < count) readLinear(out + first, linearOf(seg, 0), uint32_t(count - first));
}

void rowWrite(uint16_t seg, uint16_t off, const uint8_t* in, int count) {
  const int first = std::min(count, 0x10000 - off);
  writeLinear(linearOf(seg, off), in, uint32_t(first));
  if (first < count) writeLinear(linearOf(seg, 0), in + first, uint32_t(count - first));
}

}  // namespace

bool pointerBuffersAllocate() {
  pointerBuffersFree();
  Sprite& s = sprite;
  const Raster& screen = screenState.screen;
  s.bitsPerPixel = std::max(1, screenState.bitsPerPixel);
  s.planes = spritePlanes(screen);
  // 16 rows of 16 pixels, and the byte the shift pushes the last pixels into.
  s.stride = 2 * s.bitsPerPixel + 2;
  const uint16_t bytes = uint16_t(kRows * 2 * s.bitsPerPixel + kBufferSlack);
  s.maskSegment[0] = allocateBuffer(s.andMask, bytes);
  s.maskSegment[1] = allocateBuffer(s.xorMask, bytes);
  bool ok = s.maskSegment[0] && s.maskSegment[1];
  for (int p = 0; p < s.planes; ++p) {
    s.saveSegment[p] = allocateBuffer(s.save[p], bytes);
    ok = ok && s.saveSegment[p];
  }
  s.shift = kNoShift;
  s.saved = SavedArea{};
  return ok;
}

void pointerBuffersFree() {
  Sprite& s = sprite;
  for (uint16_t& seg : s.maskSegment) dosFree(seg), seg = 0;
  for (uint16_t& seg : s.saveSegment) dosFree(seg), seg = 0;
  s.andMask = s.xorMask = nullptr;
  std::fill(std::begin(s.save), std::end(s.save), nullptr);
}

void spriteLoad(const PointerShape& shape) {
  Sprite& s = sprite;
  s.shape = shape;
  s.shape.width = std::min<uint16_t>(shape.width, kRows);
  s.shape.height = std::min<uint16_t>(shape.height, kRows);
  for (int r = 0; r < kRows; ++r) {
    const bool inside = r < s.shape.height && s.shape.width != 0;
    s.andRows[r] = inside && shape.andMask ? shape.andMask[r] : 0xFFFF;
    s.xorRows[r] = inside && shape.xorMask ? shape.xorMask[r] : 0;
  }
  s.shift = kNoShift;
}

void spriteDraw(int16_t x, int16_t y) {
  Sprite& s = sprite;
  Raster& screen = screenState.screen;
  s.saved = SavedArea{};
  if (!s.andMask || s.shape.width == 0) return;
  const int bpp = s.bitsPerPixel;
  const int left = x - s.shape.hotX;
  const int top = y - s.shape.hotY;
  const int bitPos = left * bpp;
  const int firstByte = bitPos >> 3;  // floor, also left of the screen
  const uint8_t shift = uint8_t(bitPos & 7);
  if (shift != s.shift) preShift(shift);
  const int span = (shift + s.shape.width * bpp + 7) >> 3;
  const int lineBytes = (screen.bounds.w * bpp) >> 3;
  const int b0 = std::max(firstByte, 0);
  const int b1 = std::min(firstByte + span, lineBytes);
  const int r0 = std::max(top, 0);
  const int r1 = std::min<int>(top + s.shape.height, screen.bounds.h);
  if (b0 >= b1 || r0 >= r1) return;
  s.saved = SavedArea{b0, b1 - b0, r0, r1 - r0};
  const int maskColumn = b0 - firstByte;
  uint8_t row[kMaxStride];
  for (int p = 0; p < s.planes; ++p) {
    selectPlane(screen, p);
    for (int i = 0; i < s.saved.rows; ++i) {
      const uint16_t off = uint16_t(rowOffset(screen, r0 + i) + b0);
      uint8_t* under = s.save[p] + i * s.stride;
      rowRead(screen.planeSeg[p], off, under, s.saved.bytes);
      const int m = (r0 - top + i) * s.stride + maskColumn;
      for (int k = 0; k < s.saved.bytes; ++k) {
        row[k] = uint8_t((under[k] & s.andMask[m + k]) ^ s.xorMask[m + k]);
      }
      rowWrite(screen.planeSeg[p], off, row, s.saved.bytes);
    }
  }
}

void spriteErase() {
  Sprite& s = sprite;
  Raster& screen = screenState.screen;
  if (s.saved.rows == 0) return;
  for (int p = 0; p < s.planes; ++p) {
    selectPlane(screen, p);
    for (int i = 0; i < s.saved.rows; ++i) {
      const uint16_t off = uint16_t(rowOffset(screen, s.saved.firstRow + i) + s.saved.firstByte);
      rowWrite(screen.planeSeg[p], off, s.save[p] + i * s.stride, s.saved.bytes);
    }
  }
  s.saved = SavedArea{};
}
