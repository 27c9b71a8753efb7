/*
 * Converts small chunk bodies between big-endian file bytes and the program's own values, in pairs
 * of from-file and to-file functions. They work on byte arrays the caller supplies and check no
 * lengths, so the array must hold the whole record. Both perspective functions walk the fields
 * through visitPerspective, which keeps their order the same in each direction.
 */
#include "files/iff_chunks.h"

#include <algorithm>
#include <utility>

#include "files/byte_order.h"

namespace {
// File rates are in steps of 1/18 where the program's are in 1/60.
constexpr int32_t kFileUnit = 18;
constexpr int32_t kMemoryUnit = 60;
// A range steps at most once a tick, so faster rates are this one; backward rates never
// step.
constexpr int32_t kFastestRate = 16384;
// The truncating conversion would bring the fastest rate back one short of it.
constexpr int32_t kFastestFileRate = (kFastestRate * kFileUnit + kMemoryUnit - 1) / kMemoryUnit;

// A file rate of 18 becomes 60. The product is formed in 32 bits because 32767 * 60 does not fit
// in 16; the clamp then brings the result down to 16384.
int16_t rateFromFile(int16_t rate) {
  return int16_t(std::clamp(int32_t(rate) * kMemoryUnit / kFileUnit, int32_t(0), kFastestRate));
}

int16_t rateToFile(int16_t rate) {
  const int32_t kept = std::clamp(int32_t(rate), int32_t(0), kFastestRate);
  // 16384 * 18 / 60 truncates to 4915, which reads back as 16383. The rounded-up constant is 4916,
  // which reads back as 16386 and is clamped to 16384.
  return int16_t(kept == kFastestRate ? kFastestFileRate : kept * kFileUnit / kMemoryUnit);
}

// The MVPS record in field order: 16-bit and 32-bit values, each byte-reversed as a unit.
template <typename Visit>
void visitPerspective(PerspectiveSettings& s, Visit&& visit) {
  visit(s.rotationMode);
  visit(s.angleX);
  visit(s.angleY);
  visit(s.angleZ);
  visit(s.eyeDistance);
  visit(s.centreX);
  visit(s.centreY);
  visit(s.moveAxis);
  visit(s.angleStep);
  // The order of this list is the order in the file, so rearranging it changes the format.
  for (Fixed* triple : {s.spacing, s.homeOrigin, s.anchorOrigin, s.lastOrigin})
    for (int i = 0; i < 3; ++i) visit(triple[i]);
  for (auto& row : s.matrix)
    for (Fixed& v : row) visit(v);
}
}  // namespace

PaletteEntry colourFromFile(uint8_t r, uint8_t g, uint8_t b, int /*index*/) {
  return paletteSnap(r, g, b);
}

void colourToFile(PaletteEntry entry, uint8_t* rgb) {
  rgb[0] = uint8_t(entry >> 16);
  rgb[1] = uint8_t(entry >> 8);
  rgb[2] = uint8_t(entry);
}

void grabFromFile(const uint8_t* bytes, int16_t& x, int16_t& y) {
  x = int16_t(getBe16(bytes));
  y = int16_t(getBe16(bytes + 2));
}

void grabToFile(int16_t x, int16_t y, uint8_t* bytes) {
  putBe16(bytes, uint16_t(x));
  putBe16(bytes + 2, uint16_t(y));
}

void cycleRangeFromFile(const uint8_t* bytes, CycleRange& range) {
  range.phase = int16_t(getBe16(bytes));
  range.rate = rateFromFile(int16_t(getBe16(bytes + 2)));
  range.flags = int16_t(getBe16(bytes + 4));
  range.low = bytes[6];
  range.high = bytes[7];
  if (range.low > range.high) std::swap(range.low, range.high);
}

void cycleRangeToFile(CycleRange& range, uint8_t* bytes) {
  const int16_t fileRate = rateToFile(range.rate);
  putBe16(bytes, uint16_t(range.phase));
  putBe16(bytes + 2, uint16_t(fileRate));
  putBe16(bytes + 4, uint16_t(range.flags));
  bytes[6] = range.low;
  bytes[7] = range.high;
  // Truncation can lose a little: 101 is written as 30 and comes back as 100, so 100 is what stays
  // in memory.
  range.rate = rateFromFile(fileRate);
}

void perspectiveFromFile(const uint8_t* bytes, PerspectiveSettings& settings) {
  int offset = 0;
  visitPerspective(settings, [&](auto& field) {
    // The field's size picks the 16-bit or 32-bit form and the step to the next one, so changing a
    // member's type would shift everything after it.
    if constexpr (sizeof field == 2) {
      field = int16_t(getBe16(bytes + offset));
    } else {
      field = Fixed(getBe32(bytes + offset));
    }
    offset += int(sizeof field);
  });
}

void perspectiveToFile(const PerspectiveSettings& settings, uint8_t* bytes) {
  // The visitor takes fields by non-const reference, so a const record is walked through a copy.
  PerspectiveSettings copy = settings;
  int offset = 0;
  visitPerspective(copy, [&](auto& field) {
    if constexpr (sizeof field == 2) {
      putBe16(bytes + offset, uint16_t(field));
    } else {
      putBe32(bytes + offset, uint32_t(field));
    }
    offset += int(sizeof field);
  });
}
