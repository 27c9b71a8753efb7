// The perspective scene: the brush lies on a plane in space, seen from an eye at distance D
// in front of the screen. Space is in square units measured from the vanishing centre, z
// grows into the screen. This holds the settings record, the working state derived from it,
// and the geometry: rotations, projection, the plane point under a pixel, the horizon.
#pragma once

#include <array>
#include <cstdint>

#include "brush/projection_settings.h"
#include "raster/rect.h"

struct Brush;

using Vec3 = std::array<Fixed, 3>;

inline constexpr int kFramePoints = 16;
enum : int { FRUSTUM_LEFT = 0, FRUSTUM_RIGHT = 1, FRUSTUM_TOP = 2, FRUSTUM_BOTTOM = 3 };

// What the settings make of the scene; not saved.
struct PerspectiveView {
  Vec3 planeOrigin{};  // where the brush handle lies in space
  Vec3 eyeInPlane{};   // the eye in plane coordinates relative to planeOrigin
  bool eyeSide = false;  // the horizon value's sign is taken the other way
  bool noHit = false;    // the last intersection's ray ran parallel to its plane
  Point lastPointer{-1, -1};
  Vec3 framePoints[kFramePoints]{};  // eye-relative: (x, y, z + D)
  Point boxMin;
  Point boxMax;
  bool allInside = false;
  Fixed frustum[4]{};  // slopes: left, right, top, bottom
  Brush* brush = nullptr;  // drawn instead of the custom brush (the scaled stamp's)
};

extern PerspectiveSettings perspective;
extern PerspectiveView perspView;

// What the rooms above show of the scene: the information bar's angles.
struct PerspectiveHooks {
  void (*showAngles)() = nullptr;
  void (*redrawText)() = nullptr;  // the bar's text field as another tool has it
};
extern PerspectiveHooks perspectiveHooks;
void perspShowAngles();

// The brush lying on the plane: the scaled stamp's, else the custom brush while there is
// one (the tool itself paints with the one-pixel brush), else the current brush.
Brush& perspBrush();
// The vanishing centre in the middle of the page.
void perspCentreOnPage();

// All three angles within 15/65536 of 0: the plane faces the screen.
bool perspFacesScreen();
// a modulo n rounded toward minus infinity (n > 0).
inline int32_t perspFloorMod(int32_t a, int32_t n) {
  const int32_t q = a % n;
  return q < 0 ? q + n : q;
}

// The reach of the scene: origins within ±8192.0 in every coordinate, the eye at most
// 4096.0 in front of the screen, so that sums of coordinates stay inside 32 bits.
inline constexpr Fixed kFarthest = Fixed(1) << 29;
inline constexpr Fixed kMaxEyeDistance = Fixed(1) << 28;
inline constexpr int64_t kFixedMax = 0x7FFFFFFF;
// A 64-bit intermediate brought back into 16.16, clamped at the ends.
Fixed perspSaturate(int64_t v);
// A record from a file brought within reach: the eye, the origins, the matrix's entries
// within ±1.0 and the spacings within 1.0 .. 8192.0.
void perspClampRecord();
// An origin in front of the eye and within reach.
bool perspWithinReach(const Vec3& o);

// m = m·R(axis, a): two columns of every row turn.
void perspTurnMatrix(Fixed (&m)[3][3], int axis, Fixed a);
// The matrix rebuilt from the angles (each normalised first), x then y then z.
void perspMatrixFromAngles();
// The angles that rebuild the matrix.
void perspAnglesFromMatrix();
// The matrix from the angles in rotation mode 2, the angles from the matrix in mode 3.
void perspRebuild();

Vec3 perspToSpace(const Vec3& p);  // m·p
Vec3 perspToPlaneVector(const Vec3& q);  // mᵀ·q

void perspEyeInPlane();
void perspSetEyeSide();

// An eye-relative point onto the page; false (nothing written) for z = 0.
bool perspProject(const Vec3& p, Point* out);
Fixed perspScale();
// A screen point in square units relative to the centre, in plane coordinates.
Vec3 perspToPlane(int x, int y);
// The ray from the eye through q meets the plane; false with noHit set, out untouched,
// when it runs parallel.
bool perspHitPlane(const Vec3& q, Vec3* out);
// The same for the page point (x, y) and the plane on which coordinate `axis` is 0.
bool perspHitAxis(int x, int y, int axis, Vec3* out);
bool perspBeyondHorizon(int x, int y);

void perspDefaults();
void perspApply();
void perspReset();
void perspSpacingFromBrush();
void perspRotate(int axis, int degrees);
void perspHandleMoved(int dx, int dy);
// The end of a screen format: rotations follow the screen again, anti-aliasing off.
void perspStop();
