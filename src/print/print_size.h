// The print layout of the current printer, paper, options and page, kept up to date
// whenever one of them changes, and the size fields' units.
#pragma once

#include "print/print_layout.h"

extern PrintLayout printCurrentLayout;

// The capabilities of the chosen printer, remembered from its last set-up.
void printerCapsSet(const PrinterCaps& caps);
bool printerCapsKnown();

// Loads the chosen printer's module from the driver record kept with the preferences to
// learn its capabilities (the page size requester needs them before anything is printed).
void printerCapsLearn();
// printLayout: recomputes the layout with the current options, showing nothing; nothing
// before the printer's capabilities are known.
void printLayout();
LayoutInput printLayoutInput();
// The layout of the current page printed in portrait, whatever the orientation chosen:
// the sheet (strip width and page length) and resolution of the page size requester's
// printed-page choices. False when no printer is chosen or its capabilities cannot be had.
bool printLayoutPortrait(PrintLayout& out);
// The page changed size: the orientation follows its shape, then the layout.
void printPageSizeChanged();

// The print's width (across) or height (down) of the picture in the size unit, and back.
// Values are 16.16; printed dots are whole numbers.
Fixed printSizeShown(int dots, bool across);
int printSizeTyped(Fixed value, bool across);
