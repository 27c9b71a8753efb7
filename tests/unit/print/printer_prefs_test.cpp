// The printer settings and the kept print options through the preferences record and back.
#include <gtest/gtest.h>

#include <cstring>

#include "print/print_settings.h"
#include "shell/printer_prefs.h"

namespace {

// Carries printer settings through the whole chain of store, encode, decode and apply, and checks
// what comes out. The settings live in the globals printerChoice and printOptions, which the
// functions under test read and write directly. Each test therefore puts known values in place
// first, and the round trip resets the globals midway, so that a matching value can only have come
// from the record.
TEST(PrinterPrefs, KeptSettingsGoThroughTheRecordAndBack) {
  printSettingsReset();
  PrinterChoice& c = printerChoice;
  c.chosen = true;
  std::strcpy(c.name, "Epson LQ-860 (colour)");
  c.listIndex = 5;
  c.recordNumber = 6;
  c.recordLength = 32;
  c.port = 2;
  c.network = true;
  c.paperType = PAPER_CUSTOM;
  // Both sizes have their low 16 bits clear, so a record that kept only 16 bits would bring back
  // 0.
  c.customWidth = 0x30000;
  c.customHeight = 0x48000;
  printOptions.continuous = true;
  printOptions.sizeUnit = SIZE_UNIT_DOTS;
  printOptions.colourCorrection = true;
  Preferences p = prefsDefaults();
  printerPrefsStore(p);
  uint8_t bytes[kPrefsRecordBytes];
  prefsEncode(p, bytes);
  EXPECT_EQ(bytes[28], 3) << "port 2 and the network switch";
  EXPECT_EQ(bytes[26], PAPER_CUSTOM);

  // c refers to the global itself and is wiped by the reset below, so the expected name needs a
  // real copy.
  const PrinterChoice before = c;
  printSettingsReset();
  printOptions.copies = 7;
  printOptions.landscape = true;
  printerPrefsApply(prefsDecode(bytes));
  EXPECT_TRUE(c.chosen);
  EXPECT_STREQ(c.name, before.name);
  EXPECT_EQ(c.listIndex, 5);
  EXPECT_EQ(c.recordNumber, 6);
  EXPECT_EQ(c.recordLength, 32);
  EXPECT_EQ(c.port, 2);
  EXPECT_TRUE(c.network);
  EXPECT_EQ(c.paperType, PAPER_CUSTOM);
  EXPECT_EQ(c.customWidth, 0x30000);
  EXPECT_EQ(c.customHeight, 0x48000);
  EXPECT_TRUE(printOptions.continuous);
  EXPECT_EQ(printOptions.sizeUnit, SIZE_UNIT_DOTS);
  EXPECT_TRUE(printOptions.colourCorrection);
  EXPECT_EQ(printOptions.copies, 7) << "options of the run are not in the file";
  EXPECT_TRUE(printOptions.landscape);
}

TEST(PrinterPrefs, ForeignValuesFallBack) {
  Preferences p = prefsDefaults();
  p.paperSize = 9;
  p.printOptions[1] = 7;
  printerPrefsApply(p);
  EXPECT_EQ(printerChoice.paperType, PAPER_LETTER);
  EXPECT_EQ(printOptions.sizeUnit, SIZE_UNIT_PREFERENCE);
  EXPECT_EQ(printerChoice.port, 1);
  EXPECT_FALSE(printerChoice.chosen);
}

}  // namespace
