// Drawing on the screen for the requesters: filled and inverted rectangles, lines, small
// bitmaps and text, all clipped to the screen. Coordinates are screen pixels.
#pragma once

#include <cstdint>

#include "input/interface_draw.h"  // paperColour, the colour of the interface's paper
#include "raster/rect.h"

// A one-colour image: one word a row, leftmost pixel in bit 15.
struct Bitmap {
  uint8_t width;
  uint8_t height;
  const uint16_t* rows;
};

// Ink is colour 0; the highest colour index is the body and the paper of every gadget.
inline constexpr int kInkColour = 0;

void paintFill(const Rect& r, int colour);
// Exclusive-or with the highest colour: ink and paper change places.
void paintInvert(const Rect& r);
void paintFrame(const Rect& r, int colour);
void paintInvertFrame(const Rect& r);
void paintHLine(int x, int y, int w, int colour);
void paintVLine(int x, int y, int h, int colour);
// Ink pixels of the bitmap in the colour; the others stay.
void paintBitmap(const Bitmap& b, int x, int y, int colour);
// Answers the x after the text.
int paintText(const char* text, int x, int y, int colour, const Rect* clip = nullptr);

// Keeps the pointer off the screen for the guard's life.
struct PointerOff {
  PointerOff();
  ~PointerOff();
  PointerOff(const PointerOff&) = delete;
  PointerOff& operator=(const PointerOff&) = delete;
};
