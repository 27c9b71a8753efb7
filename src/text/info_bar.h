// The information bar: a strip along the bottom of the screen with the current tool's
// name, the mode letters, the colour box and one text field (coordinates or the picture's
// name). Every update does nothing while the bar is off.
#pragma once

#include <cstdint>

struct InfoBar {
  bool shown;
  bool coordinates;        // the coordinates display ("cOORDIANTEz", Alt-O)
  bool inPixels;           // "iN pIXELz": coordinates as pixels, not the unit
  int16_t screenWidth, screenHeight;
  int16_t height;          // 12 or 16
  int16_t rowY;            // where its text is drawn
  int16_t nameChars, nameWidth;
  int16_t letterX;
  int16_t textX, textWidth, textHeight;
  int16_t pixelsPerInchX, pixelsPerInchY;
  bool haveLast;
  int16_t lastX, lastY;    // the coordinates shown last
};
extern InfoBar infoBar;

// At every screen-format change (after the System font): the positions of the fields.
void barLayout(int width, int height, int bitsPerPixel, int aspectX, int aspectY);
void barRedraw();
void barToolName();
void barFreeMemory();
void barLetters();
void barColour();
void barCoordinates(int16_t x, int16_t y);
void barText(const char* text);
void barName();
// The perspective angles in degrees, while rotations follow the screen.
void barAngles();
// The text field as the current tool has it: the coordinates when they are shown, the
// perspective tool's angles, or the picture's name.
void barTextField();

// The bar on or off: the view area shrinks or grows and the screen is drawn again.
void infoBarShow(bool shown);
// F9, Alt-O, Ctrl-A and the mISc. menu's items; the bar's hooks in the tool state machine.
void infoBarCommandsInstall();
