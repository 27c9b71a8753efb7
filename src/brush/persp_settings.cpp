// The settings' life: defaults, making loaded or edited settings effective, the reset of
// the 0 key, the turns of the rotation keys.
#include <algorithm>
#include <cstring>

#include "brush/persp_frame.h"
#include "brush/persp_render.h"
#include "brush/perspective.h"
#include "page/page_document.h"
#include "paint/brush.h"
#include "paint/square_units.h"

namespace {

PerspectiveSettings& s = perspective;
PerspectiveView& v = perspView;

void copy3(const Fixed* from, Fixed* to) { std::copy(from, from + 3, to); }

void forgetPointer() { v.lastPointer.x = -10000; }

// After the matrix, D or the origin changed. The anti-aliasing samples are offsets in
// plane coordinates, so they follow every change of the matrix.
void settle() {
  perspRebuild();
  perspSetAntiAlias(perspRender.antiAlias);
  perspEyeInPlane();
  perspSetEyeSide();
}

}  // namespace

void perspSpacingFromBrush() {
  const Brush& b = perspBrush();
  const int xs = aspectConversion.xs, ys = aspectConversion.ys;
  // An empty brush would make a zero step, which the grid rounding divides by.
  const int w = std::max<int>(b.image.bounds.w, 1), h = std::max<int>(b.image.bounds.h, 1);
  s.spacing[0] = Fixed(w << xs) * 65536;
  s.spacing[1] = Fixed(h << ys) * 65536;
  s.spacing[2] = Fixed(h << ys) * 65536;
}

void perspCentreOnPage() {
  s.centreX = int16_t((picture.pageRect.w / 2) << aspectConversion.xs);
  s.centreY = int16_t((picture.pageRect.h / 2) << aspectConversion.ys);
}

void perspDefaults() {
  s = PerspectiveSettings{};
  std::memset(s.spacing, 0, sizeof s.spacing);
  s.rotationMode = 2;
  s.eyeDistance = 360 << 16;
  perspCentreOnPage();
  s.angleStep = 15;
  s.moveAxis = 2;
  perspSpacingFromBrush();
  s.angleX = s.angleY = s.angleZ = 0;
  forgetPointer();
}

void perspApply() {
  perspClampRecord();
  s.moveAxis = int16_t(std::clamp<int>(s.moveAxis, 0, 2));
  for (int i = 0; i < 3; ++i) v.planeOrigin[i] = s.lastOrigin[i];
  // The horizon side belongs to the origin the plane now has.
  settle();
}

void perspReset() {
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) s.matrix[i][j] = i == j ? kFixedOne : 0;
  }
  s.angleX = s.angleY = s.angleZ = 0;
  copy3(s.homeOrigin, s.anchorOrigin);
  copy3(s.anchorOrigin, v.planeOrigin.data());
  s.moveAxis = 2;
  settle();
  copy3(v.planeOrigin.data(), s.lastOrigin);
  perspShowAngles();
  forgetPointer();
}

void perspRotate(int axis, int degrees) {
  const Fixed a = degToFixed(degrees);
  if (s.rotationMode == 3) {
    perspTurnMatrix(s.matrix, axis, a);
  } else {
    Fixed* const angles[3] = {&s.angleX, &s.angleY, &s.angleZ};
    *angles[axis] += a;
  }
  settle();
  copy3(v.planeOrigin.data(), s.lastOrigin);
  perspShowAngles();
  perspFrame();
}

void perspStop() {
  perspSetAntiAlias(0);
  s.rotationMode = 2;
}
