// The page size requester (pAGe sIZe): the screen size, a printed page of the chosen
// printer, or a custom width and height; the page is then resized keeping the part of
// the picture that shows.
#pragma once

#include <cstdint>

inline constexpr int kMaxPageSide = 8000;

// Leading blanks and a sign allowed; no digits gives 0.
int pageSizeFieldValue(const char* text);
// The text positions of the screen-size label: width right-aligned in 4, height in 3.
void pageSizeScreenLabel(char* text, int width, int height);

void commandPageSize(uint16_t code);
