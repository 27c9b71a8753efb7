// The 6845 cards in graphics (CGA, Tandy, Amstrad, Hercules), as their CRT controller
// and own registers say: a character row is characters x 2 bytes of every scan line,
// and its scan lines lie in interleaved banks 8 KB apart. Pixels are 2 bits in the CGA's
// 320-dot mode, 1 bit in its 640-dot mode and on the Hercules, 4 bits in the Tandy's
// 16-colour modes; the Amstrad's 640-dot mode takes a bit of each of its four planes.
#include "machine/video/pixel_rows.h"
#include "machine/video/scan_layout.h"

namespace machine::vga {

namespace {
constexpr uint32_t kHerculesPage = 0x8000;
constexpr uint8_t kMonoVideo = 0x2A;  // the monochrome monitor's video signal alone
constexpr uint8_t kColourBits = 0x0F;
// The three foreground colours of the 4-colour mode: palette 0, palette 1, and the one
// the colour burst's absence selects.
constexpr std::array<std::array<uint8_t, 3>, 3> kCgaPalettes = {{{2, 4, 6}, {3, 5, 7}, {3, 4, 7}}};

bool herculesCard(const Registers& r) { return r.crt.card == crt::Card::hercules; }
bool sixteenColours(const Registers& r) {
  return r.crt.card == crt::Card::tandy && (r.crt.gate[crt::kGateModeControl2] & crt::kGateSixteenColours);
}

PixelRows crtRows(const ScanSource& s) {
  const Registers& r = s.regs;
  PixelRows p;
  p.bitsPerPixel = sixteenColours(r) ? 4 : (herculesCard(r) || (r.crt.mode & crt::kModeHighRes)) ? 1 : 2;
  p.planar = planarAddressing(r);
  p.linesPerRow = (r.crtc[crtc::kMaxScanLine] & crtc::kMaxScanLineMask) + 1;
  p.rowBytes = uint32_t(r.crtc[crtc::kHorizontalDisplayEnd]) * 2;
  p.width = int(p.rowBytes) * 8 / (p.planar ? 1 : p.bitsPerPixel);
  p.height = r.crtc[crtc::kVerticalDisplayed6845] * p.linesPerRow;
  p.startByte = uint32_t(r.crtc[crtc::kStartHigh] << 8 | r.crtc[crtc::kStartLow]) * 2;
  if (herculesCard(r) && (r.crt.mode & crt::kModePage1)) p.startByte += kHerculesPage;
  p.span = p.planar ? s.planeBytes : s.memoryBytes;
  return p;
}

std::array<uint32_t, 16> crtColours(const Registers& r, const PixelRows& p) {
  std::array<uint32_t, 16> c{};
  const uint8_t select = r.crt.colourSelect;
  if (herculesCard(r)) {
    c[1] = dacColourRgb({kMonoVideo, kMonoVideo, kMonoVideo});
  } else if (p.bitsPerPixel == 4) {
    for (uint8_t v = 0; v < 16; ++v) c[v] = irgbColour(r.crt.gate[crt::kGatePalette + v] & kColourBits);
  } else if (p.bitsPerPixel == 2) {
    const int which = r.crt.mode & crt::kModeNoColour ? 2 : select & crt::kSelectPalette1 ? 1 : 0;
    const uint8_t intense = select & crt::kSelectIntense ? 0x08 : 0;
    c[0] = irgbColour(select & crt::kSelectColour);
    for (int i = 0; i < 3; ++i) c[size_t(i + 1)] = irgbColour(uint8_t(kCgaPalettes[size_t(which)][size_t(i)] | intense));
  } else {
    // The 640-dot mode shows set bits in the colour select's colour; on the Amstrad that
    // colour is the mask of the planes shown.
    for (uint8_t v = 0; v < 16; ++v) {
      const uint8_t bits = p.planar ? v : v ? kColourBits : 0;
      c[v] = irgbColour(bits & select & kColourBits);
    }
  }
  return c;
}

void scanCrt(const ScanSource& s, Frame& frame) {
  const PixelRows p = crtRows(s);
  if (!(s.regs.crt.mode & crt::kModeVideoOn)) {
    blankFrame(frame, p.width, p.height);
    return;
  }
  scanPixelRows(s, p, crtColours(s.regs, p), frame);
}
}  // namespace

const ScanFamily kCrtFamily{"6845 graphics", false, scanCrt};

}  // namespace machine::vga
