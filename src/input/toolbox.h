// The toolbox: 22 icons in three groups of two columns. An icon stands for one action or
// for a list of variants, one of which is current; the current tool's icon is highlighted
// and shows the tool's picture.
#pragma once

#include <cstdint>

#include "raster/rect.h"

enum : int {
  ICON_BRUSH = 0,
  ICON_FREEHAND = 1,
  ICON_LINES = 2,
  ICON_CURVES = 3,
  ICON_RECTANGLES = 4,
  ICON_ELLIPSES = 5,
  ICON_POLYGONS = 6,
  ICON_FILLED_FREEHAND = 7,
  ICON_FILL = 8,
  ICON_AIRBRUSH = 9,
  ICON_PICK_UP = 10,
  ICON_TEXT = 11,
  ICON_GRID = 12,
  ICON_PERSPECTIVE = 13,
  ICON_MAGNIFIER = 14,
  ICON_HAND = 15,
  ICON_COLOUR_PICK = 16,
  ICON_SYMMETRY = 17,
  ICON_UNDO = 18,
  ICON_CLEAR = 19,
  ICON_RANGES = 20,
  ICON_PATTERNS = 21,
  kIconCount = 22,
};

// Toolbox pictures: the tools' highlight numbers, and these for the icons without tools.
enum : int {
  PIC_GRID = 17,
  PIC_SYMMETRY = 18,
  PIC_UNDO = 20,
  PIC_CLEAR = 21,
  PIC_BRUSHES = 22,
  PIC_RANGES = 28,
  PIC_PATTERNS = 29,
  kPictureCount = 44,
};

enum PopupKind : uint8_t { POPUP_NONE, POPUP_BRUSHES, POPUP_VARIANTS, POPUP_MAGNIFIER,
                           POPUP_RANGES, POPUP_PATTERNS };

struct IconVariant {
  uint8_t tool;
  uint8_t picture;
};

struct IconDef {
  const IconVariant* variants;  // nullptr: the icon acts on its own
  uint8_t variantCount;
  uint8_t picture;              // for icons without variants
  PopupKind popup;
};

const IconDef& iconDef(int icon);
// The icon that shows a picture, or -1.
int iconOfPicture(int picture);

struct ToolboxState {
  uint8_t variant[kIconCount];  // current variant: also the factor, range and pattern chosen
  uint8_t picture[kIconCount];  // what each icon shows
  int8_t toolIcon;              // the current tool's icon, -1 for none
  int8_t pressedIcon;           // held down, -1 for none
};
extern ToolboxState toolbox;

// The variants and pictures a run starts with; nothing highlighted.
void toolboxReset();
// The tool of the icon's current variant.
int variantTool(int icon);

// The icon's cell on the screen.
Rect iconRect(int icon);
// The icon under a point relative to a group's region, or -1.
int iconAt(int group, int x, int y);
bool iconInverted(int icon);

void toolboxDraw();
void toolboxDrawIcon(int icon);
// The current tool's picture: its icon shows it highlighted (toolHooks.highlight).
void toolboxHighlight(int picture);
