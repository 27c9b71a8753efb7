// The VGA DAC through its ports, the EGA and Tandy palette registers through the video
// BIOS; while colours cycle, each reloaded through its ports after a vertical retrace.
#include "display/palette_kinds.h"

#include "display/palette_cga.h"
#include "display/screen_geometry.h"
#include "platform/machine_link.h"
#include "platform/video_bios.h"

namespace {

constexpr uint16_t kPortAttribute = 0x3C0;
constexpr uint16_t kPortDacWriteIndex = 0x3C8;
constexpr uint16_t kPortDacData = 0x3C9;
constexpr uint16_t kPortInputStatus = 0x3DA;
constexpr uint16_t kPortTandyGateIndex = 0x3DA;
constexpr uint16_t kPortTandyGateData = 0x3DE;
constexpr uint8_t kTandyGatePalette = 0x10;
constexpr uint8_t kStatusVerticalRetrace = 0x08;
constexpr uint8_t kPaletteAddressSource = 0x20;  // the display takes the palette again
constexpr int kOverscanIndex = 255;
constexpr uint32_t kSixBitComponents = 0x3F3F3F;

void waitForRetrace() {
  while (!(portIn(kPortInputStatus) & kStatusVerticalRetrace)) {
  }
}

// The DAC takes the top 6 bits of each component.
void dacWrite(PaletteEntry rgb) {
  portOut(kPortDacData, redOf(rgb) >> 2);
  portOut(kPortDacData, greenOf(rgb) >> 2);
  portOut(kPortDacData, blueOf(rgb) >> 2);
}

void dacSetEntry(int index, PaletteEntry rgb) {
  const bool wasEnabled = interruptsDisable();
  portOut(kPortDacWriteIndex, uint8_t(index));
  dacWrite(rgb);
  interruptsRestore(wasEnabled);
}

// The MCGA's 2-colour mode shows colour 1 through DAC entry 63, or 15 on an MCGA.
void dacTwoColourSetEntry(int index, PaletteEntry rgb) {
  dacSetEntry(index == 1 ? paletteState.dacOfColour1 : index, rgb);
}

void dacLoadBlock(const PaletteEntry* entries, int count) {
  waitForRetrace();
  portOut(kPortDacWriteIndex, 0);
  for (int i = 0; i < count; ++i) dacWrite(entries[i]);
}

// The whole entry shifted right by 2: the low 6 bits of each byte are the DAC's values.
uint32_t dacForm(PaletteEntry rgb) { return (rgb >> 2) & kSixBitComponents; }

void dacReload(const uint32_t* forms, int lowest, int highest) {
  waitForRetrace();
  portOut(kPortDacWriteIndex, uint8_t(lowest));
  for (int i = lowest; i <= highest; ++i) {
    portOut(kPortDacData, redOf(forms[i]));
    portOut(kPortDacData, greenOf(forms[i]));
    portOut(kPortDacData, blueOf(forms[i]));
  }
}

void egaSetValue(int index, uint8_t value) {
  if (index == kOverscanIndex) {
    videoSetOverscan(value);
  } else {
    videoSetPaletteRegister(uint8_t(index), value);
  }
}

void ega64SetEntry(int index, PaletteEntry rgb) { egaSetValue(index, egaValue(rgb)); }
void ega16SetEntry(int index, PaletteEntry rgb) { egaSetValue(index, standardEgaValue(rgb)); }
uint32_t ega64Form(PaletteEntry rgb) { return egaValue(rgb); }
uint32_t ega16Form(PaletteEntry rgb) { return standardEgaValue(rgb); }

// All 16 palette registers in one vertical retrace: the status read of the wait sends the
// attribute controller to its index, the display is cut off from the registers while they
// are written and handed them back after the last. A retrace for each register would take
// 16 frames, longer than a tick.
void egaReload(const uint32_t* forms, int, int) {
  waitForRetrace();
  for (int i = 0; i < STANDARD_COLOUR_COUNT; ++i) {
    portOut(kPortAttribute, uint8_t(i));
    portOut(kPortAttribute, uint8_t(forms[i]));
  }
  portOut(kPortAttribute, kPaletteAddressSource);
}

// The Tandy has no attribute controller: its palette registers sit in the video gate
// array, index 10h onwards; index 0 afterwards gives the display its palette back.
void tandyReload(const uint32_t* forms, int, int) {
  waitForRetrace();
  for (int i = 0; i < STANDARD_COLOUR_COUNT; ++i) {
    portOut(kPortTandyGateIndex, uint8_t(kTandyGatePalette + i));
    portOut(kPortTandyGateData, uint8_t(forms[i]));
  }
  portOut(kPortTandyGateIndex, 0);
}

void loadNothing(int, PaletteEntry) {}

constexpr PaletteKindOps kDac{dacSetEntry, dacLoadBlock, dacForm, dacReload};
constexpr PaletteKindOps kDacTwoColour{dacTwoColourSetEntry, nullptr, dacForm, dacReload};
constexpr PaletteKindOps kEga64{ega64SetEntry, nullptr, ega64Form, egaReload};
constexpr PaletteKindOps kEga16{ega16SetEntry, nullptr, ega16Form, egaReload};
constexpr PaletteKindOps kTandy{ega16SetEntry, nullptr, ega16Form, tandyReload};
// The CGA's palette selection does not cycle (no format with it has the cycling flag).
constexpr PaletteKindOps kCga{cgaPaletteSetEntry, nullptr, nullptr, nullptr};
constexpr PaletteKindOps kNoHardware{loadNothing, nullptr, nullptr, nullptr};

}  // namespace

const PaletteKindOps& paletteKindOps(int kind, int format) {
  switch (kind) {
    case PALETTE_VGA: return format == FMT_MCGA_2 ? kDacTwoColour : kDac;
    case PALETTE_EGA_64: return kEga64;
    case PALETTE_EGA_16: return format == FMT_TANDY || format == FMT_PACKED_16 ? kTandy : kEga16;
    case PALETTE_CGA: return kCga;
    default: return kNoHardware;
  }
}
