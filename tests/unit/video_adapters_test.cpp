// Each kind of adapter answers the probes as the real card does: the CRT controller at
// 3D4 or 3B4, the EGA information call, the display combination, the Tandy and Amstrad
// marks and the VESA BIOS; and the program's own detection names it from those answers.
#include <gtest/gtest.h>

#include "machine/machine.h"
#include "platform/machine_link.h"
#include "shell/adapter_detect.h"
#include "display/screen_formats.h"
#include "unit/video_test_support.h"

namespace {

using machine::Machine;
using machine::Regs;
using video_test::int10;
using video_test::videoConfig;

// The cursor-location register reads back a changed value.
bool crtcAnswers(Machine& m, uint16_t indexPort) {
  m.portOut(indexPort, 0x0F);
  const uint8_t old = m.portIn(uint16_t(indexPort + 1));
  m.portOut(uint16_t(indexPort + 1), uint8_t(old + 1));
  const bool answers = m.portIn(uint16_t(indexPort + 1)) == uint8_t(old + 1);
  m.portOut(uint16_t(indexPort + 1), old);
  return answers;
}

// What one kind of adapter must answer to each raw probe, and the flags the program must derive
// from those answers.
struct ProbeCase {
  const char* kind;
  bool colourCrtc;
  bool monoCrtc;
  bool egaInfo;          // 12h BL=10h answers
  uint8_t combination;   // 1A00h BL, 0 when unanswered
  bool vesa;
  uint16_t detected;     // the program's adapter flags
};

class VideoAdapterProbes : public ::testing::TestWithParam<ProbeCase> {};

// The raw probes come first and the program's detection second, so a failure shows whether the
// simulated card or the detection is at fault.
TEST_P(VideoAdapterProbes, AnswerAsTheRealCard) {
  const ProbeCase& c = GetParam();
  Machine m(videoConfig(c.kind));
  EXPECT_EQ(crtcAnswers(m, 0x3D4), c.colourCrtc);
  EXPECT_EQ(crtcAnswers(m, 0x3B4), c.monoCrtc);
  const Regs ega = int10(m, 0x1200, 0x0010);
  // The call goes in with BL 10h; when BX comes back unchanged, BL is above 3 and the test counts
  // as unanswered.
  EXPECT_EQ(ega.bl() <= 3 && ega.bh() <= 1, c.egaInfo);
  const Regs dcc = int10(m, 0x1A00);
  EXPECT_EQ(dcc.bl(), c.combination);
  // AL becomes 1A only when the call is supported, so it must agree with a non-zero combination
  // code.
  EXPECT_EQ(dcc.al() == 0x1A, c.combination != 0);
  // The last argument is the segment of the buffer for the VESA information, here 0200:0000; 004F
  // in AX means supported and successful.
  EXPECT_EQ(int10(m, 0x4F00, 0, 0, 0, 0x0200).ax == 0x004F, c.vesa);

  // detectAdapters takes no machine, so this one must be attached before it runs.
  platformAttach(&m);
  const DisplayHardware hw = detectAdapters();
  EXPECT_EQ(hw.adapterFlags, c.detected);
  EXPECT_EQ(hw.vesaPresent, c.vesa);
}

// A VGA is expected to carry the EGA and MCGA flags as well, so testing for one of those alone
// does not single out the older card.
constexpr uint16_t kVgaFlags = AD_COLOUR_CRT | AD_EGA | AD_MCGA | AD_VGA | AD_VGA_BY_DCC;

INSTANTIATE_TEST_SUITE_P(
    Video, VideoAdapterProbes,
    ::testing::Values(ProbeCase{"vga-vesa", true, false, true, 0x08, true, kVgaFlags},
                      ProbeCase{"vga", true, false, true, 0x08, false, kVgaFlags},
                      ProbeCase{"e", true, false, true, 0x08, false, kVgaFlags},
                      ProbeCase{"ega", true, false, true, 0, false, AD_COLOUR_CRT | AD_EGA},
                      ProbeCase{"mcga", true, false, false, 0x0C, false, AD_COLOUR_CRT | AD_MCGA},
                      ProbeCase{"cga", true, false, false, 0, false, AD_COLOUR_CRT},
                      ProbeCase{"hercules", false, true, false, 0, false, AD_HERCULES},
                      ProbeCase{"tandy", true, false, false, 0, false, AD_COLOUR_CRT | AD_TANDY},
                      ProbeCase{"amstrad", true, false, false, 0, false, AD_COLOUR_CRT | AD_AMSTRAD}),
    [](const ::testing::TestParamInfo<ProbeCase>& p) {
      // GoogleTest accepts only letters, digits and underscores in parameter names, so "vga-vesa"
      // becomes "vga_vesa".
      std::string name = p.param.kind;
      for (char& ch : name) {
        if (ch == '-') ch = '_';
      }
      return name;
    });

// A 16-bit write puts the low byte in the index port and the high byte in the data port: 0x120E
// selects register 0E and stores 12h. That cursor register reads back, which is what crtcAnswers
// relies on to find an EGA.
TEST(VideoAdapters, EgaRegistersAreWriteOnlyButTheCursorReadsBack) {
  Machine m(videoConfig("ega"));
  m.portOut16(0x3CE, 0x0708);
  EXPECT_EQ(m.portIn(0x3CF), 0xFF);
  m.portOut16(0x3C4, 0x0302);
  EXPECT_EQ(m.portIn(0x3C5), 0xFF);
  m.portOut16(0x3D4, 0x4F01);
  EXPECT_EQ(m.portIn(0x3D5), 0xFF);
  m.portOut16(0x3D4, 0x120E);
  EXPECT_EQ(m.portIn(0x3D5), 0x12);
}

TEST(VideoAdapters, CgaHasOnlyA6845) {
  Machine m(videoConfig("cga"));
  m.portOut(0x3D4, 0x01);
  EXPECT_EQ(m.portIn(0x3D5), 0xFF);  // timing registers are write-only
  EXPECT_EQ(m.portIn(0x3C5), 0xFF);  // no sequencer
  EXPECT_EQ(m.portIn(0x3C8), 0xFF);  // no DAC
  EXPECT_NE(m.video().textScreen().size(), 0u);
}

// The DAC's write index reads back what was written, while the sequencer's data port gives the FF
// of an empty port.
TEST(VideoAdapters, McgaHasItsDacButNoSequencer) {
  Machine m(videoConfig("mcga"));
  m.portOut(0x3C8, 0x21);
  EXPECT_EQ(m.portIn(0x3C8), 0x21);
  m.portOut(0x3C4, 0x02);
  EXPECT_EQ(m.portIn(0x3C5), 0xFF);
}

// Whether a kind of adapter has a given BIOS mode.
struct ModeSupport {
  const char* kind;
  uint8_t mode;
  bool known;
};

class VideoAdapterModes : public ::testing::TestWithParam<ModeSupport> {};

TEST_P(VideoAdapterModes, BiosSetsOnlyTheCardsOwnModes) {
  Machine m(videoConfig(GetParam().kind));
  // Read before the set, because an unknown mode must leave the current one, and the starting mode
  // differs: 7 on the Hercules, for example.
  const uint8_t before = int10(m, 0x0F00).al();
  int10(m, GetParam().mode);
  EXPECT_EQ(int10(m, 0x0F00).al(), GetParam().known ? GetParam().mode : before);
}

INSTANTIATE_TEST_SUITE_P(Video, VideoAdapterModes,
                         ::testing::Values(ModeSupport{"ega", 0x10, true}, ModeSupport{"ega", 0x12, false},
                                           ModeSupport{"ega", 0x13, false}, ModeSupport{"mcga", 0x11, true},
                                           ModeSupport{"mcga", 0x13, true}, ModeSupport{"mcga", 0x12, false},
                                           ModeSupport{"mcga", 0x0D, false}, ModeSupport{"vga", 0x11, true},
                                           ModeSupport{"hercules", 0x07, true}, ModeSupport{"hercules", 0x03, false},
                                           ModeSupport{"cga", 0x03, true}, ModeSupport{"cga", 0x07, false}));

TEST(VideoAdapters, HerculesStartsInMonochromeText) {
  Machine m(videoConfig("hercules"));
  EXPECT_EQ(int10(m, 0x0F00).al(), 0x07);
  // The data area's word at 63h holds the CRT controller's port, here the monochrome one.
  EXPECT_EQ(video_test::bda16(m, 0x63), 0x3B4);
}

TEST(VideoAdapters, AmstradRomVersionCallOnlyOnTheAmstrad) {
  for (const char* kind : {"amstrad", "tandy", "vga-vesa"}) {
    Machine m(videoConfig(kind));
    Regs r;
    r.ax = 0x0600;
    // Carry is set beforehand so that a BIOS that ignores the call, and leaves the flags alone,
    // reads as a failure.
    r.setCarry(true);
    m.interrupt(0x15, r);
    const bool amstrad = std::string(kind) == "amstrad";
    EXPECT_EQ(!r.carry() && r.bx != 0, amstrad) << kind;
    // The Tandy is recognised by a byte in its ROM, 21h at FC00:0000, and the other two kinds must
    // not show it.
    EXPECT_EQ(m.memory().read8(0xFC000) == 0x21, std::string(kind) == "tandy") << kind;
  }
}

}  // namespace
