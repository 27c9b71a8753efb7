// Putting the adapter into a screen format's mode and checking its video memory. Formats
// are the internal 0..24; the extra-VGA ones go through the VESA BIOS when svgaCard is the
// VESA choice (display/svga_cards.h).
#pragma once

// 1 on success, 0 when the mode could not be set (fatal for the caller).
int modeSet(int format);
// 1 when the card has the video memory the format needs, else 0.
int memoryCheck(int format);
