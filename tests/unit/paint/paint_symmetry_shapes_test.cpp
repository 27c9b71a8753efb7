// Symmetry through the shape tools: with four cyclic copies about the centre, a line, a
// rectangle and a square (outlined and filled), a circle, a polygon, a filled polygon, an
// ellipse, a curve, a multi-point curve and the filled freehand shape are painted at all
// four turned places, exactly as each drawn alone from its turned points; with symmetry
// off, once. Rotated ellipses are turned and mirrored whole.
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "paint/airbrush_size.h"
#include "paint/rotated_ellipse.h"
#include "paint/symmetry.h"
#include "unit/paint/paint_test_support.h"

namespace painttest {
namespace {

using Pixels = std::set<std::pair<int, int>>;

constexpr int kCentreX = 32, kCentreY = 20;

// A quarter turn as the replicator turns on a screen whose y grows downwards: a point
// right of the centre goes above it.
std::pair<int, int> turnedQuarter(int x, int y, int quarters) {
  for (int q = 0; q < quarters; ++q) {
    const int dx = x - kCentreX, dy = y - kCentreY;
    x = kCentreX + dy;
    y = kCentreY - dx;
  }
  return {x, y};
}

Pixels turned(const Pixels& p, int quarters) {
  Pixels out;
  for (const auto& [x, y] : p) out.insert(turnedQuarter(x, y, quarters));
  return out;
}

enum StepKind { DRAG, CLICK, SPACE };
struct Step {
  StepKind kind;
  int x0, y0, x1, y1;
  int viaX = -1, viaY = -1;  // where a drag passes; its middle when -1
};

struct Figure {
  const char* name;
  int tool;
  std::vector<Step> steps;
  bool turnsPixelExact;  // its pixels turn onto the turned figure's (not so scan conversion)
};

const Figure kFigures[] = {
    {"line", 3, {{DRAG, 36, 14, 46, 14}}, true},
    {"rectangle", 6, {{DRAG, 36, 12, 46, 17}}, true},
    {"filled rectangle", 7, {{DRAG, 36, 12, 46, 17}}, true},
    {"filled square", 47, {{DRAG, 36, 12, 41, 17}}, true},
    {"circle", 8, {{DRAG, 40, 14, 44, 14}}, true},
    {"polygon", 26, {{DRAG, 36, 8, 44, 8}, {CLICK, 44, 16}, {SPACE}}, true},
    {"filled polygon", 28, {{DRAG, 36, 8, 46, 8}, {CLICK, 46, 16}, {SPACE}}, false},
    {"ellipse", 10, {{DRAG, 36, 8, 46, 14}}, true},
    {"curve", 4, {{DRAG, 36, 8, 46, 8}, {CLICK, 41, 15}}, false},
    {"multi-point curve", 45, {{DRAG, 36, 8, 46, 8}, {CLICK, 41, 14}, {CLICK, 52, 16}, {CLICK, 50, 10}, {SPACE}}, false},
    {"filled freehand shape", 59, {{DRAG, 36, 8, 46, 16, 46, 8}}, false},
};

struct PaintSymmetryShapes : ::testing::TestWithParam<Layout>, PaintToolRig {
  PaintSymmetryShapes() : PaintToolRig(GetParam()) {
    symmetry = SymmetrySettings{};
    initSymmetry(4, false, kCentreX, kCentreY);
    requestBrush(0);
  }
  ~PaintSymmetryShapes() override { symmetry = SymmetrySettings{}; }

  bool mirrored = false;  // the figure drawn alone from its points' mirror images
  void at(int code, int button, int x, int y, int quarters) {
    const auto [tx, ty] = turnedQuarter(x, y, quarters);
    mouse(code, button, mirrored ? 2 * kCentreX - tx : tx, ty);
  }
  void run(const Step& s, int quarters) {
    if (s.kind == SPACE) {
      const ToolKeyFilter filter = toolState.slots.keyFilter;
      if (!filter || filter(' ') != 0) finishTool();
      return;
    }
    const int x1 = s.kind == DRAG ? s.x1 : s.x0, y1 = s.kind == DRAG ? s.y1 : s.y0;
    at(MOUSE_MOVE, BUTTON_NONE, s.x0, s.y0, quarters);
    at(MOUSE_DOWN, BUTTON_LEFT, s.x0, s.y0, quarters);
    const bool via = s.viaX >= 0;
    at(MOUSE_MOVE, BUTTON_LEFT, via ? s.viaX : (s.x0 + x1) / 2, via ? s.viaY : (s.y0 + y1) / 2, quarters);
    at(MOUSE_MOVE, BUTTON_LEFT, x1, y1, quarters);
    at(MOUSE_UP, BUTTON_LEFT, x1, y1, quarters);
  }
  // The figure drawn on a cleared screen and page (a multi-point curve puts its finished
  // segments into the page) from its points turned by quarters.
  Pixels draw(const Figure& f, int quarters) {
    rig.screenFill(0);
    rasterFill(picture.page, 0);
    selectTool(f.tool);
    mouse(MOUSE_ENTER, BUTTON_NONE, 0, 0);
    for (const Step& s : f.steps) run(s, quarters);
    mouse(MOUSE_LEAVE, BUTTON_NONE, 0, 0);
    Pixels p;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 64; ++x)
        if (rig.onScreen(x, y)) p.insert({x, y});
    return p;
  }
};

TEST_P(PaintSymmetryShapes, EveryFigureIsPaintedAtTheFourTurnedPlaces) {
  for (const Figure& f : kFigures) {
    symmetry.symmetryOn = false;
    const Pixels alone = draw(f, 0);
    ASSERT_FALSE(alone.empty()) << f.name;
    for (const auto& [x, y] : alone) ASSERT_TRUE(x > kCentreX && y < kCentreY) << f.name << " drawn once";
    Pixels copies = alone;
    for (int q = 1; q < 4; ++q) {
      const Pixels turnedFigure = draw(f, q);
      if (f.turnsPixelExact) {
        EXPECT_EQ(turnedFigure, turned(alone, q)) << f.name << " " << q;
      }
      copies.insert(turnedFigure.begin(), turnedFigure.end());
    }
    symmetry.symmetryOn = true;
    EXPECT_EQ(draw(f, 0), copies) << f.name;
    EXPECT_EQ(toolState.currentTool, f.tool) << f.name;
  }
}

// One turn with its mirror image: each figure twice, the second from its points mirrored
// about the vertical through the centre (a point moved twice would be mirrored back).
TEST_P(PaintSymmetryShapes, OneMirroredCopyMirrorsEveryFigure) {
  initSymmetry(1, true, kCentreX, kCentreY);
  for (const Figure& f : kFigures) {
    symmetry.symmetryOn = false;
    Pixels both = draw(f, 0);
    mirrored = true;
    const Pixels image = draw(f, 0);
    mirrored = false;
    both.insert(image.begin(), image.end());
    symmetry.symmetryOn = true;
    EXPECT_EQ(draw(f, 0), both) << f.name;
  }
}

Pixels mirroredPixels(const Pixels& p) {
  Pixels out;
  for (const auto& [x, y] : p) out.insert({2 * kCentreX - x, y});
  return out;
}

// Sized from the centre, then turned so that the dragged corner follows the pointer.
const Figure kRotatedEllipses[] = {
    {"rotated ellipse", 48, {{DRAG, 40, 12, 46, 15}, {DRAG, 46, 15, 45, 8}}, false},
    {"filled rotated ellipse", 49, {{DRAG, 40, 12, 46, 15}, {DRAG, 46, 15, 45, 8}}, false},
};

// The rotation of the last ellipse stays; choosing the ellipse again during the turning
// stage starts the next one upright.
void uprightRotatedEllipse(const Figure& f) {
  selectTool(f.tool + 2);
  selectRotatedEllipse(f.tool == 49);
}

TEST_P(PaintSymmetryShapes, AMirroredRotatedEllipseIsTheMirrorImage) {
  initSymmetry(1, true, kCentreX, kCentreY);
  for (const Figure& f : kRotatedEllipses) {
    symmetry.symmetryOn = false;
    uprightRotatedEllipse(f);
    const Pixels alone = draw(f, 0);
    ASSERT_FALSE(alone.empty()) << f.name;
    Pixels both = alone;
    const Pixels image = mirroredPixels(alone);
    both.insert(image.begin(), image.end());
    symmetry.symmetryOn = true;
    uprightRotatedEllipse(f);
    EXPECT_EQ(draw(f, 0), both) << f.name;
  }
}

// Four cyclic copies of a rotated ellipse, with and without their mirror images: each a
// quarter turn of the one drawn where the user dragged, each mirror image its copy's.
TEST_P(PaintSymmetryShapes, RotatedEllipsesAreTurnedAndMirroredWhole) {
  for (bool mirror : {false, true}) {
    for (const Figure& f : kRotatedEllipses) {
      initSymmetry(4, mirror, kCentreX, kCentreY);
      uprightRotatedEllipse(f);
      const Pixels alone = draw(f, 0);
      ASSERT_FALSE(alone.empty()) << f.name;
      Pixels copies;
      for (int q = 0; q < 4; ++q) {
        const Pixels turnedCopy = turned(alone, q);
        copies.insert(turnedCopy.begin(), turnedCopy.end());
        if (!mirror) continue;
        const Pixels image = mirroredPixels(turnedCopy);
        copies.insert(image.begin(), image.end());
      }
      symmetry.symmetryOn = true;
      uprightRotatedEllipse(f);
      EXPECT_EQ(draw(f, 0), copies) << f.name << (mirror ? " mirrored" : "");
      symmetry.symmetryOn = false;
    }
  }
}

// The copies turn the rotation with them; the next ellipse starts from the user's own.
// (A quarter turn more or less would give the next one the same shape: three copies.)
TEST_P(PaintSymmetryShapes, TheNextRotatedEllipseKeepsTheRotationDrawnWhereTheUserDragged) {
  const Figure& f = kRotatedEllipses[0];
  Pixels next[2];
  for (bool symmetric : {false, true}) {
    initSymmetry(3, false, kCentreX, kCentreY);
    symmetry.symmetryOn = symmetric;
    uprightRotatedEllipse(f);
    draw(f, 0);
    symmetry.symmetryOn = false;
    next[symmetric] = draw(f, 0);
  }
  EXPECT_EQ(next[1], next[0]);
}

// Every sprayed dot is turned on its own: the spray looks the same turned by 90 degrees.
TEST_P(PaintSymmetryShapes, EveryAirbrushDotIsPaintedAtTheFourTurnedPlaces) {
  const int16_t radius = airbrushRadius;
  setAirbrushRadius(5);
  symmetry.symmetryOn = true;
  const Pixels spray = draw({"airbrush", TOOL_AIRBRUSH, {{DRAG, 38, 14, 40, 12}}, false}, 0);
  airbrushRadius = radius;
  EXPECT_GT(spray.size(), 8u);
  // Only where all four places are on the page.
  Pixels near;
  for (const auto& [x, y] : spray) {
    if (std::abs(x - kCentreX) < 20 && std::abs(y - kCentreY) < 20) near.insert({x, y});
  }
  EXPECT_EQ(turned(near, 1), near);
}

// The rectangle's first corner moved with every copy but is the user's again afterwards.
TEST_P(PaintSymmetryShapes, TheToolPointsArePutBack) {
  symmetry.symmetryOn = true;
  draw(kFigures[1], 0);
  EXPECT_EQ(toolState.previousAnchor.x, 36);
  EXPECT_EQ(toolState.previousRelease.y, 17);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PaintSymmetryShapes, ::testing::ValuesIn(kLayouts), layoutName);

}  // namespace
}  // namespace painttest
