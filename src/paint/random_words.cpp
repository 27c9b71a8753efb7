/*
 * Draws words from one shared table that every draw changes, so each reset starts the same
 * sequence again.
 */
#include "paint/random_words.h"

#include <algorithm>

namespace {

constexpr int kWords = 32;
constexpr uint16_t kStart[kWords] = {
    0x3D52, 0x7F31, 0x80A2, 0xED16, 0x42BF, 0x5C41, 0x0C5E, 0x9226, 0xA58B, 0x482D, 0x64D9,
    0x82AD, 0xE179, 0x214B, 0x814C, 0xD736, 0x97CF, 0xAEB1, 0xF7CB, 0x6A9B, 0x0C59, 0x8534,
    0x7189, 0x1593, 0x6BC5, 0x07AC, 0x3C7F, 0xA43E, 0xDA69, 0x181E, 0x9BD1, 0xD57F};

struct Generator {
  uint16_t table[kWords];
  int i;
  int j;
};

constexpr Generator fresh() {
  Generator g{};
  for (int k = 0; k < kWords; ++k) g.table[k] = kStart[k];
  g.i = 0;
  g.j = 15;
  return g;
}

Generator generator = fresh();

}  // namespace

uint16_t randomNext() {
  Generator& g = generator;
  // The sum wraps at 16 bits: the first draw after a reset is 0xD736 + 0x3D52, kept as 0x1488.
  const uint16_t v = uint16_t(g.table[g.j] + g.table[g.i]);
  g.table[g.i] = v;
  g.i = (g.i + 1) % kWords;
  g.j = (g.j + 1) % kWords;
  return v;
}

int randomBelow(int n) {
  const uint16_t v = randomNext();
  // Up to 510 the low four bits are dropped: 0x1488 with n = 10 gives 328 % 10 = 8.
  const int bits = (n <= 510 ? v >> 4 : v) & 0x7FFF;
  return bits % std::max(n, 1);
}

void randomReset() { generator = fresh(); }
