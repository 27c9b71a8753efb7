#include "input/tool_table.h"

namespace {

void noSetup(int) {}

constexpr uint8_t kBrush = TP_SWITCH_BRUSH;
constexpr uint8_t kOnePixel = TP_SWITCH_BRUSH | TP_ONE_PIXEL;

// flags, pointer, toolbox picture, symmetry points, next, setup.
constexpr ToolEntry kDefaults[kToolCount] = {
    {0x408C, 1, 0, 1, 255, noSetup},  // 0 none
    {0x0211, 1 | kBrush, 1, 1, 255, noSetup},  // 1 dotted freehand
    {0x0213, 1 | kBrush, 2, 2, 255, noSetup},  // 2 continuous freehand (the default tool)
    {0x8031, 1 | kBrush, 3, 3, 255, noSetup},  // 3 straight line
    {0x0031, 1 | kBrush, 4, 3, 5, noSetup},  // 4 curve, stage 1
    {0x8070, 1, 4, 6, 255, noSetup},  // 5 curve, stage 2
    {0xA030, 1 | kBrush, 7, 3, 255, noSetup},  // 6 rectangle
    {0xA034, 1, 8, 3, 255, noSetup},  // 7 filled rectangle
    {0xA030, 1 | kBrush, 9, 3, 255, noSetup},  // 8 circle from centre
    {0xA034, 1, 10, 3, 255, noSetup},  // 9 filled circle
    {0x8030, 1 | kBrush, 11, 3, 255, noSetup},  // 10 ellipse in the dragged box
    {0x8034, 1, 12, 3, 255, noSetup},  // 11 filled ellipse in the dragged box
    {0x408C, 1, 0, 1, 255, noSetup},  // 12 none
    {0x408C, 1, 0, 1, 255, noSetup},  // 13 none
    {0x4088, 1, 15, 1, 255, noSetup},  // 14 brush pick-up, rectangle
    {0x408E, 1, 19, 1, 255, noSetup},  // 15 place the magnifier
    {0x0036, 2, 5, 1, 255, noSetup},  // 16 flood fill
    {0x008C, 1, 16, 1, 18, noSetup},  // 17 text, stage 1
    {0x014C, 1, 16, 1, 18, noSetup},  // 18 text, stage 2
    {0x408E, 1, 0, 1, 255, noSetup},  // 19 drag out the grid cell
    {0x408C, 1, 0, 1, 255, noSetup},  // 20 place the symmetry centre
    {0x408E, 6, 24, 1, 255, noSetup},  // 21 pick a colour from the picture
    {0x6088, 5, 0, 1, 255, noSetup},  // 22 stretch brush, both directions
    {0x408A, 1, 0, 1, 255, noSetup},  // 23 rotate brush by any angle
    {0x4088, 1, 0, 1, 255, noSetup},  // 24 shear brush left-and-right
    {0x508A, 5, 0, 1, 255, noSetup},  // 25 drag to set the built-in brush or airbrush size
    {0x0030, 1 | kBrush, 13, 6, 27, noSetup},  // 26 polygon, first edge
    {0x0470, 1, 0, 6, 27, noSetup},  // 27 polygon, further edges
    {0x0034, 1, 14, 6, 29, noSetup},  // 28 filled polygon, first edge
    {0x0474, 1, 0, 6, 29, noSetup},  // 29 filled polygon, further edges
    {0x0313, 1 | kBrush, 6, 1, 255, noSetup},  // 30 airbrush
    {0x408C, 1, 0, 1, 255, noSetup},  // 31 none
    {0x408A, 1, 0, 1, 255, noSetup},  // 32 bend brush left-and-right
    {0x408A, 1, 0, 1, 255, noSetup},  // 33 bend brush up-and-down
    {0x4088, 1, 23, 1, 35, noSetup},  // 34 brush pick-up, freehand outline
    {0x0470, 1, 0, 6, 35, noSetup},  // 35 freehand outline, continuing
    {0x408B, 1 | kOnePixel, 25, 1, 255, noSetup},  // 36 perspective: draw the brush on the plane
    {0x408E, 1, 0, 1, 255, noSetup},  // 37 perspective: place the plane centre
    {0x4009, 6, 0, 1, 255, noSetup},  // 38 none
    {0x4009, 1, 0, 2, 255, noSetup},  // 39 none
    {0x4209, 1 | kBrush, 27, 1, 255, noSetup},  // 40 single dab per click
    {0x40CE, 1, 0, 1, 255, noSetup},  // 41 drag the gradient direction of a shaped fill
    {0x408C, 1, 0, 1, 255, noSetup},  // 42 none
    {0x408C, 1, 0, 1, 255, noSetup},  // 43 none
    {0x0030, 1 | kBrush, 30, 6, 27, noSetup},  // 44 connected lines (open polygon), first edge
    {0x0030, 1 | kBrush, 31, 2, 60, noSetup},  // 45 multi-point curve, first segment
    {0xA030, 1 | kBrush, 32, 3, 255, noSetup},  // 46 square (rectangle forced square)
    {0x8034, 1, 33, 3, 255, noSetup},  // 47 filled square
    {0x0030, 1 | kBrush, 34, 3, 50, noSetup},  // 48 ellipse with rotation, stage 1
    {0x0034, 1, 35, 3, 51, noSetup},  // 49 filled ellipse with rotation, stage 1
    {0x8070, 1, 0, 3, 255, noSetup},  // 50 ellipse, rotation stage
    {0x8074, 1, 0, 3, 255, noSetup},  // 51 filled ellipse, rotation stage
    {0x408C, 1, 36, 1, 255, noSetup},  // 52 none
    {0x408C, 1, 37, 1, 255, noSetup},  // 53 none
    {0x4088, 1, 38, 1, 255, noSetup},  // 54 brush pick-up, rectangle (second picture)
    {0x4088, 1, 39, 1, 255, noSetup},  // 55 brush pick-up, rectangle (third picture)
    {0x4088, 1, 40, 1, 35, noSetup},  // 56 brush pick-up, freehand outline (second picture)
    {0x4088, 1, 41, 1, 35, noSetup},  // 57 brush pick-up, freehand outline (third picture)
    {0x408C, 1, 0, 1, 255, noSetup},  // 58 none
    {0x0035, 1, 43, 1, 255, noSetup},  // 59 filled freehand shape
    {0x0070, 1, 31, 6, 61, noSetup},  // 60 multi-point curve, next point
    {0x0070, 1, 31, 4, 62, noSetup},  // 61 multi-point curve, bend
    {0x0070, 1, 31, 6, 61, noSetup},  // 62 multi-point curve, next point
    {0x400E, 8, 26, 1, 255, noSetup},  // 63 hand: scroll the page view
    {0x6088, 5, 0, 1, 255, noSetup},  // 64 stretch brush, width only
    {0x6088, 5, 0, 1, 255, noSetup},  // 65 stretch brush, height only
    {0x4088, 1, 0, 1, 255, noSetup},  // 66 shear brush up-and-down
};

struct ToolTable {
  ToolEntry entries[kToolCount];
};

constexpr ToolTable defaults() {
  ToolTable t{};
  for (int i = 0; i < kToolCount; ++i) t.entries[i] = kDefaults[i];
  return t;
}

ToolTable table = defaults();

}  // namespace

const ToolEntry& toolEntry(int n) { return table.entries[n]; }

void toolSetupInstall(int n, ToolSetup setup) {
  if (n < 0 || n >= kToolCount) return;
  table.entries[n].setup = setup ? setup : noSetup;
}

void toolSetupsReset() { table = defaults(); }
