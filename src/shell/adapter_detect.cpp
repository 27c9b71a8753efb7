#include "shell/adapter_detect.h"

#include "platform/adapter_bios.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/machine_link.h"
#include "platform/video_bios.h"
#include "shell/run_state.h"
#include "display/screen_formats.h"

VideoChoice videoChoice;

namespace {

constexpr uint16_t kMonoCrtc = 0x3B4;
constexpr uint16_t kColourCrtc = 0x3D4;
constexpr uint8_t kCursorHigh = 0x0E;
constexpr uint8_t kCursorLow = 0x0F;

// A CRT controller register is there when a changed value reads back; it is put back after.
bool crtcRegisterAnswers(uint16_t indexPort, uint8_t reg) {
  const auto dataPort = uint16_t(indexPort + 1);
  portOut(indexPort, reg);
  const uint8_t old = portIn(dataPort);
  const auto probe = uint8_t(old + 1);
  portOut(dataPort, probe);
  const bool answers = portIn(dataPort) == probe;
  portOut(dataPort, old);
  return answers;
}

bool crtcAnswers(uint16_t indexPort) {
  return crtcRegisterAnswers(indexPort, kCursorLow) && crtcRegisterAnswers(indexPort, kCursorHigh);
}

// A Hercules card has video memory at B000:4000 and above, where a plain monochrome
// adapter has none: 32 words, one every 256 bytes, must read back (and are put back).
bool herculesMemoryAnswers() {
  constexpr uint16_t kSeg = 0xB000;
  constexpr int kWords = 32;
  uint16_t saved[kWords];
  bool answers = true;
  for (int i = 0; i < kWords; ++i) {
    const auto off = uint16_t(0x4000 + 256 * i);
    saved[i] = peekWord(kSeg, off);
    const auto probe = uint16_t(~saved[i]);
    pokeWord(kSeg, off, probe);
    answers = answers && peekWord(kSeg, off) == probe;
  }
  for (int i = 0; i < kWords; ++i) pokeWord(kSeg, uint16_t(0x4000 + 256 * i), saved[i]);
  return answers;
}

// The BIOS answers the display combination for the display the equipment word names;
// ask as an 80-column colour machine so an MCGA or VGA shows itself either way.
uint8_t displayCombinationAsColour() {
  const uint16_t equipment = biosEquipmentWord();
  biosSetEquipmentWord(uint16_t((equipment & ~0x30) | 0x20));
  const uint8_t code = videoDisplayCombination();
  biosSetEquipmentWord(equipment);
  return code;
}

uint16_t displayCombinationFlags() {
  const uint8_t code = displayCombinationAsColour();
  if (code == 0x0B || code == 0x0C) return AD_MCGA;
  if (code == 7 || code == 8) return AD_VGA | AD_VGA_BY_DCC | AD_MCGA | AD_EGA | AD_COLOUR_CRT;
  return 0;
}

uint16_t pcJrClassFlags() {
  if (peekByte(0xF000, 0xFFFE) != 0xFF) return 0;
  uint16_t flags = 0;
  if (peekByte(0xF000, 0xC000) == 0x21) flags |= AD_TANDY;
  if (biosRomVersionAnswers()) flags |= AD_AMSTRAD;
  return flags;
}

bool vesaAnswers() {
  const uint16_t seg = dosAlloc(kVesaInfoBytes);
  if (!seg) return false;
  const bool present = vesaControllerInfo(FarPtr{seg, 0}) == kVesaSuccess;
  dosFree(seg);
  return present;
}

}  // namespace

DisplayHardware detectAdapters() {
  DisplayHardware hw;
  if (crtcAnswers(kMonoCrtc) && herculesMemoryAnswers()) hw.adapterFlags |= AD_HERCULES;
  if (crtcAnswers(kColourCrtc)) hw.adapterFlags |= AD_COLOUR_CRT;
  if (videoEgaPresent()) hw.adapterFlags |= AD_EGA;
  hw.adapterFlags |= displayCombinationFlags();
  hw.adapterFlags |= pcJrClassFlags();
  if (hw.adapterFlags & AD_VGA) hw.vesaPresent = vesaAnswers();
  return hw;
}

void detectDisplay(RunState& state) {
  const DisplayHardware hw = detectAdapters();
  state.adapterFlags = hw.adapterFlags;
  videoChoice.vesaPresent = hw.vesaPresent;
}

bool extraVgaReady() { return videoChoice.vgaCard != kCardVesa || videoChoice.vesaPresent; }

bool vesaInUse() { return videoChoice.vgaCard == kCardVesa && videoChoice.vesaPresent; }
