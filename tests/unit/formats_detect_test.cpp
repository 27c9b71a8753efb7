/*
 * Checks that the adapter probes tell display hardware apart by what its ports, memory and BIOS
 * calls answer. The fixture owns an emulated machine, and install() swaps that machine's video
 * parts for the answers of one FakeAdapter, so each fixture test installs first and probes
 * afterwards. The result is a set of flag bits and a VESA answer; further tests check that probing
 * restores registers, memory and the equipment word, and that detectDisplay() stores its findings
 * in the shared runState and videoChoice. The last test uses no fake and probes the emulated VGA
 * itself.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "machine/machine.h"
#include "platform/bios.h"
#include "platform/machine_link.h"
#include "shell/adapter_detect.h"
#include "shell/run_state.h"
#include "display/screen_formats.h"

namespace {

// Display code 7 or 8 brings the whole set, the colour bit included, even when no controller port
// or EGA BIOS answers.
constexpr uint16_t kVgaFlags = AD_VGA | AD_VGA_BY_DCC | AD_MCGA | AD_EGA | AD_COLOUR_CRT;

machine::MachineConfig withVideo(const char* video) {
  machine::MachineConfig c;
  c.video = video;
  return c;
}

// A 6845-style controller: an index port and a data port over 32 registers.
struct FakeCrtc : machine::PortDevice {
  uint8_t index = 0;
  std::array<uint8_t, 32> regs{};
  // The odd port (3D5h or 3B5h) is data, the even one the index. The mask keeps the access inside
  // the 32 registers: index 2Eh reaches register 0Eh.
  uint8_t in(uint16_t port) override { return port & 1 ? regs[index & 31] : index; }
  void out(uint16_t port, uint8_t value) override {
    if (port & 1) {
      regs[index & 31] = value;
    } else {
      index = value;
    }
  }
};

// What a fake adapter's BIOS answers; 0 / false for calls it does not know.
struct FakeAdapter {
  bool colourCrtc = false;
  bool monoCrtc = false;
  bool herculesMemory = false;
  bool egaBios = false;
  uint8_t displayCombination = 0;  // 0: function 1Ah unknown
  bool vesa = false;
  // The Tandy byte and the ROM version count only when this is FFh; the default FCh keeps both out
  // of the other cases.
  uint8_t model = 0xFC;
  uint8_t tandyByte = 0;
  bool romVersion = false;
  // The expected result, not an answer: install() ignores it and only the table test compares it,
  // so the other tests pass 0.
  uint16_t flags;
};

class FormatsDetect : public ::testing::Test {
 protected:
  FormatsDetect() : m_(withVideo("vga")) { platformAttach(&m_); }

  // Replaces the video hardware of the machine with the fake's answers.
  void install(const FakeAdapter& fake) {
    // A null device is attached where the fake has no controller, so that neither the machine's
    // own VGA nor the previous case's fake answers there. The table test installs many fakes on
    // one machine and depends on this.
    m_.attachPorts(0x3D4, 2, fake.colourCrtc ? &colour_ : nullptr);
    m_.attachPorts(0x3B4, 2, fake.monoCrtc ? &mono_ : nullptr);
    if (fake.herculesMemory) {
      // Addresses are given in 4-KB pages: B0000h is page B0h, and 16 pages are the 64 KB of
      // hercules_. Without Hercules memory the 8 pages B0000h to B7FFFh are unmapped, so nothing
      // written there can be read back.
      m_.memory().mapHost(0xB0000 >> 12, 16, hercules_.data());
    } else {
      m_.memory().unmap(0xB0000 >> 12, 8);
    }
    // The fake is captured by value because the handler runs after install() has returned, when a
    // temporary argument is gone. A call that matches no branch leaves the registers untouched, as
    // a BIOS without that function would.
    m_.setVector(0x10, m_.registerNative([this, fake](machine::Regs& r) {
      if (r.ah() == 0x12 && r.bl() == 0x10 && fake.egaBios) {
        r.bx = 0x0003;  // colour, 256 KB
      } else if (r.ax == 0x1A00 && fake.displayCombination) {
        // Recorded at the moment of the call, since the probe changes the equipment word only for
        // its duration.
        equipmentDuringCall_ = peekWord(0x40, 0x10);
        r.setAl(0x1A);
        r.bx = fake.displayCombination;
      } else if (r.ax == 0x4F00 && fake.vesa) {
        vesaBuffer_ = FarPtr{r.es, r.di};
        r.ax = 0x004F;
      }
    }));
    m_.setVector(0x15, m_.registerNative([fake](machine::Regs& r) {
      // Returning early leaves the carry flag and BX as the caller set them, which stands for a
      // BIOS that does not know the call.
      if (r.ah() != 0x06 || !fake.romVersion) return;
      r.setCarry(false);
      r.bx = 0x0102;
    }));
    m_.memory().write8(0xFFFFE, fake.model);
    m_.memory().write8(0xFC000, fake.tandyByte);
  }

  machine::Machine m_;
  FakeCrtc colour_;
  FakeCrtc mono_;
  std::vector<uint8_t> hercules_ = std::vector<uint8_t>(65536, 0);
  uint16_t equipmentDuringCall_ = 0;
  FarPtr vesaBuffer_;
};

TEST_F(FormatsDetect, EachAdapterByItsProbes) {
  const struct {
    const char* name;
    FakeAdapter fake;
  } cases[] = {
      {"nothing answers", {.flags = 0}},
      {"CGA", {.colourCrtc = true, .flags = AD_COLOUR_CRT}},
      {"monochrome adapter without Hercules memory", {.monoCrtc = true, .flags = 0}},
      {"Hercules", {.monoCrtc = true, .herculesMemory = true, .flags = AD_HERCULES}},
      {"EGA", {.colourCrtc = true, .egaBios = true, .flags = AD_EGA | AD_COLOUR_CRT}},
      {"MCGA 0Bh", {.colourCrtc = true, .displayCombination = 0x0B, .flags = AD_MCGA | AD_COLOUR_CRT}},
      {"MCGA 0Ch", {.colourCrtc = true, .displayCombination = 0x0C, .flags = AD_MCGA | AD_COLOUR_CRT}},
      {"VGA colour", {.colourCrtc = true, .egaBios = true, .displayCombination = 8, .flags = kVgaFlags}},
      {"VGA mono by its code alone", {.displayCombination = 7, .flags = kVgaFlags}},
      {"another display code", {.colourCrtc = true, .displayCombination = 4, .flags = AD_COLOUR_CRT}},
      {"Tandy", {.colourCrtc = true, .model = 0xFF, .tandyByte = 0x21, .flags = AD_TANDY | AD_COLOUR_CRT}},
      {"Tandy byte on another model", {.colourCrtc = true, .model = 0xFE, .tandyByte = 0x21, .flags = AD_COLOUR_CRT}},
      {"Amstrad", {.colourCrtc = true, .model = 0xFF, .romVersion = true, .flags = AD_AMSTRAD | AD_COLOUR_CRT}},
      {"ROM version on another model", {.colourCrtc = true, .model = 0xFC, .romVersion = true, .flags = AD_COLOUR_CRT}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    install(c.fake);
    const DisplayHardware hw = detectAdapters();
    EXPECT_EQ(c.fake.flags, hw.adapterFlags);
    EXPECT_FALSE(hw.vesaPresent);
  }
}

// The second fake would still answer the VESA call, but without a display code it is only an EGA,
// so the probe must not report VESA.
TEST_F(FormatsDetect, VesaIsProbedOnlyWithVga) {
  install({.colourCrtc = true, .egaBios = true, .displayCombination = 8, .vesa = true, .flags = 0});
  EXPECT_TRUE(detectAdapters().vesaPresent);
  EXPECT_NE(0, vesaBuffer_.seg);  // the answer needs a 256-byte buffer

  install({.colourCrtc = true, .egaBios = true, .vesa = true, .flags = 0});
  EXPECT_FALSE(detectAdapters().vesaPresent);
}

TEST_F(FormatsDetect, DisplayCombinationIsAskedAsAColourMachine) {
  biosSetEquipmentWord(0x0031);  // monochrome display, one more bit set
  install({.displayCombination = 7, .flags = 0});
  detectAdapters();
  // Bits 4 and 5 hold the display type. 31h has both set (monochrome); the probe makes them 10b
  // (colour) and keeps bit 0, giving 21h, then puts 31h back.
  EXPECT_EQ(0x0021, equipmentDuringCall_);
  EXPECT_EQ(0x0031, biosEquipmentWord());
}

TEST_F(FormatsDetect, ProbesPutBackWhatTheyChange) {
  install({.colourCrtc = true, .monoCrtc = true, .herculesMemory = true, .flags = 0});
  colour_.regs[0x0E] = 0x12;
  colour_.regs[0x0F] = 0xFF;  // the probe value wraps to 0
  mono_.regs[0x0F] = 0x34;
  // Marks 32 words, 256 bytes apart, from B000:4000 to B000:5F00. Each value differs (1234h to
  // 1253h), so a word restored to the wrong place shows as well as one not restored. The marks
  // must follow install(), which maps the memory.
  for (int i = 0; i < 32; ++i) pokeWord(0xB000, uint16_t(0x4000 + 256 * i), uint16_t(0x1234 + i));
  EXPECT_EQ(AD_HERCULES | AD_COLOUR_CRT, detectAdapters().adapterFlags);
  EXPECT_EQ(0x12, colour_.regs[0x0E]);
  EXPECT_EQ(0xFF, colour_.regs[0x0F]);
  EXPECT_EQ(0x34, mono_.regs[0x0F]);
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(0x1234 + i, peekWord(0xB000, uint16_t(0x4000 + 256 * i))) << i;
  }
}

TEST_F(FormatsDetect, DetectDisplayKeepsTheResult) {
  // runState and videoChoice are globals that outlive a test, so both are cleared before the
  // result is stored in them.
  runStateReset();
  videoChoice = VideoChoice{};
  install({.colourCrtc = true, .egaBios = true, .displayCombination = 8, .vesa = true, .flags = 0});
  detectDisplay(runState);
  EXPECT_EQ(kVgaFlags, runState.adapterFlags);
  EXPECT_TRUE(videoChoice.vesaPresent);
  EXPECT_TRUE(vesaInUse());
  EXPECT_TRUE(extraVgaReady());
  videoChoice.vgaCard = 3;  // a card's own driver instead of VESA
  EXPECT_FALSE(vesaInUse());
  EXPECT_TRUE(extraVgaReady());
}

// The emulated VGA as it is: its own BIOS and ports answer the probes.
TEST(FormatsDetectMachine, EmulatedVgaIsAVga) {
  for (const char* video : {"vga", "vga-vesa"}) {
    SCOPED_TRACE(video);
    machine::Machine m(withVideo(video));
    platformAttach(&m);
    // Read before the probes, so the comparison below shows that they restore the word on the real
    // emulated BIOS too.
    const uint16_t equipment = biosEquipmentWord();
    const DisplayHardware hw = detectAdapters();
    EXPECT_EQ(kVgaFlags, hw.adapterFlags);
    EXPECT_EQ(equipment, biosEquipmentWord());
    if (std::string(video) == "vga") {
      EXPECT_FALSE(hw.vesaPresent);
    }
  }
}

}  // namespace
