// Numbers as text for requesters, the information bar and printing.
#pragma once

#include <cstdint>

inline constexpr int kNoWidthLimit = -1;

// The decimal digits of value taken as unsigned 16 bits ("0" for 0); with isSigned and a
// negative value (as signed 16 bits) a "-" and the magnitude. A text longer than width
// loses digits from its low end; a shorter one is right-aligned with spaces (zeros with
// zeroFill). Width kNoWidthLimit: the text as it is. out holds width + 1 bytes, or 8.
void formatNumber(int value, char* out, int width, bool isSigned, bool zeroFill = false);
