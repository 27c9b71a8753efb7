// Loading printer modules, their work area, and putPrinterByte with its question.
#include <gtest/gtest.h>

#include "platform/alert_messages.h"
#include "print/printer_files.h"
#include "print/printer_port.h"
#include "print_test_support.h"

namespace {

using namespace print_test;

// Loads printer modules into the emulated machine from real driver records and checks what is left
// in printerModule, the state that loading, the work area and release share. A record is read into
// a buffer of the largest size and cut to its true length, then passed to loadModule, whose module
// number picks the file. The later tests send single bytes through putPrinterByte, steered by the
// global printStatus. The destructor releases the module while the base fixture's machine still
// exists.
struct PrintModule : PrintingMachine {
  Bytes record(int k) {
    Bytes r(kDriverRecordMax, 0);
    uint16_t length = 0;
    EXPECT_TRUE(driverRecordRead(k, r.data(), &length));
    r.resize(length);
    return r;
  }
  ~PrintModule() override { releaseModule(); }
};

TEST_F(PrintModule, LoadingSetsTheModuleUpAndAnswersItsCapabilities) {
  const Bytes r = record(5);  // ESC/P 24-pin
  ASSERT_TRUE(loadModule(r.data(), uint16_t(r.size())));
  EXPECT_EQ(printerModule.number, 2);
  EXPECT_NE(printerModule.segment, 0);
  const PrinterCaps caps = moduleCaps();
  EXPECT_EQ(caps.horizontalDpi, 180);
  EXPECT_EQ(caps.verticalDpi, 180);
  EXPECT_EQ(caps.widthEighths, 64);
  EXPECT_FALSE(caps.colour);
  EXPECT_EQ(caps.topMargin, 0);
  EXPECT_EQ(caps.pins, 24);
  const FarPtr routine = printerByteRoutine();
  // The module's first four bytes hold a far pointer, offset word first and segment word second.
  EXPECT_EQ(peekWord(printerModule.segment, 0), routine.off) << "the byte routine at offset 0";
  EXPECT_EQ(peekWord(printerModule.segment, 2), routine.seg);
}

TEST_F(PrintModule, ASecondPrinterOfTheSameModuleKeepsItLoaded) {
  const Bytes mono = record(5);
  const Bytes colour = record(6);
  ASSERT_TRUE(loadModule(mono.data(), uint16_t(mono.size())));
  const uint16_t segment = printerModule.segment;
  ASSERT_TRUE(loadModule(colour.data(), uint16_t(colour.size())));
  // Only the module number decides whether the file is loaded again. The same segment shows that
  // the module stayed, while its capabilities must still come from the new record.
  EXPECT_EQ(printerModule.segment, segment);
  EXPECT_TRUE(moduleCaps().colour) << "set up again with the new record";
  const Bytes pcl = record(2);
  ASSERT_TRUE(loadModule(pcl.data(), uint16_t(pcl.size())));
  EXPECT_EQ(printerModule.number, 1);
}

TEST_F(PrintModule, ModuleNumbersAbove3AreFatal) {
  Bytes r = record(0);
  r[kModuleNumberAt] = 4;
  EXPECT_EQ(fatalOutput([&] { loadModule(r.data(), uint16_t(r.size())); }), "QK1");
}

TEST_F(PrintModule, AMissingModuleFileIsFatal) {
  fs::remove(dir.path() / "PRINTER3.BIN");
  const Bytes r = record(8);
  EXPECT_EQ(fatalOutput([&] { loadModule(r.data(), uint16_t(r.size())); }),
            "Print Module File \"PRINTER3.BIN\" nOt fOUNd iN qUOl-pAINt!'Z dIRECTORy.\n");
}

TEST_F(PrintModule, WorkAreaIsTheSizeTheModuleAsksFor) {
  const Bytes escp = record(5);
  ASSERT_TRUE(loadModule(escp.data(), uint16_t(escp.size())));
  const uint16_t before = dosLargestFreeParagraphs();
  ASSERT_TRUE(moduleWorkArea());
  EXPECT_NE(printerModule.workArea, 0);
  // 64 eighths of an inch at 180 dpi are 1440 columns of 3 bytes, so 4320 bytes or 270 paragraphs,
  // and 271 with the header.
  EXPECT_EQ(before - dosLargestFreeParagraphs(), (64 * 180 / 8 * 3 + 15) / 16 + 1) << "with its arena header";
  // PostScript wants none: a one-byte block stands in.
  const Bytes ps = record(0);
  ASSERT_TRUE(loadModule(ps.data(), uint16_t(ps.size())));
  ASSERT_TRUE(moduleWorkArea());
  EXPECT_NE(printerModule.workArea, 0);
  releaseModule();
  EXPECT_EQ(printerModule.segment, 0);
  EXPECT_EQ(printerModule.workArea, 0);
}

TEST_F(PrintModule, NoMemoryForTheWorkAreaFails) {
  const Bytes escp = record(5);
  ASSERT_TRUE(loadModule(escp.data(), uint16_t(escp.size())));
  uint16_t got = 0;
  // The module has to be loaded before this takes the largest free block, so that only the work
  // area runs short.
  const uint16_t hog = dosAllocUpto(0xFFFF, &got);
  EXPECT_FALSE(moduleWorkArea());
  dosFree(hog);
}

TEST_F(PrintModule, PutPrinterByteSendsWhilePrintingOrFinishingABand) {
  printStatus = PRINT_OK;
  EXPECT_EQ(putPrinterByte('a'), PRINT_OK);
  printStatus = PRINT_STOPPED;
  EXPECT_EQ(putPrinterByte('b'), PRINT_STOPPED);
  printStatus = PRINT_NOT_ANSWERING;
  EXPECT_EQ(putPrinterByte('c'), PRINT_NOT_ANSWERING);
  EXPECT_EQ(printed(), "ab");
}

int questions = 0;
int yesAnswers = 0;
// Says yes while fewer than yesAnswers questions came before. With 2, calls one and two get yes
// and the third no, leaving questions at 3. Both counters are globals, so a test must set them
// first.
bool answerYesFirst(const char*, const char*, const char*, const char*) { return questions++ < yesAnswers; }

struct PrintModuleNoPrinter : PrintingMachine {
  // A name starting with '|' is passed on as it stands instead of becoming a file in the temporary
  // directory.
  PrintModuleNoPrinter() : PrintingMachine("|false") {}
};

TEST_F(PrintModuleNoPrinter, PrinterNotAnsweringAsksUntilTheUserGivesUp) {
  AlertForms forms;
  forms.ask = answerYesFirst;
  alertFormsInstall(forms);
  questions = 0;
  yesAnswers = 2;
  printStatus = PRINT_OK;
  EXPECT_EQ(putPrinterByte('a'), PRINT_NOT_ANSWERING);
  EXPECT_EQ(questions, 3) << "two tries again, then Na";
}

}  // namespace
