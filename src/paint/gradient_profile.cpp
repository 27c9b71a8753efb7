#include "paint/gradient_profile.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>

#include "paint/fill_type.h"
#include "paint/gradient.h"
#include "paint/square_units.h"

GradientShape gradientShape;

namespace {

constexpr int kBins = 256;
constexpr int kTop = 32767;
constexpr int kHalf = 16383;
constexpr int kLength = 1000;     // of the direction
constexpr int kBinWidth = 4000;   // offsets across the direction, in 1/1000 pixel
constexpr int32_t kTurn = 1 << 24;

struct KindTraits {
  int kind;
  bool radial;      // from the highlight point, else along the direction
  bool everyPixel;  // measured at every pixel (following the outline), else at span ends
  bool bent;        // crowded toward the outline
};

constexpr KindTraits kKinds[] = {
    {FILL_STRAIGHT, false, false, false}, {FILL_SHAPED, false, true, true},
    {FILL_CIRCULAR, true, false, false},  {FILL_CONTOURS, true, true, false},
    {FILL_HIGHLIGHT, true, true, true},
};

const KindTraits* traitsOf(int kind) {
  for (const KindTraits& k : kKinds) {
    if (k.kind == kind) return &k;
  }
  return nullptr;
}

struct Profile {
  std::unique_ptr<int16_t[]> a;
  std::unique_ptr<int16_t[]> b;
  const KindTraits* traits = nullptr;
};
Profile profile;

int16_t unmeasuredA() { return int16_t(profile.traits->radial ? 0 : -kTop); }

int floorDiv(int32_t a, int32_t b) { return int(a >= 0 ? a / b : -((-a + b - 1) / b)); }

// The 24-bit angle of (x, y): in the first octant the smaller magnitude against the larger
// as a fraction of an eighth of a turn, the other octants by reflection.
int32_t angleOf(int32_t x, int32_t y) {
  const int32_t ax = std::abs(x), ay = std::abs(y);
  if (ax == 0 && ay == 0) return 0;
  int32_t a = int32_t((int64_t(std::min(ax, ay)) << 21) / std::max(ax, ay));
  if (ay > ax) a = kTurn / 4 - a;
  if (x < 0) a = kTurn / 2 - a;
  if (y < 0) a = kTurn - a;
  return a & (kTurn - 1);
}

// Sixteen times the distance of (x, y), kept within the tables' range.
int distance16(int32_t x, int32_t y) {
  const uint64_t d2 = uint64_t(int64_t(x) * x + int64_t(y) * y) * 256;
  return int(std::min<uint32_t>(integerSqrt(d2), kTop));
}

// Offsets across the direction and the projection on it, relative to the figure's centre.
struct Linear {
  int32_t across;  // in 1/1000 pixel
  int projection;  // in pixels
};

Linear linearOf(int x, int y) {
  const GradientShape& g = gradientShape;
  const int32_t px = x - fillFrame.centreX, py = y - fillFrame.centreY;
  return Linear{py * g.dx - px * g.dy, int((py * g.dy + px * g.dx) / kLength)};
}

uint8_t binOf(int k) { return uint8_t(k + 128); }

void measureLinear(int x, int y) {
  const Linear l = linearOf(x, y);
  const int bin = binOf(floorDiv(l.across, kBinWidth));
  if (l.projection > 0) profile.a[bin] = int16_t(std::max<int>(profile.a[bin], l.projection));
  if (l.projection < 0) profile.b[bin] = int16_t(std::min<int>(profile.b[bin], l.projection));
}

// The bins from the angle of one outer corner of the pixel to the other's reach at least d.
void widenAngles(int32_t x, int32_t y, int d) {
  const int32_t middle = angleOf(2 * x, 2 * y);
  int32_t low = 0, high = 0;
  for (const int sx : {-1, 1}) {
    for (const int sy : {-1, 1}) {
      const int32_t turn = ((angleOf(2 * x + sx, 2 * y + sy) - middle + kTurn / 2) & (kTurn - 1)) - kTurn / 2;
      low = std::min(low, turn);
      high = std::max(high, turn);
    }
  }
  const int first = ((middle + low) & (kTurn - 1)) >> 16;
  const int count = ((((middle + high) & (kTurn - 1)) >> 16) - first) & (kBins - 1);
  for (int i = 0; i <= count; ++i) {
    int16_t& a = profile.a[(first + i) & (kBins - 1)];
    a = int16_t(std::max<int>(a, d));
  }
}

void measureRadial(int x, int y) {
  const int32_t px = x - gradientShape.highlight.x, py = y - gradientShape.highlight.y;
  const int d = distance16(px, py);
  if (d < profile.a[angleOf(px, py) >> 16]) return;
  widenAngles(px, py, d);
}

void measurePixel(int x, int y) {
  if (profile.traits->radial) {
    measureRadial(x, y);
  } else {
    measureLinear(x, y);
  }
}

// Unmeasured entries by linear interpolation between the measured ones around them; those
// before the first or after the last measured one take its value (on a circle of bins the
// ends meet). No measured entry at all gives 0.
void fillGaps(int16_t* t, int16_t unmeasured, bool circular) {
  int first = -1, last = -1;
  for (int i = 0; i < kBins; ++i) {
    if (t[i] == unmeasured) continue;
    if (first < 0) first = i;
    last = i;
  }
  if (first < 0) {
    std::fill(t, t + kBins, int16_t(0));
    return;
  }
  const auto span = [&](int from, int to) {  // from, to measured; to may pass the end
    for (int i = from + 1; i < to; ++i) {
      t[i & (kBins - 1)] = int16_t(t[from] + (t[to & (kBins - 1)] - t[from]) * (i - from) / (to - from));
    }
  };
  for (int i = first, next = first + 1; next <= last; ++next) {
    if (t[next] == unmeasured) continue;
    span(i, next);
    i = next;
  }
  if (circular) {
    span(last, first + kBins);
    return;
  }
  std::fill(t, t + first, t[first]);
  std::fill(t + last + 1, t + kBins, t[last]);
}

// The plain kinds: every bin as far as the figure reaches at all.
void flatten() {
  int16_t* a = profile.a.get();
  int16_t* b = profile.b.get();
  std::fill(a, a + kBins, *std::max_element(a, a + kBins));
  std::fill(b, b + kBins, *std::min_element(b, b + kBins));
}

// The highlight: radii pulled toward the largest, most at the smallest radius's angle and
// less the further round.
void pullRadii() {
  int16_t* a = profile.a.get();
  const int m = *std::max_element(a, a + kBins);
  if (m <= 0) return;
  const int o = int(std::min_element(a, a + kBins) - a);
  for (int l = -127; l <= 127; ++l) {
    int16_t& r = a[(o + l) & (kBins - 1)];
    r = int16_t(r + r * (m - r) / m * (128 - std::abs(l)) / 128);
  }
}

int interpolated(const int16_t* t, int bin, int32_t w, int32_t whole) {
  return int((int64_t(t[(bin + 1) & (kBins - 1)]) * w + int64_t(t[bin]) * (whole - w)) / whole);
}

int linearPosition(int x, int y, bool bent) {
  const Linear l = linearOf(x, y);
  // Each bin holds the reach at its middle: interpolate between the two bins around.
  const int32_t u = l.across - kBinWidth / 2;
  const int k = floorDiv(u, kBinWidth);
  const int bin = binOf(k);
  const int32_t w = u - int32_t(k) * kBinWidth;
  if (l.projection >= 0) {
    const int a = interpolated(profile.a.get(), bin, w, kBinWidth);
    return a == 0 ? kHalf : kHalf + profileRatio(l.projection, a, bent) / 2;
  }
  const int b = interpolated(profile.b.get(), bin, w, kBinWidth);
  return b == 0 ? kHalf : kHalf - profileRatio(-l.projection, -b, bent) / 2;
}

int radialPosition(int x, int y, bool bent) {
  const int32_t px = x - gradientShape.highlight.x, py = y - gradientShape.highlight.y;
  const int32_t angle = angleOf(px, py);
  const int reach = interpolated(profile.a.get(), angle >> 16, angle & 0xFFFF, 0x10000);
  return reach == 0 ? 0 : profileRatio(distance16(px, py), reach, bent);
}

}  // namespace

bool shapedKind(int kind) { return traitsOf(kind) != nullptr; }

void setGradientDirection(int x, int y) {
  const int length = int(integerSqrt(uint64_t(int64_t(x) * x + int64_t(y) * y)));
  if (length == 0) return;
  gradientShape.dx = int16_t(x * kLength / length);
  gradientShape.dy = int16_t(y * kLength / length);
}

int profileRatio(int a, int b, bool bent) {
  if (a >= b) return kTop;
  if (a <= 0) return 0;
  if (bent) {
    if (b > kHalf) {
      a /= 2;
      b /= 2;
    }
    a = int(int64_t(a) * (a + b) / (2 * b));
  }
  return int(int64_t(a) * kTop / b);
}

bool profileBegin() {
  profileEnd();
  profile.traits = traitsOf(fillKind());
  if (!profile.traits) return false;
  profile.a.reset(new (std::nothrow) int16_t[kBins]);
  profile.b.reset(new (std::nothrow) int16_t[kBins]);
  if (!profile.a || !profile.b) {
    profileEnd();
    return false;
  }
  std::fill(profile.a.get(), profile.a.get() + kBins, unmeasuredA());
  std::fill(profile.b.get(), profile.b.get() + kBins, int16_t(kTop));
  return true;
}

void profileMeasure(int x1, int x2, int y) {
  if (!profile.a) return;
  if (!profile.traits->everyPixel) {
    measurePixel(x1, y);
    if (x2 != x1) measurePixel(x2, y);
    return;
  }
  for (int x = x1; x <= x2; ++x) measurePixel(x, y);
}

void profileComplete() {
  if (!profile.a) return;
  const KindTraits& k = *profile.traits;
  fillGaps(profile.a.get(), unmeasuredA(), k.radial);
  fillGaps(profile.b.get(), int16_t(kTop), false);
  if (!k.everyPixel) flatten();
  if (k.kind == FILL_HIGHLIGHT) pullRadii();
  if (!k.radial) return;
  int16_t* a = profile.a.get();
  std::replace(a, a + kBins, int16_t(0), int16_t(1));  // no angle without a reach
}

void profileEnd() {
  profile.a.reset();
  profile.b.reset();
  profile.traits = nullptr;
}

const int16_t* profileTable(bool b) { return b ? profile.b.get() : profile.a.get(); }

int profilePosition(int x, int y) {
  const KindTraits& k = *profile.traits;
  return k.radial ? radialPosition(x, y, k.bent) : linearPosition(x, y, k.bent);
}

bool shapedColours(int from, int y, int n, uint8_t* out) {
  if (!profile.a) return false;
  const FillFrame& f = fillFrame;
  const int32_t scale = 2 * (f.end - f.start + (f.dither ? 0 : 1));
  for (int i = 0; i < n; ++i) {
    const int x = from + i;
    int p = profilePosition(x, y);
    if (f.backwards) p = kTop - p;
    out[i] = uint8_t(ditherColour(f.start * 65536 + scale * p, x, y));
  }
  return true;
}
