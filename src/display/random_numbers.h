// The program's random numbers, for the airbrush's dots and the spatter of gradients: an
// additive generator over a table of 32 words. Deterministic from the start of the run.
#pragma once

#include <cstdint>

struct RandomState {
  uint16_t table[32] = {
      0x3D52, 0x7F31, 0x80A2, 0xED16, 0x42BF, 0x5C41, 0x0C5E, 0x9226, 0xA58B, 0x482D, 0x64D9,
      0x82AD, 0xE179, 0x214B, 0x814C, 0xD736, 0x97CF, 0xAEB1, 0xF7CB, 0x6A9B, 0x0C59, 0x8534,
      0x7189, 0x1593, 0x6BC5, 0x07AC, 0x3C7F, 0xA43E, 0xDA69, 0x181E, 0x9BD1, 0xD57F,
  };
  uint8_t i = 0;
  uint8_t j = 15;
};

extern RandomState randomState;

// The next word: the sum of two table entries, which replaces the first of them.
uint16_t randomNext();
// 0..n-1 for n >= 1: the next word (its top 12 bits when n is at most 510), masked to 15
// bits, modulo n.
int randomBelow(int n);
