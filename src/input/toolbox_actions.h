// What the toolbox icons do when released: the left button runs the icon's action (its
// current variant's tool for the variant icons), the right button its settings.
#pragma once

#include <cstdint>

#include "raster/rect.h"

// The actions that belong to other rooms; an entry left null does nothing, and the icon
// selects its tool where it has one.
struct ToolboxHooks {
  // The brush selector: draw a built-in brush in its cell; choose it. The pop-up opens
  // only when both are there.
  void (*drawBrushCell)(uint16_t code, const Rect& cell) = nullptr;
  void (*chooseBrush)(uint16_t code) = nullptr;
  void (*brushSizeFor)(bool airbrush) = nullptr;  // before the brush-size tool starts
  void (*frameTypeRequester)() = nullptr;
  void (*fillTypeRequester)() = nullptr;
  bool (*fillAvailable)() = nullptr;  // null: available
  // The rotated ellipse tools go through the ellipse selection; null selects them.
  void (*ellipseSelect)(bool filled) = nullptr;
  void (*fontRequester)() = nullptr;
  void (*gridRequester)() = nullptr;
  bool (*perspectiveAvailable)() = nullptr;  // null: no custom brush, not available
  void (*perspectiveSettings)() = nullptr;
  // Null: the magnifier is off, so a factor chosen selects the magnifier tool.
  void (*setMagnifier)(int factor) = nullptr;
  void (*viewWholePage)() = nullptr;
  bool (*symmetryOn)() = nullptr;
  void (*toggleSymmetry)() = nullptr;
  void (*symmetrySettings)() = nullptr;
  void (*undo)() = nullptr;
  void (*clear)() = nullptr;
  void (*paletteRequester)() = nullptr;  // on its gradient page
  // A range was chosen: a fill type that is not a gradient becomes the last gradient kind.
  void (*rangeChosen)() = nullptr;
  void (*choosePattern)(int pattern) = nullptr;
};
extern ToolboxHooks toolboxHooks;

inline constexpr int kMagnifierFactors[8] = {1, 2, 3, 4, 6, 8, 12, 16};  // 1: off

void iconLeftAction(int icon);
void iconRightAction(int icon);
// A pop-up cell was chosen: it becomes the icon's variant.
void iconChooseCell(int icon, int cell);
