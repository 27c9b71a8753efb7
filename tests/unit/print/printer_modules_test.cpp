// The native printer modules behind the generated module files: set-up and capabilities,
// and the bytes of each printer language for small bands.
#include <gtest/gtest.h>

#include "module_test_support.h"

namespace {

using namespace print_test;

// Drives each printer module through its entry points and compares the exact bytes it sends. A
// test loads a module file by number, sets it up with a driver record, then calls the pass, band,
// skip and eject entries in the order of a print job. Set-up has to come before the other calls,
// and the ESC/P modules also need their work area before a band. The bytes gather in sent, which
// some tests clear halfway to look at one step alone.
struct PrinterModules : LoadedModuleFile {};

const char kEsc = '\x1b';

std::string esc(const std::string& s) { return std::string(1, kEsc) + s; }

// The driver records of a 24-pin printer at 180 dpi and of a 9-pin one at 120 x 72.
Record escp24(uint8_t colour = 0) {
  Record r;
  r.hdpi = r.vdpi = 180;
  r.pins = 24;
  r.mode = 39;
  r.feed = 180;
  r.colour = colour;
  return r;
}

Record escp9() {
  Record r;
  r.hdpi = 120;
  r.vdpi = 72;
  // Eight rows a band make one byte a column, against three bytes for 24 pins.
  r.pins = 8;
  r.mode = 1;
  r.feed = 216;
  return r;
}

TEST_F(PrinterModules, SetUpAnswersTheCapabilitiesOfTheRecord) {
  load(1);
  Record rec;
  rec.hdpi = 300;
  rec.vdpi = 150;
  rec.widthEighths = 68;
  rec.colour = 1;
  rec.top = 32;
  rec.left = 16;
  rec.pins = 24;
  const machine::FarAddr caps = setup(rec.bytes());
  EXPECT_EQ(caps, (machine::FarAddr{kModuleSeg, mp::kCapabilitiesAt}));
  const uint32_t at = caps.linear();
  EXPECT_EQ(m.memory().read16(at + mp::kCapHorizontalDpi), 300);
  EXPECT_EQ(m.memory().read16(at + mp::kCapVerticalDpi), 150);
  EXPECT_EQ(m.memory().read8(at + mp::kCapWidthEighths), 68);
  EXPECT_EQ(m.memory().read8(at + mp::kCapColour), 1);
  EXPECT_EQ(m.memory().read8(at + mp::kCapTopMargin), 32);
  EXPECT_EQ(m.memory().read8(at + mp::kCapLeftMargin), 16);
  EXPECT_EQ(m.memory().read8(at + mp::kCapPins), 24);
}

TEST_F(PrinterModules, CallsIntoMemoryWithoutAModuleFileDoNothing) {
  machine::Regs r;
  // A marker value: if it is still in AX after the call, no module code answered.
  r.ax = 0x1234;
  m.callFar(machine::FarAddr{kModuleSeg, mp::kEntryWorkSize}, r);
  EXPECT_EQ(r.ax, 0x1234);
  load(0);
  r = call(mp::kEntryWorkSize, r);
  EXPECT_EQ(r.ax, 0x1234) << "not set up yet";
}

TEST_F(PrinterModules, PclSendsRasterRowsAndPlanes) {
  load(1);
  Record rec;
  setup(rec.bytes());
  call(mp::kEntryResetPass);
  call(mp::kEntryStartPass);
  // Two rows of two bytes, set one byte in from the left. PCL gets that offset as a leading zero
  // byte, so each row is sent with a count of 3.
  band({{0xF0, 0x0F, 0xAA, 0x55}}, 2, 32, 2, 1);
  call(mp::kEntrySkip, machine::Regs{.ax = 5});
  call(mp::kEntryEject);
  EXPECT_EQ(sentText(), esc("E") + esc("*t300R") + esc("*p0x0Y") + esc("*r1A") + esc("*b3W") +
                            std::string("\0\xF0\x0F", 3) + esc("*b3W") + std::string("\0\xAA\x55", 3) +
                            esc("*b5Y") + esc("*rB") + "\f");
}

TEST_F(PrinterModules, PclColourUsesTheCmyPaletteAndThreePlanesARow) {
  load(1);
  Record rec;
  rec.hdpi = rec.vdpi = 150;
  rec.colour = 1;
  setup(rec.bytes());
  call(mp::kEntryStartPass);
  band({{0x01}, {0x02}, {0x03}}, 1, 32, 1, 0);
  // The first two planes go with V and the last with W, which completes the row and moves on to
  // the next.
  EXPECT_EQ(sentText(), esc("*t150R") + esc("*r-3U") + esc("*p0x0Y") + esc("*r1A") + esc("*b1V") + "\x01" +
                            esc("*b1V") + "\x02" + esc("*b1W") + "\x03");
}

// 24 pins, 180 dpi: three bytes a column, the band's first row in bit 7 of the first.
TEST_F(PrinterModules, EscpTurnsRowsIntoBitImageColumns) {
  load(2);
  setup(escp24().bytes());
  EXPECT_EQ(call(mp::kEntryWorkSize).ax, 64 * 180 / 8 * 3);
  giveWorkArea();
  band({{0x80, 0x01}}, 2, 24, 1, 1);
  // One skipped byte and one data byte make 16 columns of 3 bytes. Row 0's 0x80 is dot 8, so byte
  // 24 gets bit 7. Row 1's 0x01 is dot 15, so byte 45 gets bit 6.
  std::string columns(16 * 3, '\0');
  columns[8 * 3] = '\x80';       // row 0, first dot after the skipped byte
  columns[15 * 3] = '\x40';      // row 1, last dot
  // 0x27 is the record's mode 39, and the column count 16 follows low byte first. Its zero high
  // byte is added as a counted string because a literal would end there.
  EXPECT_EQ(sentText(), esc("*") + "\x27\x10" + std::string(1, '\0') + columns + "\r" + esc("J") + "\x02");
}

TEST_F(PrinterModules, EscpColourPrintsEachInkWithItsRibbon) {
  load(2);
  setup(escp24(1).bytes());
  giveWorkArea();
  band({{0x80}, {0x80}, {0x80}}, 1, 24, 1, 0);
  std::string pass = esc("*") + "\x27\x08" + std::string(1, '\0') + "\x80" + std::string(23, '\0') + "\r";
  // Each ink ends in a carriage return without a feed, so the three overprint: cyan 2, magenta 1,
  // yellow 4. The ribbon then goes back to black and the paper moves once.
  EXPECT_EQ(sentText(), esc("r") + "\x02" + pass + esc("r") + "\x01" + pass + esc("r") + "\x04" + pass +
                            esc("r") + std::string(1, '\0') + esc("J") + "\x01");
}

TEST_F(PrinterModules, EscpNinePinFeedsInUnitsOf216) {
  load(3);
  setup(escp9().bytes());
  giveWorkArea();
  band({Bytes(8, 0)}, 8, 8, 1, 0);
  // 8 rows at 72 dpi are 8 x 216 / 72 = 24 units, 0x18. The blank band still sends its columns.
  EXPECT_EQ(sentText(), esc("*") + "\x01\x08" + std::string(1, '\0') + std::string(8, '\0') + "\r" + esc("J") + "\x18");
  sent.clear();
  call(mp::kEntrySkip, machine::Regs{.ax = 100});
  call(mp::kEntryEject);
  // 100 rows are 300 units, more than the one-byte argument holds, so the feed is split into 255
  // and 45.
  EXPECT_EQ(sentText(), esc("J") + "\xFF" + esc("J") + "\x2D" + "\f");
}

TEST_F(PrinterModules, EscpWithoutItsWorkAreaSendsNothing) {
  load(2);
  setup(escp24().bytes());
  band({{0xFF}}, 1, 24, 1, 0);
  EXPECT_TRUE(sent.empty());
}

TEST_F(PrinterModules, PostScriptPagesAndBands) {
  load(0);
  Record rec;
  rec.left = 32;
  rec.top = 16;
  setup(rec.bytes());
  call(mp::kEntryResetPass);
  const std::string prologue = sentText();
  EXPECT_EQ(prologue.rfind("%!PS-Adobe-3.0\n", 0), 0u);
  EXPECT_NE(prologue.find("/qphdpi 300 def\n/qpvdpi 300 def\n/qpleft 32 72 mul 128 div def\n"
                          "/qptop 16 72 mul 128 div def\n"),
            std::string::npos);
  EXPECT_NE(prologue.find("%%EndProlog\n"), std::string::npos);
  sent.clear();
  call(mp::kEntryStartPass);
  band({{0xF0, 0x01}}, 2, 64, 1, 2);
  call(mp::kEntrySkip, machine::Regs{.ax = 10});
  band({{0xAB}}, 1, 64, 1, 0);
  call(mp::kEntryEject);
  // Each band starts with left, top, width and height in dots. Two skipped bytes give left 16, and
  // the second band's top is 2 printed rows plus 10 skipped, 12.
  EXPECT_EQ(sentText(),
            "%%Page: 1 1\nqppage\n16 0 8 2\n<f001>\nqpmono\n0 12 8 1\n<ab>\nqpmono\nshowpage\n");
}

TEST_F(PrinterModules, PostScriptColourAndAPageLeftOpen) {
  load(0);
  Record rec;
  rec.colour = 1;
  setup(rec.bytes());
  call(mp::kEntryResetPass);
  call(mp::kEntryStartPass);
  sent.clear();
  band({{0x01}, {0x02}, {0x03}}, 1, 64, 1, 0);
  // A pass without an eject (continuous paper) still shows its page before the next.
  call(mp::kEntryResetPass);
  // The second reset sends showpage but no new prologue, and the page number runs on to 2.
  call(mp::kEntryStartPass);
  EXPECT_EQ(sentText(), "0 0 8 1\n<01>\n<02>\n<03>\nqpcolour\nshowpage\n%%Page: 2 2\nqppage\n");
}

TEST_F(PrinterModules, AStatusThatSaysStopEndsTheCallButStopAfterBandDoesNot) {
  load(1);
  setup(Record{}.bytes());
  status = 255;
  band({{0x01, 0x02}}, 2, 32, 1, 0);
  // Each row is a 5-byte command and 1 data byte, so two rows give 12 bytes.
  EXPECT_EQ(sent.size(), 2 * (5 + 1u)) << "255: the band is finished";
  sent.clear();
  status = 130;
  band({{0x01, 0x02}}, 2, 32, 1, 0);
  EXPECT_EQ(sent.size(), 1u) << "130: nothing after the byte that was refused";
}

}  // namespace
