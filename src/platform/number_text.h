// Number texts of the requesters, the information bar and printing: decimal integers and
// signed 16.16 fixed-point values as the program shows them.
#pragma once

#include <cstdint>

// The digits of value taken as unsigned 16 bits ("0" for 0); with isSigned and a negative
// value a "-" first and the magnitude after. Digits beyond width are dropped from the low
// end; the text is right-aligned to width with spaces (zeros with zeroFill); width -1
// means no limit. out holds at least 8 bytes, or width + 1.
void formatNumber(int value, char* out, int width, bool isSigned, bool zeroFill = false);

// value signed 16.16: the integer part, then "." and two hundredths (a final 0 dropped)
// when they are not 0. Negative values give "0". Without zeroFill the text is cut to
// length characters; with it, length "0" characters are overwritten by the text (1.5 in
// 4 gives 1.50, 2 gives 2.00). out holds length + 1 bytes, at least 12.
void formatFixed(int32_t value, char* out, int length, bool zeroFill);

// Digits and one "." of a typed value as signed 16.16: any "-" gives 0, an integer part
// past 3275 with more to come gives 0x7FFF0000, other characters are skipped; n digits
// after the "." are (digits x 65536 + 10^n / 2) / 10^n.
int32_t parseFixed(const char* text);

// a x b / c with a signed 32-bit product and a signed 16-bit quotient.
int16_t muldiv(int16_t a, int16_t b, int16_t c);
