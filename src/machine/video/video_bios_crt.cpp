// The video BIOS's side of the 6845 cards' own registers: what a mode set writes into
// them, function 0Bh (background and palette of the CGA modes, on every card as its BIOS
// has it) and the Tandy's palette registers under function 10h.
#include "machine/machine.h"
#include "machine/video/video.h"
#include "machine/video/video_bda.h"
#include "machine/video/video_bios.h"

namespace machine {

namespace {
constexpr uint8_t kSelectKept = 0xE0;   // background call: the palette bits stay
constexpr uint8_t kSelectTaken = 0x1F;  // background colour and intensity
constexpr uint8_t kFourColourMode = 0x04;
constexpr uint8_t kFourColourMonoMode = 0x05;
constexpr uint8_t kColourMask = 0x0F;
constexpr int kPaletteTableBytes = 17;  // 16 palette registers and the border
}  // namespace

void VideoBios::programCrt(const vga::CrtModeRegisters& crt) {
  using namespace vga;
  const Adapter adapter = video_.adapter();
  if (!hasMc6845(adapter)) return;
  if (adapter == Adapter::hercules) {
    out(crt::kModeMono, crt.mode);
    return;
  }
  out(crt::kModeColour, crt.mode);
  out(crt::kColourSelect, crt.colourSelect);
  if (adapter != Adapter::tandy) return;
  gateWrite(crt::kGateModeControl2, crt.sixteenColours ? crt::kGateSixteenColours : 0);
  for (uint8_t i = 0; i < 16; ++i) gateWrite(uint8_t(crt::kGatePalette + i), i);
}

void VideoBios::gateWrite(uint8_t index, uint8_t value) {
  out(vga::crt::kGateIndex, index);
  out(vga::crt::kGateData, value);
}

// BH 0: background colour (BL bits 0-3) and intensity of the palette (bit 4); BH 1: the
// palette (BL bit 0). The record in the data area is the CGA's colour select register.
void VideoBios::colourSelect(Regs& r) {
  const vga::Adapter adapter = video_.adapter();
  if (adapter == vga::Adapter::hercules || r.bh() > 1) return;
  const bool background = r.bh() == 0;
  const uint8_t old = bda8(videoBda::kColourSelect);
  const uint8_t select = background ? uint8_t((old & kSelectKept) | (r.bl() & kSelectTaken))
                                    : uint8_t((old & ~vga::crt::kSelectPalette1) |
                                              (r.bl() & 1 ? vga::crt::kSelectPalette1 : 0));
  setBda8(videoBda::kColourSelect, select);
  if (vga::hasMc6845(adapter)) {
    out(vga::crt::kColourSelect, select);
    return;
  }
  attributeColourSelect(select, background);
}

// The EGA and VGA keep the CGA's colours in their palette registers: the background in
// register 0 and the border, the three foreground colours of the 4-colour modes in
// registers 1-3 (the palette's low bit, intensity in bit 4).
void VideoBios::attributeColourSelect(uint8_t select, bool background) {
  if (background) {
    const auto colour = uint8_t(((select << 1) & 0x10) | (select & 0x07));
    writeAttributeRegister(vga::ac::kOverscan, colour);
    if (textModeActive()) return;
    writeAttributeRegister(0, colour);
  }
  const uint8_t mode = bda8(videoBda::kMode);
  if (mode != kFourColourMode && mode != kFourColourMonoMode) return;
  const auto first = uint8_t((select & vga::crt::kSelectIntense) | 0x02 | (select & vga::crt::kSelectPalette1 ? 1 : 0));
  for (uint8_t i = 1; i <= 3; ++i) writeAttributeRegister(i, uint8_t(first + 2 * (i - 1)));
}

// AL 00h: palette register BL = BH; 01h: the border; 02h: all 16 and the border from
// ES:DX. The Tandy's registers hold 4-bit colours, so only the low bits of a value count.
void VideoBios::tandyPalette(Regs& r) {
  using namespace vga;
  const uint32_t table = (uint32_t(r.es) << 4) + r.dx;
  switch (r.al()) {
    case 0x00:
      if (r.bl() < 16) gateWrite(uint8_t(crt::kGatePalette + r.bl()), r.bh() & kColourMask);
      break;
    case 0x01: gateWrite(crt::kGateBorder, r.bh() & kColourMask); break;
    case 0x02:
      for (int i = 0; i < kPaletteTableBytes; ++i) {
        const auto index = uint8_t(i < 16 ? crt::kGatePalette + i : crt::kGateBorder);
        gateWrite(index, m_.memory().read8(table + uint32_t(i)) & kColourMask);
      }
      break;
    default: break;
  }
}

}  // namespace machine
