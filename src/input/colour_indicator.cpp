#include "input/colour_indicator.h"

#include "input/fill_patterns.h"
#include "input/interface_draw.h"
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
  const Rect box{int16_t(r.x + r.w / 4), int16_t(r.y + r.h / 4), int16_t(r.w / 2),
                 int16_t(r.h / 2 > 0 ? r.h / 2 : 1)};
  drawFrame(box, inkColour());
  Rect face = box;
  rectInset(&face, 1, 1);
  if (mix >= 0) drawTile(ditherTile(), face, fg, mix);
  else drawFill(face, fg);
  if (mix < 0 && paletteHooks.fillSample) paletteHooks.fillSample(face);
}

void colourIndicatorDraw() {
  colourIndicatorPreview(picture.foregroundColour, picture.backgroundColour, -1);
}
