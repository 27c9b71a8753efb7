// The video BIOS: mode set through the registers, the data area, cursor, pages, scrolling
// and character output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/host_link.h"
#include "machine/machine.h"
#include "machine/video/video.h"
#include "unit/video_test_support.h"

namespace {

using machine::Machine;
using machine::Regs;

using video_test::bda16;
using video_test::bda8;
using video_test::crtcRead;
using video_test::int10;

// The registers, data area and memory window one mode must leave behind. Text modes clear to 0720,
// a blank with attribute 07, and mode 13h clears to zero.
struct ModeCase {
  uint8_t mode;
  uint16_t crtcPort;
  uint8_t maxScanLine;   // CRTC 09h
  uint8_t underline;     // CRTC 14h
  uint16_t columns;      // 0040:004A
  uint16_t pageBytes;    // 0040:004C
  uint32_t window;       // where video memory appears
  uint32_t windowBytes;
  uint16_t cleared;      // word found in video memory after the set
};

class VideoModeSet : public ::testing::TestWithParam<ModeCase> {};

TEST_P(VideoModeSet, ProgramsRegistersDataAreaAndWindow) {
  const ModeCase& c = GetParam();
  Machine m;
  // The machine powers on in colour text, so this write reaches memory only for the B8000 modes;
  // there the mode set has to erase it.
  m.memory().write16(c.window + 100, 0x1234);
  int10(m, c.mode);

  EXPECT_EQ(crtcRead(m, c.crtcPort, 0x01), 0x4F);  // 80 character clocks shown
  EXPECT_EQ(crtcRead(m, c.crtcPort, 0x09), c.maxScanLine);
  // Register 12h holds the low byte of the last displayed line: 399 is 18Fh, so every mode here
  // shows 400 lines.
  EXPECT_EQ(crtcRead(m, c.crtcPort, 0x12), 0x8F);
  EXPECT_EQ(crtcRead(m, c.crtcPort, 0x13), 0x28);
  EXPECT_EQ(crtcRead(m, c.crtcPort, 0x14), c.underline);
  EXPECT_EQ(crtcRead(m, c.crtcPort, 0x0C), 0);
  EXPECT_EQ(crtcRead(m, c.crtcPort, 0x0F), 0);

  EXPECT_EQ(bda8(m, 0x49), c.mode);
  EXPECT_EQ(bda16(m, 0x4A), c.columns);
  EXPECT_EQ(bda16(m, 0x4C), c.pageBytes);
  EXPECT_EQ(bda16(m, 0x50), 0);
  EXPECT_EQ(bda8(m, 0x62), 0);
  EXPECT_EQ(bda16(m, 0x63), c.crtcPort);
  // The data area keeps the row count less one, 24 for 25 rows.
  EXPECT_EQ(bda8(m, 0x84), 24);

  EXPECT_EQ(m.memory().read16(c.window + 100), c.cleared);
  // The window must be usable to its last byte, which for mode 13h is AFFFF.
  m.memory().write8(c.window + c.windowBytes - 1, 0x5A);
  EXPECT_EQ(m.memory().read8(c.window + c.windowBytes - 1), 0x5A);
  const Regs r = int10(m, 0x0F00);
  EXPECT_EQ(r.al(), c.mode);
  EXPECT_EQ(r.ah(), c.columns);
  EXPECT_EQ(r.bh(), 0);
}

INSTANTIATE_TEST_SUITE_P(Video, VideoModeSet,
                         ::testing::Values(ModeCase{0x02, 0x3D4, 0x4F, 0x1F, 80, 0x1000, 0xB8000, 0x8000, 0x0720},
                                           ModeCase{0x03, 0x3D4, 0x4F, 0x1F, 80, 0x1000, 0xB8000, 0x8000, 0x0720},
                                           ModeCase{0x07, 0x3B4, 0x4F, 0x0F, 80, 0x1000, 0xB0000, 0x8000, 0x0720},
                                           ModeCase{0x13, 0x3D4, 0x41, 0x40, 40, 0xFA00, 0xA0000, 0x10000, 0x0000}));

// Only the current mode's window is backed by memory; elsewhere writes are lost and reads give FF.
TEST(VideoBios, WindowsFollowTheMode) {
  Machine m;
  // Colour text: B800 is memory, A000 and B000 are open bus.
  m.memory().write8(0xB8000, 0x41);
  EXPECT_EQ(m.memory().read8(0xB8000), 0x41);
  m.memory().write8(0xA0000, 0x41);
  EXPECT_EQ(m.memory().read8(0xA0000), 0xFF);
  int10(m, 0x07);
  EXPECT_EQ(m.memory().read8(0xB8000), 0xFF);
  EXPECT_EQ(m.memory().read8(0xB0000), 0x20);
  m.memory().write8(0xB0000, 'M');
  // textScreen joins 25 rows with 24 line feeds and drops trailing blanks, so an otherwise empty
  // screen is line feeds only. Later tests depend on this form.
  EXPECT_EQ(m.video().textScreen(), "M" + std::string(24, '\n'));
  // The mono CRTC answers at 3B4, the colour one no longer.
  EXPECT_EQ(crtcRead(m, 0x3B4, 0x14), 0x0F);
  EXPECT_EQ(crtcRead(m, 0x3D4, 0x14), 0xFF);
}

// A host whose clock stands still and which only counts the display changes it is told of.
class CountingHost : public machine::HostLink {
 public:
  uint64_t microseconds() override { return 0; }
  void idle(Machine&) override {}
  void displayChanged(Machine&) override { ++changes; }
  int changes = 0;
};

TEST(VideoBios, ModeSetTellsTheHostButPowerOnDoesNot) {
  CountingHost host;
  Machine m({}, &host);
  EXPECT_EQ(host.changes, 0);
  int10(m, 0x13);
  EXPECT_EQ(host.changes, 1);
  // 42h is no mode the BIOS knows, so the host hears nothing.
  int10(m, 0x42);
  EXPECT_EQ(host.changes, 1);
}

TEST(VideoBios, PowerOnIsColourText) {
  Machine m;
  EXPECT_EQ(bda8(m, 0x49), 3);
  EXPECT_TRUE(m.video().textMode());
}

TEST(VideoBios, UnknownModeChangesNothing) {
  Machine m;
  int10(m, 0x13);
  // A marker in video memory shows that the refused set did not clear the screen either.
  m.memory().write8(0xA0000 + 7, 9);
  int10(m, 0x55);
  EXPECT_EQ(bda8(m, 0x49), 0x13);
  EXPECT_EQ(m.memory().read8(0xA0000 + 7), 9);
  EXPECT_FALSE(m.video().textMode());
}

// Bit 7 set in the mode number means "do not clear", and function 0F gives the bit back, so a
// caller comparing modes must mask it. A later set without the bit clears both.
TEST(VideoBios, BitSevenKeepsMemoryAndIsReported) {
  Machine m;
  m.memory().write16(0xB8000, 0x1E41);
  int10(m, 0x83);
  EXPECT_EQ(m.memory().read16(0xB8000), 0x1E41);
  EXPECT_EQ(int10(m, 0x0F00).al(), 0x83);
  int10(m, 0x03);
  EXPECT_EQ(m.memory().read16(0xB8000), 0x0720);
  EXPECT_EQ(int10(m, 0x0F00).al(), 0x03);
}

TEST(VideoBios, CursorPositionGoesToDataAreaAndCrtc) {
  Machine m;
  int10(m, 0x0200, 0x0000, 0, 0x0A05);  // row 10, column 5
  EXPECT_EQ(bda16(m, 0x50), 0x0A05);
  // Row 10, column 5 is cell 805, or 325h: the high byte 3 goes to register 0E and the low byte
  // 25h to 0F.
  EXPECT_EQ(crtcRead(m, 0x3D4, 0x0E) << 8 | crtcRead(m, 0x3D4, 0x0F), 10 * 80 + 5);
  const Regs r = int10(m, 0x0300);
  EXPECT_EQ(r.dx, 0x0A05);
  EXPECT_EQ(r.cx, 0x0607);
  // A page that is not shown keeps its own cursor and leaves the CRTC alone.
  int10(m, 0x0200, 0x0200, 0, 0x0102);
  // Each page has its own cursor word from 50h on, so page 2 is at 50h + 2 * 2 = 54h.
  EXPECT_EQ(bda16(m, 0x54), 0x0102);
  EXPECT_EQ(crtcRead(m, 0x3D4, 0x0F), (10 * 80 + 5) & 0xFF);
}

TEST(VideoBios, CursorShapeProgramsCrtc) {
  Machine m;
  int10(m, 0x0100, 0, 0x0F00);  // start 15, end 0: no cursor
  EXPECT_EQ(bda16(m, 0x60), 0x0F00);
  EXPECT_EQ(crtcRead(m, 0x3D4, 0x0A), 0x0F);
  EXPECT_EQ(crtcRead(m, 0x3D4, 0x0B), 0x00);
}

TEST(VideoBios, PageSelectMovesStartAddressAndCursor) {
  Machine m;
  int10(m, 0x0200, 0x0100, 0, 0x0203);  // page 1: row 2, column 3
  int10(m, 0x0501);
  EXPECT_EQ(bda8(m, 0x62), 1);
  EXPECT_EQ(bda16(m, 0x4E), 0x1000);
  // The CRT controller counts character cells of two bytes, so the page at byte 1000h starts at
  // address 800h. The cursor address includes that start.
  EXPECT_EQ(crtcRead(m, 0x3D4, 0x0C) << 8 | crtcRead(m, 0x3D4, 0x0D), 0x800);
  EXPECT_EQ(crtcRead(m, 0x3D4, 0x0E) << 8 | crtcRead(m, 0x3D4, 0x0F), 0x800 + 2 * 80 + 3);
  EXPECT_EQ(int10(m, 0x0F00).bh(), 1);
  // What the page shows is what lies at its start.
  m.memory().write8(0xB8000 + 0x1000, 'P');
  EXPECT_EQ(m.video().textScreen().substr(0, 1), "P");
}

TEST(VideoBios, WriteCharAndAttributeRepeatsWithoutMovingTheCursor) {
  Machine m;
  int10(m, 0x0200, 0, 0, 0x004E);  // row 0, column 78
  int10(m, 0x0941, 0x001E, 3);     // 'A' on yellow-on-blue, three times
  EXPECT_EQ(m.memory().read16(0xB8000 + 78 * 2), 0x1E41);
  EXPECT_EQ(m.memory().read16(0xB8000 + 79 * 2), 0x1E41);
  EXPECT_EQ(m.memory().read16(0xB8000 + 80 * 2), 0x1E41);  // wraps to the next row
  EXPECT_EQ(m.memory().read16(0xB8000 + 81 * 2), 0x0720);
  EXPECT_EQ(bda16(m, 0x50), 0x004E);
  int10(m, 0x0A42, 0x0070, 1);  // character only
  // Function 0A ignores the attribute passed in BL: 70h is given, but the cell keeps 1E.
  EXPECT_EQ(m.memory().read16(0xB8000 + 78 * 2), 0x1E42);
  const Regs r = int10(m, 0x0800);
  EXPECT_EQ(r.ax, 0x1E42);
}

TEST(VideoBios, WriteCharStopsAtTheEndOfThePage) {
  Machine m;
  // Row 24, column 79 is at byte (24 * 80 + 79) * 2 = F9Eh, so only the first of the five
  // characters fits on the page.
  int10(m, 0x0200, 0, 0, 0x184F);  // last cell
  int10(m, 0x0958, 0x0007, 5);
  EXPECT_EQ(m.memory().read8(0xB8000 + 0xF9E), 'X');
  EXPECT_EQ(m.memory().read8(0xB8000 + 0x1000), 0x20);  // page 1 untouched
}

// Writes the text through function 0E one character at a time. The uint8_t cast keeps a character
// above 7Fh from being sign-extended over the function number in AH.
void teletype(Machine& m, const std::string& text) {
  for (const char ch : text) int10(m, uint16_t(0x0E00 | uint8_t(ch)));
}

TEST(VideoBios, TeletypeControlsAndWrapping) {
  Machine m;
  // Backspace only moves the cursor, so c overwrites b; after the carriage return d overwrites a,
  // and the bell leaves screen and cursor alone. The cursor ends in column 1.
  teletype(m, "ab\bc\rd\a");
  EXPECT_EQ(m.video().textScreen().substr(0, 2), "dc");
  EXPECT_EQ(bda16(m, 0x50), 0x0001);
  teletype(m, "\n");
  EXPECT_EQ(bda16(m, 0x50), 0x0101);  // line feed keeps the column
  // From row 1, column 1, 79 characters fill the row and the 80th wraps to row 2, leaving the
  // cursor at column 1.
  teletype(m, std::string(80, 'x'));
  EXPECT_EQ(bda16(m, 0x50), 0x0201);
  teletype(m, "\r\b");
  EXPECT_EQ(bda16(m, 0x50), 0x0200);  // backspace stops at column 0
}

TEST(VideoBios, TeletypeScrollsAtTheBottomWithTheCursorCellsAttribute) {
  Machine m;
  for (int row = 0; row < 25; ++row) {
    teletype(m, "line " + std::to_string(row));
    // The last row gets no line feed, so nothing has scrolled yet when the attribute is changed.
    if (row < 24) teletype(m, "\r\n");
  }
  // The carriage return puts the cursor in column 0 before the line feed scrolls, so this cell's
  // attribute is the one that fills the new bottom row.
  m.memory().write8(0xB8000 + 24 * 160 + 0 * 2 + 1, 0x1F);  // attribute under the new cursor
  teletype(m, "\r\nend");
  const std::string screen = m.video().textScreen();
  EXPECT_EQ(screen.substr(0, screen.find('\n')), "line 1");
  EXPECT_EQ(screen.substr(screen.rfind('\n') + 1), "end");
  EXPECT_EQ(bda16(m, 0x50), 0x1803);
  EXPECT_EQ(m.memory().read8(0xB8000 + 24 * 160 + 79 * 2 + 1), 0x1F);
  EXPECT_EQ(m.memory().read8(0xB8000 + 23 * 160 + 1), 0x1F);  // moved up with its line
  EXPECT_EQ(m.memory().read8(0xB8000 + 22 * 160 + 1), 0x07);
}

TEST(VideoBios, ScrollWindowUpAndDown) {
  Machine m;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      m.memory().write16(0xB8000 + uint32_t(row * 160 + column * 2), uint16_t(0x0700 | ('a' + row)));
    }
  }
  // BH gives the attribute of the freed cells; CX holds the top left and DX the bottom right
  // corner, row in the high byte. In columns 1 and 2 the c and d rows move up and row 3 becomes
  // blank, while the outer columns stay.
  int10(m, 0x0601, 0x1700, 0x0101, 0x0302);  // rows 1-3, columns 1-2, up one line
  EXPECT_EQ(m.video().textScreen().substr(0, 19), "aaaa\nbccb\ncddc\nd  d");
  EXPECT_EQ(m.memory().read8(0xB8000 + 3 * 160 + 2 * 2 + 1), 0x17);
  int10(m, 0x0702, 0x0700, 0x0000, 0x0300);  // column 0, down two lines
  EXPECT_EQ(m.video().textScreen().substr(0, 19), " aaa\n ccb\naddc\nb  d");
  int10(m, 0x0600, 0x0700, 0x0000, 0xFFFF);  // AL 0 clears; the corner is clipped
  EXPECT_EQ(m.video().textScreen(), std::string(24, '\n'));
}

TEST(VideoBios, DacFunctionsSetAndReadOneAndBlocks) {
  Machine m;
  int10(m, 0x1010, 0x0021, 0x2A3F, 0x1500);  // entry 21h: red 15, green 2A, blue 3F
  Regs r = int10(m, 0x1015, 0x0021);
  EXPECT_EQ(r.dh(), 0x15);
  EXPECT_EQ(r.ch(), 0x2A);
  EXPECT_EQ(r.cl(), 0x3F);

  const uint8_t table[6] = {1, 2, 3, 0x41, 0x3E, 0x3D};  // 41h keeps its low six bits
  m.memory().writeBlock(0x5000, table, sizeof table);
  // BX is the first entry, CX the count and ES:DX the table, 0500:0000 being address 5000h. The
  // read-back goes to 5010h, so it cannot pass by finding the source table.
  int10(m, 0x1012, 0xFF, 2, 0x0000, 0x0500);  // the block wraps from entry 255 to entry 0
  int10(m, 0x1017, 0xFF, 2, 0x0010, 0x0500);
  EXPECT_EQ(video_test::bytesAt(m, 0x5010, 6), (std::vector<uint8_t>{1, 2, 3, 0x01, 0x3E, 0x3D}));
  EXPECT_EQ(int10(m, 0x1015, 0x0000).dh(), 0x01);
}

TEST(VideoBios, PaletteRegistersAllAtOnceKeepTheDisplayOn) {
  Machine m;
  uint8_t table[17];
  // The 17 bytes are the sixteen palette registers and the border colour, which is why function
  // 1008 must return the entry with index 16.
  for (int i = 0; i < 17; ++i) table[i] = uint8_t(0x3F - i);
  m.memory().writeBlock(0x6000, table, sizeof table);
  int10(m, 0x1002, 0, 0, 0x0000, 0x0600);
  int10(m, 0x1009, 0, 0, 0x0020, 0x0600);
  EXPECT_EQ(video_test::bytesAt(m, 0x6020, 17), std::vector<uint8_t>(table, table + 17));
  EXPECT_EQ(int10(m, 0x1007, 0x0005).bh(), 0x3F - 5);
  EXPECT_EQ(int10(m, 0x1008).bh(), 0x3F - 16);
  // Bit 5 of the attribute controller's index keeps the picture on; loading palette registers
  // needs it clear, so the BIOS has to set it again.
  EXPECT_EQ(m.portIn(0x3C0) & 0x20, 0x20);
}

TEST(VideoBios, DisplayCombinationAndEgaInformation) {
  Machine m;
  Regs r = int10(m, 0x1A00);
  EXPECT_EQ(r.al(), 0x1A);
  EXPECT_EQ(r.bl(), 0x08);
  EXPECT_EQ(r.bh(), 0x00);
  r = int10(m, 0x1200, 0x0010);
  EXPECT_EQ(r.bh(), 0);  // colour
  EXPECT_EQ(r.bl(), 3);  // 256 KB
  int10(m, 0x07);
  // The monochrome mode set before changes BH from 0 to 1: the answer follows the current mode.
  EXPECT_EQ(int10(m, 0x1200, 0x0010).bh(), 1);
}

TEST(VideoBios, PlainVgaHasNoVesaBios) {
  machine::MachineConfig c;
  c.video = "vga";
  Machine m(c);
  EXPECT_NE(int10(m, 0x4F00).ax, 0x004F);
}

}  // namespace
