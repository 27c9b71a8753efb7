/*
 * Answers come from a linear palette search, remembered in one DOS block while it is held. The
 * entries pointer, not the user count, decides whether the block is used, so a failed allocation
 * leaves lookups working by search alone.
 */
#include "paint/nearest_colour.h"

#include <cstdlib>
#include <cstring>

#include "page/page_document.h"
#include "platform/dos.h"
#include "raster/far_span.h"
#include "raster/pixel_layout.h"

namespace {

constexpr uint32_t kCacheBytes = 32768;
// An answer of 255 reads as unknown, so it is searched for again on each call.
constexpr uint8_t kUnknown = 255;

struct NearestCache {
  int users = 0;
  uint16_t segment = 0;
  uint8_t* entries = nullptr;  // the block seen from the host
};
NearestCache cache;

// Components must lie in 0 to 255: the top five bits of each give keys 0 to 32767, which just fit
// the block. Reds 8 and 15 share a key, so whichever is asked first decides for both.
int keyOf(int r, int g, int b) { return (b >> 3) << 10 | (g >> 3) << 5 | (r >> 3); }

uint8_t search(int r, int g, int b) {
  int best = 0;
  int bestDistance = 1 << 30;
  for (int i = 0; i < pixelLayout.colourCount; ++i) {
    const PaletteEntry c = picture.palette[i];
    const int d = std::abs(redOf(c) - r) + std::abs(greenOf(c) - g) + std::abs(blueOf(c) - b);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return uint8_t(best);
}

void release() {
  dosFree(cache.segment);
  cache.segment = 0;
  cache.entries = nullptr;
}

}  // namespace

uint8_t nearestColour(int r, int g, int b) {
  if (!cache.entries) return search(r, g, b);
  uint8_t& entry = cache.entries[keyOf(r, g, b)];
  if (entry == kUnknown) entry = search(r, g, b);
  return entry;
}

void nearestCacheReserve() {
  // The count rises even when allocation then fails, so each reserve needs its release, and later
  // users do not try again.
  if (cache.users++ > 0) return;
  cache.segment = dosAlloc(kCacheBytes);
  if (!cache.segment) return;
  cache.entries = hostRun(linearOf(cache.segment, 0), kCacheBytes);
  if (!cache.entries) {
    release();
    return;
  }
  nearestCacheForget();
}

void nearestCacheRelease() {
  if (cache.users == 0) return;
  if (--cache.users == 0) release();
}

bool nearestCacheHeld() { return cache.entries != nullptr; }

void nearestCacheForget() {
  if (cache.entries) std::memset(cache.entries, kUnknown, kCacheBytes);
}
