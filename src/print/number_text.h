// Number texts of 16.16 values, as the size fields show and read them.
#pragma once

#include <cstdint>

using Fixed = int32_t;

// The integer part, then "." and two decimals (a last "0" dropped) unless they are 0; a
// negative value gives "0". Without zeroFill the text is cut to `length` characters; with
// it the text goes over `length` "0" characters (with a "." after a whole number), so 1.5
// in 4 gives "1.50" and 2 gives "2.00". `buffer` holds length + 1 bytes at least.
void formatFixed(Fixed value, char* buffer, int length, bool zeroFill);
// Digits and one "." as a 16.16 value; any "-" gives 0, an integer part past 3275 with
// more to come gives 0x7FFF0000, other characters are skipped.
Fixed parseFixed(const char* text);
