// The span renderer of the perspective plane, and its anti-aliasing samples.
#include <algorithm>
#include <cstdlib>

#include "brush/persp_render.h"
#include "brush/pixel_grid.h"
#include "page/page_document.h"
#include "paint/brush.h"
#include "paint/colour_blend.h"
#include "paint/mode_stamp.h"
#include "paint/mode_routines.h"
#include "paint/nearest_colour.h"
#include "paint/paint_mode.h"
#include "paint/pixel_rows.h"
#include "paint/square_units.h"
#include "paint/surface.h"
#include "raster/raster_rows.h"

PerspectiveRender perspRender;

namespace {

PerspectiveSettings& s = perspective;
PerspectiveView& v = perspView;
PerspectiveRender& r = perspRender;

constexpr uint16_t kSkip = 0x7FFF;
constexpr int kNoColourMatch = 65000;

// The brush's pixels as bytes, read once for as long as the brush stays the same.
struct Source {
  const Brush* brush = nullptr;
  uint16_t segment = 0;
  int w = 0;
  int h = 0;
  PixelGrid pixels;
};
Source source;

const PixelGrid& brushPixels(Brush& b) {
  const int w = b.image.bounds.w, h = b.image.bounds.h;
  if (source.brush != &b || source.segment != b.image.planeSeg[0] || source.w != w || source.h != h) {
    source.brush = &b;
    source.segment = b.image.planeSeg[0];
    source.w = w;
    source.h = h;
    if (b.colourless) {
      // A built-in shape has no colours: its whole rectangle counts as set.
      source.pixels.resize(w, h);
      source.pixels.fill(uint8_t(b.transparentColour + 1));
    } else {
      gridFromRaster(b.image, source.pixels);
    }
  }
  return source.pixels;
}

// What the pixels of one span are made of.
struct Sampling {
  const PixelGrid* grid;
  int w, h;
  int transparent;
  bool maskOnly;
  uint16_t drawColour;
  uint16_t under;
  bool affine;
  Fixed hx, hy;  // the handle offset, plus half a pixel
  int xs, ys;
};

// The mode the brush on the plane is drawn in: a tool running with a built-in brush has
// Paint and Replace in force as Single-Color, which the custom brush does not follow.
int modeFor(const Brush& b) {
  const bool demoted = brushes.current == &brushes.builtin && &b != &brushes.builtin;
  return demoted && paintModes.mode == MODE_SINGLE_COLOR ? paintModes.remembered : paintModes.mode;
}

Sampling samplingFor(Brush& b) {
  const int mode = modeFor(b);
  Sampling m{};
  m.grid = &brushPixels(b);
  m.w = std::max<int>(b.image.bounds.w, 1);
  m.h = std::max<int>(b.image.bounds.h, 1);
  m.transparent = mode == MODE_REPLACE ? kNoColourMatch : b.transparentColour;
  m.maskOnly = erasing() || mode == MODE_SINGLE_COLOR || b.colourless;
  m.drawColour = plotColour();
  m.under = kSkip;
  m.affine = !erasing() && (mode == MODE_PAINT || mode == MODE_REPLACE);
  m.xs = aspectConversion.xs;
  m.ys = aspectConversion.ys;
  m.hx = Fixed(b.handleX << m.xs) * 65536 + 0x8000;
  m.hy = Fixed(b.handleY << m.ys) * 65536 + 0x8000;
  return m;
}

// The brush pixel at plane point (u, v), both already moved by the handle offset.
uint16_t sample(const Sampling& m, Fixed u, Fixed w) {
  int bx = (u >> 16) >> m.xs, by = (w >> 16) >> m.ys;
  if (r.tileBrush) {
    bx = perspFloorMod(bx, m.w);
    by = perspFloorMod(by, m.h);
  } else {
    bx = std::clamp(bx, 0, m.w - 1);
    by = std::clamp(by, 0, m.h - 1);
  }
  const int c = m.grid->at(bx, by);
  if (m.maskOnly) return c != m.transparent ? m.drawColour : m.under;
  return c != m.transparent ? uint16_t(c) : m.under;
}

// Step 2 of the span: a beyond-horizon end moved in by halving until it meets the last
// visible pixel.
bool cutAtHorizon(int& x1, int& x2, int y) {
  const int ox = surface.offsetX;
  const bool beyond1 = perspBeyondHorizon(x1 - ox, y), beyond2 = perspBeyondHorizon(x2 - ox, y);
  if (beyond1 && beyond2) return false;
  if (!beyond1 && !beyond2) return true;
  int a = beyond1 ? x1 : x2, b = beyond1 ? x2 : x1;
  for (int e = (a + b + 1) >> 1; e != a && e != b; e = (a + b + 1) >> 1) {
    if (perspBeyondHorizon(e - ox, y)) {
      a = e;
    } else {
      b = e;
    }
  }
  (beyond1 ? x1 : x2) = b;
  return x1 <= x2;
}

uint16_t spanOut[32768];

// Without anti-aliasing: the hit's numerators and denominator are linear along the span.
void directSpan(const Sampling& m, const Vec3& q, const Vec3& step, int n) {
  const Vec3& e = v.eyeInPlane;
  const int64_t ax = int64_t(e[0]) + m.hx, ay = int64_t(e[1]) + m.hy, b = -int64_t(e[2]);
  int64_t den = int64_t(q[2]) - e[2];
  int64_t numU = ax * den + b * (int64_t(q[0]) - e[0]);
  int64_t numV = ay * den + b * (int64_t(q[1]) - e[1]);
  const int64_t dDen = step[2], dU = ax * step[2] + b * step[0], dV = ay * step[2] + b * step[1];
  std::fill(spanOut, spanOut + n, kSkip);
  if (den == 0) return;
  if (m.affine && std::abs(step[2]) < 512) {
    int64_t u = numU / den, w = numV / den;
    const int64_t du = dU / den, dw = dV / den;
    for (int i = 0; i < n; ++i, u += du, w += dw) spanOut[i] = sample(m, Fixed(u), Fixed(w));
    return;
  }
  for (int i = 0; i < n; ++i, den += dDen, numU += dU, numV += dV) {
    if (den != 0) spanOut[i] = sample(m, Fixed(numU / den), Fixed(numV / den));
  }
}

// The brush pixel where the ray from the eye through plane point p meets the plane, by the
// same numerators over the denominator as the span without anti-aliasing; what is under
// the pixel when the ray runs parallel.
uint16_t sampleRay(const Sampling& m, const int64_t (&p)[3]) {
  const Vec3& e = v.eyeInPlane;
  const int64_t den = p[2] - e[2];
  if (den == 0) return m.under;
  const int64_t b = -int64_t(e[2]);
  const int64_t u = ((int64_t(e[0]) + m.hx) * den + b * (p[0] - e[0])) / den;
  const int64_t w = ((int64_t(e[1]) + m.hy) * den + b * (p[1] - e[1])) / den;
  return sample(m, Fixed(u), Fixed(w));
}

// With anti-aliasing: every pixel the average colour of its samples.
void sampledSpan(Sampling& m, const Vec3& first, const Vec3& step, const uint8_t* under, int n) {
  int64_t q[3] = {first[0], first[1], first[2]};
  for (int i = 0; i < n; ++i) {
    m.under = under[i];
    int red = 0, green = 0, blue = 0;
    for (int k = 0; k < r.sampleCount; ++k) {
      const Vec3& d = r.sampleOffsets[k];
      const int64_t p[3] = {q[0] + d[0], q[1] + d[1], q[2] + d[2]};
      const PaletteEntry rgb = picture.palette[sampleRay(m, p) & 0xFF];
      red += redOf(rgb);
      green += greenOf(rgb);
      blue += blueOf(rgb);
    }
    spanOut[i] = nearestColour(red >> r.sampleShift, green >> r.sampleShift, blue >> r.sampleShift);
    for (int j = 0; j < 3; ++j) q[j] += step[j];
  }
}

uint8_t spanPixels[32768];
uint8_t spanBits[32768 / 8 + 8];

// The results through the painting mode's pixel operation: the plotting modes write the
// colour (blended under colorize or translucent), the others run their rule.
void writeSpan(int x1, int y, int n) {
  const PixelRule rule = modePixelRule(paintModes.mode);
  if (rule != plotPixel) {
    for (int i = 0; i < n; ++i) {
      if (spanOut[i] != kSkip && rule) rule(x1 + i - surface.offsetX, y - surface.offsetY);
    }
    return;
  }
  Raster& screen = surfaceRaster();
  PointerExclusion off(screen, x1, y, n, 1);
  const bool blend = effectsInForce() & (FX_COLORIZE | FX_TRANSLUCENT);
  const bool complement = paintModes.mode == MODE_COMPLEMENT;
  if (blend || complement) readPixels(screen, x1, y, n, spanPixels);
  std::fill(spanBits, spanBits + bitBytes(n), uint8_t(0));
  for (int i = 0; i < n; ++i) {
    if (spanOut[i] == kSkip) continue;
    const int c = spanOut[i] & 0xFF;
    if (complement) {
      spanPixels[i] = uint8_t(spanPixels[i] ^ c);
    } else if (blend) {
      effectColours(c, &spanPixels[i], 1);
    } else {
      spanPixels[i] = uint8_t(c);
    }
    spanBits[i >> 3] = uint8_t(spanBits[i >> 3] | (0x80 >> (i & 7)));
  }
  writePixels(screen, x1, y, n, spanPixels, spanBits);
}

}  // namespace

void perspSourceForget() { source.brush = nullptr; }

void perspSetAntiAlias(int level) {
  level = std::clamp(level, 0, 2);
  if (level != 0 && r.antiAlias == 0) nearestCacheReserve();
  if (level == 0 && r.antiAlias != 0) nearestCacheRelease();
  r.antiAlias = uint8_t(level);
  r.sampleShift = uint8_t(level == 2 ? 4 : level == 1 ? 2 : 0);
  r.sampleCount = 1 << r.sampleShift;
  const Fixed (&m)[3][3] = s.matrix;
  if (level == 1) {
    for (int j = 0; j < 3; ++j) {
      r.sampleOffsets[0][j] = m[0][j] / 4;
      r.sampleOffsets[1][j] = m[1][j] / 4;
      r.sampleOffsets[2][j] = -(m[0][j] / 4);
      r.sampleOffsets[3][j] = -(m[1][j] / 4);
    }
    return;
  }
  if (level != 2) return;
  const int xs = aspectConversion.xs, ys = aspectConversion.ys;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      // (2i - 3)/8 of a pixel across and (2j - 3)/8 down.
      const Fixed dx = Fixed((2 * i - 3) * 8192) << xs, dy = Fixed((2 * j - 3) * 8192) << ys;
      r.sampleOffsets[4 * i + j] = perspToPlaneVector(Vec3{dx, dy, 0});
    }
  }
}

void perspSpan(int x1, int y, int x2) {
  const Rect& clip = surface.visible;
  const int ox = surface.offsetX, oy = surface.offsetY;
  if (y < clip.y + oy || y >= clip.y + clip.h + oy) return;
  x1 = std::max(x1, clip.x + ox);
  x2 = std::min(x2, clip.x + clip.w - 1 + ox);
  if (x2 < x1) return;
  if (r.horizonClip && !cutAtHorizon(x1, x2, y - oy)) return;
  const int n = std::min(x2 - x1 + 1, int(sizeof spanPixels));
  Sampling m = samplingFor(perspBrush());
  const int px = x1 - ox, py = y - oy;
  const Vec3 q = perspToPlane((px << m.xs) - s.centreX, (py << m.ys) - s.centreY);
  const Fixed (&mx)[3][3] = s.matrix;
  const Vec3 step{mx[0][0] << m.xs, mx[0][1] << m.xs, mx[0][2] << m.xs};
  if (r.antiAlias == 0) {
    directSpan(m, q, step, n);
  } else {
    Raster& screen = surfaceRaster();
    {
      PointerExclusion off(screen, x1, y, n, 1);
      readPixels(screen, x1, y, n, spanPixels);
    }
    sampledSpan(m, q, step, spanPixels, n);
  }
  writeSpan(x1, y, n);
}
