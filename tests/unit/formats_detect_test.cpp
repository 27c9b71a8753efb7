#include <gtest/gtest.h>

#include <string>

#include "machine/machine.h"
#include "platform/bios.h"
#include "platform/machine_link.h"
#include "shell/adapter_detect.h"
#include "shell/run_state.h"
#include "shell/screen_formats.h"

namespace {

machine::MachineConfig withVideo(const char* video) {
  machine::MachineConfig c;
  c.video = video;
  return c;
}

constexpr uint16_t kVgaFlags = AD_VGA | AD_VGA_BY_DCC | AD_MCGA | AD_EGA | AD_COLOUR_CRT;

TEST(FormatsDetect, EachEmulatedAdapterIsRecognised) {
  const struct {
    const char* video;
    uint16_t flags;
    bool vesa;
  } cases[] = {
      {"vga-vesa", kVgaFlags, true},
      {"vga", kVgaFlags, false},
      {"ega", AD_EGA | AD_COLOUR_CRT, false},
      {"cga", AD_COLOUR_CRT, false},
      {"mcga", AD_MCGA | AD_COLOUR_CRT, false},
      {"hercules", AD_HERCULES, false},
      {"tandy", AD_TANDY | AD_COLOUR_CRT, false},
      {"amstrad", AD_AMSTRAD | AD_COLOUR_CRT, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.video);
    machine::Machine m(withVideo(c.video));
    platformAttach(&m);
    const DisplayHardware hw = detectAdapters();
    EXPECT_EQ(c.flags, hw.adapterFlags);
    EXPECT_EQ(c.vesa, hw.vesaPresent);
  }
}

TEST(FormatsDetect, DetectDisplayKeepsTheResult) {
  machine::Machine m(withVideo("vga-vesa"));
  platformAttach(&m);
  runStateReset();
  videoChoice = VideoChoice{};
  detectDisplay(runState);
  EXPECT_EQ(kVgaFlags, runState.adapterFlags);
  EXPECT_TRUE(videoChoice.vesaPresent);
  EXPECT_TRUE(vesaInUse());
  videoChoice.vgaCard = 3;
  EXPECT_FALSE(vesaInUse());
  EXPECT_TRUE(extraVgaReady());
}

TEST(FormatsDetect, ProbesLeaveTheMachineAsTheyFoundIt) {
  machine::Machine m(withVideo("hercules"));
  platformAttach(&m);
  const uint16_t equipment = biosEquipmentWord();
  for (int i = 0; i < 32; ++i) pokeWord(0xB000, uint16_t(0x4000 + 256 * i), uint16_t(0x1234 + i));
  portOut(0x3B4, 0x0F);
  const uint8_t cursorLow = portIn(0x3B5);
  detectAdapters();
  EXPECT_EQ(equipment, biosEquipmentWord());
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(0x1234 + i, peekWord(0xB000, uint16_t(0x4000 + 256 * i))) << i;
  }
  portOut(0x3B4, 0x0F);
  EXPECT_EQ(cursorLow, portIn(0x3B5));
}

TEST(FormatsDetect, AVideoBiosThatAnswersNothingMeansNoEgaVgaOrVesa) {
  machine::Machine m(withVideo("vga-vesa"));
  platformAttach(&m);
  m.setVector(0x10, m.registerNative([](machine::Regs&) {}));
  const DisplayHardware hw = detectAdapters();
  EXPECT_EQ(0, hw.adapterFlags & (AD_EGA | AD_MCGA | AD_VGA | AD_VGA_BY_DCC));
  EXPECT_FALSE(hw.vesaPresent);
}

}  // namespace
