// Shared rig of the brush tests: the painting rig with the brush room started, a page of
// distinct colours, the pick-up tools driven through the tool state machine, and the
// custom brush's pixels read back as rows.
#pragma once

#include <string>
#include <vector>

#include "brush/brush_start.h"
#include "brush/custom_brush.h"
#include "brush/pixel_grid.h"
#include "display/palette_slots.h"
#include "platform/alerts.h"
#include "unit/paint/paint_test_support.h"

namespace brushtest {

using painttest::Layout;
using painttest::layoutName;

// Alerts and questions raised while one lives, "line2|line3" (three-line forms with all
// three); questions answer `yes`.
struct AlertLog {
  explicit AlertLog(bool yes = true);
  ~AlertLog();
  AlertLog(const AlertLog&) = delete;
  AlertLog& operator=(const AlertLog&) = delete;
  static std::vector<std::string> shown;
  static bool answer;
};

// A picture of colours that change from pixel to pixel, never the background colour 0
// (with 2 colours: a checkerboard of 0 and 1).
int patternColour(int x, int y);

struct BrushRig : painttest::PaintToolRig {
  explicit BrushRig(const Layout& layout);
  ~BrushRig();

  // The pattern into the page and onto the screen, the view redrawn.
  void paintPattern();
  // A press, moves in `steps` steps and a release in the page view (page points), with
  // modifiers (MOD_*) at the press; the pointer enters the view first if it is out.
  void drag(int button, int x0, int y0, int x1, int y1, uint8_t modifiers = 0, int steps = 4);
  void click(int button, int x, int y) { drag(button, x, y, x, y); }
  // The pointer out of the page view: no ghost on the screen.
  void leave();
  // The rectangle pick-up tool dragged from (x0, y0) to (x1, y1), the pointer then out of
  // the view.
  void pickUpRect(int x0, int y0, int x1, int y1, int button = BUTTON_LEFT, uint8_t modifiers = 0);

  // The custom brush's pixels, "." where transparent (the mask clear), else the colour as
  // a hex digit (two with 256 colours), one row a line.
  std::string brushArt();
  // The same from the page block at (x, y) of the brush's size, as the screen shows it.
  std::string screenArt(int x, int y, int w, int h, int transparent = -1);
  PixelGrid brushPixels();
  // The custom brush's mask at (x, y).
  bool brushOpaque(int x, int y);
  AlertLog alerts;
};

}  // namespace brushtest
