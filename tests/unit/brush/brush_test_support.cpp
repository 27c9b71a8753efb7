/*
 * Drives the brush tools through mouse events and turns the results into text or grids that tests
 * can compare. The rig's constructor resets the custom brush state and starts the brush code, and
 * its destructor undoes this in reverse order. Pick-ups go through the same press, move and
 * release path as any drag. brushArt and screenArt share one text format, so a picked-up brush can
 * be compared directly with the screen block it came from.
 */
#include "unit/brush/brush_test_support.h"

#include "input/tool_mouse.h"
#include "paint/masked_blit.h"
#include "paint/surface.h"

namespace brushtest {

std::vector<std::string> AlertLog::shown;
bool AlertLog::answer = true;

// The log is static, so a new instance empties it, and the lambdas reach it without capturing
// anything.
AlertLog::AlertLog(bool yes) {
  shown.clear();
  answer = yes;
  AlertForms forms;
  forms.alert = [](const char* a, const char* b) { shown.push_back(std::string(a) + "|" + b); };
  forms.alert3 = [](const char* a, const char* b, const char* c) {
    shown.push_back(std::string(a) + "|" + b + "|" + c);
  };
  forms.ask = [](const char* a, const char* b, const char*, const char*) {
    shown.push_back(std::string(a) + "|" + b + "?");
    return answer;
  };
  alertFormsInstall(forms);
}

AlertLog::~AlertLog() { alertFormsReset(); }

int patternColour(int x, int y) {
  const int n = pixelLayout.colourCount;
  // The general formula would take a remainder by 1 here and give colour 1 everywhere.
  if (n == 2) return (x + y) & 1;
  return 1 + (x * 3 + y * 7) % (n - 1);
}

BrushRig::BrushRig(const Layout& layout) : PaintToolRig(layout) {
  customBrush = CustomBrushState{};
  paletteSlotsCreate(picture.palette);
  brushStart();
}

BrushRig::~BrushRig() {
  brushStop();
  paletteSlotsDelete();
}

void BrushRig::paintPattern() {
  removeFeedback();
  Raster& page = picture.page;
  for (int y = 0; y < page.bounds.h; ++y)
    for (int x = 0; x < page.bounds.w; ++x) setPixel(page, x, y, patternColour(x, y));
  redrawView();
}

void BrushRig::drag(int button, int x0, int y0, int x1, int y1, uint8_t modifiers, int steps) {
  if (!toolState.active) toolMouse(MOUSE_ENTER, BUTTON_NONE, int16_t(x0), int16_t(y0), 0);
  toolMouse(MOUSE_MOVE, BUTTON_NONE, int16_t(x0), int16_t(y0), 0);
  toolMouse(MOUSE_DOWN, button, int16_t(x0), int16_t(y0), modifiers);
  for (int i = 1; i <= steps; ++i) {
    // The last step lands exactly on the end point: from 5 to 14 in 4 steps, x goes 7, 9, 11, 14.
    toolMouse(MOUSE_MOVE, button, int16_t(x0 + (x1 - x0) * i / steps), int16_t(y0 + (y1 - y0) * i / steps),
              modifiers);
  }
  toolMouse(MOUSE_UP, button, int16_t(x1), int16_t(y1), modifiers);
}

void BrushRig::pickUpRect(int x0, int y0, int x1, int y1, int button, uint8_t modifiers) {
  selectTool(TOOL_PICK_UP_RECT);
  drag(button, x0, y0, x1, y1, modifiers);
  leave();
}

void BrushRig::leave() { toolMouse(MOUSE_LEAVE, BUTTON_NONE, 0, 0, 0); }

namespace {

std::string colourText(int c) {
  static const char kHex[] = "0123456789abcdef";
  if (pixelLayout.colourCount > 16) return std::string{kHex[c >> 4], kHex[c & 15]};
  return std::string{kHex[c & 15]};
}

std::string blank() { return pixelLayout.colourCount > 16 ? ".." : "."; }

}  // namespace

PixelGrid BrushRig::brushPixels() {
  PixelGrid g;
  gridFromRaster(theCustomBrush().image, g);
  return g;
}

bool BrushRig::brushOpaque(int x, int y) {
  uint8_t bits[2] = {};
  maskRowBits(*theCustomBrush().mask, x, y, 1, bits);
  // The pixel asked for arrives in the top bit of the first byte.
  return bits[0] & 0x80;
}

std::string BrushRig::brushArt() {
  Brush& b = theCustomBrush();
  const PixelGrid g = brushPixels();
  std::string out;
  std::vector<uint8_t> bits(size_t(g.w / 8 + 2));
  for (int y = 0; y < g.h; ++y) {
    maskRowBits(*b.mask, 0, y, g.w, bits.data());
    for (int x = 0; x < g.w; ++x) {
      // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
      const bool set = (bits[size_t(x >> 3)] >> (7 - (x & 7))) & 1;
      out += set ? colourText(g.at(x, y)) : blank();
    }
    out += '\n';
  }
  return out;
}

std::string BrushRig::screenArt(int x, int y, int w, int h, int transparent) {
  std::string out;
  for (int j = y; j < y + h; ++j) {
    for (int i = x; i < x + w; ++i) {
      const int c = rig.onScreen(i, j);
      // The default of -1 matches no colour, so every pixel is written as digits; pass 0 to match
      // brushArt.
      out += c == transparent ? blank() : colourText(c);
    }
    out += '\n';
  }
  return out;
}

}  // namespace brushtest
