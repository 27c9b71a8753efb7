// The additive random generator of the airbrush and the spatter: a table of 32 words,
// each new word the sum of two of them, stored back over the older one.
#pragma once

#include <cstdint>

// The next word.
uint16_t randomNext();
// 0 .. n - 1 (n at least 1).
int randomBelow(int n);
// The table and its indices as at start (tests, a new run).
void randomReset();
