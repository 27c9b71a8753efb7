// Inside the palette requester: what its two pages have in common, and the page records
// the requester runs.
#pragma once

#include <cstdint>

#include "requesters/dialogs/colour_grid.h"
#include "requesters/dialogs/palette_edit.h"
#include "requesters/requester.h"

// Gadget numbers both pages share.
enum : int {
  kPageOk = 1,
  kPageCancel = 2,
  kPageUndo = 3,
  kPageSwitch = 4,
  kPageOperation3 = 6,  // sWAp, sWAP-G
  kPageOperation2 = 7,  // cOPy, cOPY-G
  kPageOperation1 = 8,  // sPREAd, bUILd
  kPageGrid = 9,
};

struct PalettePage {
  const char* title;
  const uint8_t* definition;
  const char* const* texts;
  const char* const* textsCga;  // the CGA formats' (operations blanked), or null
  const SliderCallback* callbacks;
  KeyFilter keys;
  // Every gadget from the edit state, once the requester is open.
  void (*show)(Requester& req);
  // Drawn with the requester, after the grid.
  void (*decorate)(Requester& req);
  // The current colour, or its value, changed; null: nothing to show.
  void (*colourChosen)(Requester& req);
  // An answer of the modal loop other than OK, Cancel, uNDo and the page switch.
  void (*answer)(Requester& req, int number);
  bool titleInCurrentColour;
};

extern const PalettePage palettePage;
extern const PalettePage gradientPage;

// Shared by the pages, from the requester (palette_requester.cpp, palette_pick.cpp).
const ColourGrid& paletteGrid();
// Moves the outline and tells the page.
void chooseColour(Requester& req, int colour);
// The working palette into the hardware: all of it, or one changed colour.
void showWorkingPalette();
void showWorkingColour(int colour);
// The title bar in the current colour, its text in whichever of the first and the last
// colour differs more from it.
void showTitleColours(Requester& req);
// A number 0..999 right-aligned in three characters, as the requester's "000" labels show.
void numberText(char (&text)[4], int number);
// Keys that stand for buttons: the button is flashed and its number answered. A blanked
// button, or a key not in the table, answers 0.
struct KeyButton {
  uint16_t key;
  uint8_t number;
};
int keyButton(const KeyButton* table, int count, uint16_t key);
// The pointer becomes the picking shape until a press: inside the grid it names a colour,
// anywhere else it goes back into the queue and the answer is -1.
int pickSecondColour(Requester& req);
// The CGA formats a and b: the colour operations are blanked, only colour 0 can change.
bool cgaColourFormat();

// The page being shown.
const PalettePage& currentPalettePage();
// The modal loop's click filter: a press in the grid chooses the colour under the pointer
// and follows it while the button is held; a press outside the requester takes the colour
// of the screen pixel under it.
int paletteClickFilter(int x, int y, int button);

// The sliders' callbacks: the press remembers whether it came on an arrow, and every step
// from an arrow waits 24 hundredths before the second step, 12 before each further one.
void sliderHoldStart(Gadget& slider);
void sliderHoldPause();
