// Drawing the interface on the screen raster: the toolbox, the palette panel, menus,
// requesters and the information bar. Rectangles, lines, outlines, one-colour images and
// text, clipped to the screen, with the pointer kept off the area. Coordinates are screen
// pixels.
#pragma once

#include <cstdint>

#include "raster/raster.h"
#include "raster/rect.h"

// The interface's two colours: the first and the last of the palette, which the palette
// keeps apart. Paper is the body of every gadget.
int inkColour();
int paperColour();

void drawFill(const Rect& r, int colour);
// Exclusive-or with the paper colour: ink and paper change places; drawn again, it goes.
void drawInvert(const Rect& r);
void drawHLine(int x, int y, int w, int colour);
void drawVLine(int x, int y, int h, int colour);
// The four sides, corners once.
void drawFrame(const Rect& r, int colour);
// A complement outline `thickness` pixels wide inside r; drawn again, it goes.
void drawXorFrame(const Rect& r, int thickness);

// A one-colour image: one word a row, leftmost pixel in bit 15.
struct Bitmap {
  uint8_t width;
  uint8_t height;
  const uint16_t* rows;
};
// Ink pixels of the bitmap in the colour; the others stay.
void drawBitmap(const Bitmap& b, int x, int y, int colour);

// A one-colour picture: rows of '#' (ink) and other characters (left alone).
struct Art {
  const char* const* rows;
  int16_t width;
  int16_t height;
};
// Centred in `box`; every pixel doubled horizontally with doubleWidth.
void drawArt(const Art& art, const Rect& box, int ink, bool doubleWidth);

// A 16 x 8 tile (one word a row, leftmost pixel in bit 15) repeated over r from its
// top-left corner: set bits in fg, clear bits in bg.
void drawTile(const uint16_t* tile, const Rect& r, int fg, int bg);

// Text in the current interface font, clipped to `clip` (null: the screen); answers the x
// after the text.
int drawText(const char* text, int x, int y, int colour, const Rect* clip = nullptr);
// Text in the built-in 8 x 8 font, ink on paper, starting at the byte column that holds x.
void drawText8(const char* text, int x, int y);

// The screen under a pop-up, put back when it closes.
struct SavedArea {
  Raster raster;
  Rect rect;
  bool saved = false;
};
// False when there is no memory for it: the caller redraws instead.
bool saveArea(SavedArea& area, const Rect& r);
void restoreArea(SavedArea& area);
