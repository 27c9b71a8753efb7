// The BIOS printer service on host files and commands.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../device_test_support.h"
#include "../dos_test_support.h"
#include "machine/printer/printer_port.h"
#include "machine/printer/printers.h"

namespace {

namespace fs = std::filesystem;
namespace mp = machine::printer;
using dos_test::readHost;
using dos_test::TempDir;

// Drives the printer service through interrupt 17h, as a DOS program would, and checks what
// reaches host files and commands. A test first calls start, which builds a machine from the port
// settings and attaches it, so that the interrupt calls have a machine to act on. Bytes sent with
// sendByte or sendText collect in a job until endJobs or a quiet period closes it, and only then
// is the output compared.
uint8_t sendByte(uint8_t byte, int port = 0) {
  return testing_host::intCall(0x17, byte, 0, 0, uint16_t(port)).ah();
}

// An ASSERT in a helper returns from the helper alone, so after a bad status the rest of the
// string is skipped but the calling test goes on.
void sendText(const std::string& s) {
  for (char c : s) ASSERT_EQ(sendByte(uint8_t(c)), mp::kStatusReady) << c;
}

// A command's output arrives when the command has run.
std::string waitForFile(const fs::path& p, size_t bytes) {
  // Polls for about 4 seconds at most (400 tries, 10 ms apart). Longer output than expected is
  // returned too, so the caller's comparison still catches it.
  for (int i = 0; i < 400; ++i) {
    const std::string got = fs::exists(p) ? readHost(p) : "";
    if (got.size() >= bytes) return got;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return fs::exists(p) ? readHost(p) : "";
}

struct PrinterPort : ::testing::Test {
  void start(const std::string& lpt1, const std::string& lpt2 = "") {
    machine::MachineConfig c;
    c.lpt1 = lpt1;
    c.lpt2 = lpt2;
    m = std::make_unique<machine::Machine>(c, &host);
    platformAttach(m.get());
  }
  TempDir dir;
  testing_host::FakeHost host;
  // Declared last and so destroyed first, while the host it was given a pointer to still exists.
  std::unique_ptr<machine::Machine> m;
};

TEST_F(PrinterPort, FileTakesTheBytesAndLaterJobsGoToItsEnd) {
  const fs::path out = dir.path() / "out.prn";
  start(out.string());
  sendText("first");
  m->printers().endJobs();
  EXPECT_EQ(readHost(out), "first");
  sendText(" second");
  m->printers().endJobs();
  EXPECT_EQ(readHost(out), "first second");
}

TEST_F(PrinterPort, QuietPortEndsTheJobAtASafePoint) {
  const fs::path out = dir.path() / "out.prn";
  start(out.string());
  sendText("abc");
  // The clock stops one microsecond short of the idle limit, so this pair of steps pins the exact
  // boundary.
  host.now += mp::kJobIdleMicroseconds - 1;
  testing_host::intCall(0x11, 0);
  EXPECT_EQ(readHost(out), "") << "still in the job's buffer";
  host.now += 1;
  testing_host::intCall(0x11, 0);
  EXPECT_EQ(readHost(out), "abc");
}

TEST_F(PrinterPort, CommandReadsTheJobOnItsInput) {
  const fs::path out = dir.path() / "piped.prn";
  // A leading bar makes the rest of the setting a command. The single quotes keep a path with
  // spaces in one piece.
  start("|cat > '" + out.string() + "'");
  sendText("through a pipe");
  m->printers().endJobs();
  EXPECT_EQ(waitForFile(out, 14), "through a pipe");
}

TEST_F(PrinterPort, CommandThatEndsAtOnceTimesOutEveryTry) {
  start("|false");
  EXPECT_TRUE(sendByte('x') & mp::kStatusTimeOut);
  EXPECT_TRUE(sendByte('x') & mp::kStatusTimeOut) << "a retry starts the command again";
}

TEST_F(PrinterPort, PortsWithoutAPrinterTimeOut) {
  start((dir.path() / "no" / "such" / "dir.prn").string());
  struct Case {
    int port;
    const char* why;
  } cases[] = {{0, "a file that cannot be made"}, {1, "no --lpt2"}, {2, "no third port"}};
  for (const Case& c : cases) EXPECT_TRUE(sendByte('x', c.port) & mp::kStatusTimeOut) << c.why;
}

TEST_F(PrinterPort, StatusCallsAnswerReadyWhenAPrinterIsThere) {
  start((dir.path() / "out.prn").string());
  // The function number is in the high byte of AX: 2 asks for the status, 1 initialises the port.
  // Sending a byte is function 0, so sendByte can pass the bare byte.
  EXPECT_EQ(testing_host::intCall(0x17, 0x0200, 0, 0, 0).ah(), mp::kStatusReady);
  EXPECT_EQ(testing_host::intCall(0x17, 0x0100, 0, 0, 0).ah(), mp::kStatusReady);
  EXPECT_TRUE(testing_host::intCall(0x17, 0x0200, 0, 0, 1).ah() & mp::kStatusTimeOut);
}

}  // namespace
