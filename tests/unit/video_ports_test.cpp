// The VGA ports: DAC auto-increment and 6-bit values, the attribute flip-flop and its
// palette lock, CRTC write protection, and input status following machine time.
#include <gtest/gtest.h>

#include "machine/host_link.h"
#include "machine/machine.h"
#include "machine/video/vga_ports.h"

namespace {

using machine::Machine;

class ClockHost : public machine::HostLink {
 public:
  uint64_t microseconds() override { return now; }
  void idle(Machine&) override {}
  uint64_t now = 0;
};

TEST(VideoPorts, DacWritesAutoIncrementAndKeepSixBits) {
  Machine m;
  m.portOut(0x3C8, 5);
  for (const uint8_t v : {0x3F, 0x40, 0xFF, 0x01, 0x02, 0x03, 0x2A}) m.portOut(0x3C9, v);
  EXPECT_EQ(m.portIn(0x3C8), 7);  // two whole entries written, one component into the third
  EXPECT_EQ(m.portIn(0x3C7), 0x00);

  m.portOut(0x3C7, 5);
  EXPECT_EQ(m.portIn(0x3C7), 0x03);
  std::vector<int> read;
  for (int i = 0; i < 7; ++i) read.push_back(m.portIn(0x3C9));
  EXPECT_EQ(read, (std::vector<int>{0x3F, 0x00, 0x3F, 0x01, 0x02, 0x03, 0x2A}));
}

TEST(VideoPorts, NewIndexRestartsTheComponentCount) {
  Machine m;
  m.portOut(0x3C8, 9);
  m.portOut(0x3C9, 0x11);
  m.portOut(0x3C8, 9);  // half-written entry abandoned
  for (const uint8_t v : {0x21, 0x22, 0x23}) m.portOut(0x3C9, v);
  m.portOut(0x3C7, 9);
  EXPECT_EQ(m.portIn(0x3C9), 0x21);
  EXPECT_EQ(m.portIn(0x3C9), 0x22);
  EXPECT_EQ(m.portIn(0x3C9), 0x23);
}

TEST(VideoPorts, IndexWrapsFromEntry255ToZero) {
  Machine m;
  m.portOut(0x3C8, 255);
  for (const uint8_t v : {1, 2, 3, 4, 5, 6}) m.portOut(0x3C9, v);
  m.portOut(0x3C7, 0);
  EXPECT_EQ(m.portIn(0x3C9), 4);
}

TEST(VideoPorts, AttributeFlipFlopResetByStatusRead) {
  Machine m;
  m.portIn(0x3DA);
  m.portOut(0x3C0, 0x31);  // overscan, display on
  m.portOut(0x3C0, 0x05);
  m.portOut(0x3C0, 0x31);  // an index again: the flip-flop toggles
  EXPECT_EQ(m.portIn(0x3C0), 0x31);
  EXPECT_EQ(m.portIn(0x3C1), 0x05);
  m.portOut(0x3C0, 0x07);
  EXPECT_EQ(m.portIn(0x3C1), 0x07);

  m.portOut(0x3C0, 0x31);
  m.portIn(0x3DA);         // the flip-flop expected data; now an index again
  m.portOut(0x3C0, 0x33);  // horizontal panning
  m.portOut(0x3C0, 0x04);
  EXPECT_EQ(m.portIn(0x3C1), 0x04);
  m.portOut(0x3C0, 0x31);
  EXPECT_EQ(m.portIn(0x3C1), 0x07);
}

TEST(VideoPorts, PaletteRegistersOnlyWritableWithDisplayCutOff) {
  Machine m;
  m.portIn(0x3DA);
  m.portOut(0x3C0, 0x23);  // palette register 3 with the display on: ignored
  m.portOut(0x3C0, 0x3F);
  EXPECT_EQ(m.portIn(0x3C1), 0x03);
  m.portOut(0x3C0, 0x03);
  m.portOut(0x3C0, 0x3F);
  EXPECT_EQ(m.portIn(0x3C1), 0x3F);
  m.portOut(0x3C0, 0x20);
  EXPECT_EQ(m.portIn(0x3C0), 0x20);
}

TEST(VideoPorts, CrtcTimingRegistersProtectedUntilUnlocked) {
  Machine m;
  m.portOut(0x3D4, 0x01);
  m.portOut(0x3D5, 0x27);
  EXPECT_EQ(m.portIn(0x3D5), 0x4F);
  m.portOut16(0x3D4, 0x0E11);  // retrace end without the protect bit
  m.portOut16(0x3D4, 0x2701);
  m.portOut(0x3D4, 0x01);
  EXPECT_EQ(m.portIn(0x3D5), 0x27);
}

TEST(VideoPorts, SequencerAndGraphicsRegistersReadBack) {
  Machine m;
  m.portOut16(0x3C4, 0x0402);
  m.portOut(0x3C4, 0x02);
  EXPECT_EQ(m.portIn(0x3C5), 0x04);
  m.portOut(0x3CE, 0x08);
  EXPECT_EQ(m.portIn(0x3CF), 0xFF);
  EXPECT_EQ(m.portIn(0x3CC), 0x67);
}

struct StatusCase {
  uint64_t microseconds;
  uint8_t status;
};

class VideoStatus : public ::testing::TestWithParam<StatusCase> {};

// 449 lines of 14286/449 us: line 0 starts the picture, 400 begins blanking, 412-413 sync.
TEST_P(VideoStatus, FollowsTheFrameTiming) {
  ClockHost host;
  Machine m({}, &host);
  host.now = GetParam().microseconds;
  EXPECT_EQ(m.portIn(0x3DA) & 0x09, GetParam().status);
  EXPECT_EQ(machine::vga::inputStatus(GetParam().microseconds), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Video, VideoStatus,
                         ::testing::Values(StatusCase{0, 0x00},                 // top left, shown
                                           StatusCase{28, 0x01},                // right of line 0
                                           StatusCase{32, 0x00},                // line 1 shown
                                           StatusCase{12750, 0x01},             // line 400
                                           StatusCase{13110, 0x09},             // line 412
                                           StatusCase{13170, 0x09},             // line 413
                                           StatusCase{13205, 0x01},             // line 415
                                           StatusCase{14286 + 13110, 0x09}));   // next frame

TEST(VideoStatus, MonoPortsAnswerOnlyInMonoMode) {
  Machine m;
  EXPECT_EQ(m.portIn(0x3BA), 0xFF);
  m.portOut(0x3C2, 0x66);
  EXPECT_NE(m.portIn(0x3BA), 0xFF);
  EXPECT_EQ(m.portIn(0x3DA), 0xFF);
}

}  // namespace
