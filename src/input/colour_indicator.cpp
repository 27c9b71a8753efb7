#include "input/colour_indicator.h"

#include "display/interface_draw.h"
#include "input/fill_patterns.h"
#include "input/main_screen.h"
#include "input/palette_panel.h"
#include "page/page_document.h"

void colourIndicatorPreview(int fg, int bg, int mix) {
  const Rect& r = mainScreen.indicator;
  if (r.w <= 2 || r.h <= 2) return;
  drawFrame(r, inkColour());
  Rect inside = r;
  rectInset(&inside, 1, 1);
  drawFill(inside, bg);
  // The foreground box takes the middle two thirds, framed in both interface colours so
  // that it shows on any background.
  const Rect box{int16_t(r.x + r.w / 6), int16_t(r.y + r.h / 6), int16_t(r.w - 2 * (r.w / 6)),
                 int16_t(r.h - 2 * (r.h / 6))};
  drawFrame(box, paperColour());
  Rect face = box;
  rectInset(&face, 1, 1);
  drawFrame(face, inkColour());
  rectInset(&face, 1, 1);
  if (mix >= 0) drawTile(ditherTile(), face, fg, mix);
  else drawFill(face, fg);
  if (mix < 0 && palettePanelHooks.fillSample) palettePanelHooks.fillSample(face);
}

void colourIndicatorDraw() {
  colourIndicatorPreview(picture.foregroundColour, picture.backgroundColour, -1);
}
