/*
 * Checks how DOS calls report critical errors, meaning a drive that is not ready or a directory
 * that cannot be written. The fixture tests run file calls that must fail and then read
 * lastCriticalError, which holds the error code plus one, or 0 for none, and is cleared by
 * reading. Raw INT 21h calls show the code left in AX. The last two tests build their own machine,
 * one keeping its default INT 24h handler and one installing handlers that record the registers
 * and answer ignore, retry, abort or fail.
 */
#include <sys/stat.h>

#include <cstring>
#include <vector>

#include "dos_test_support.h"
#include "platform/near_heap.h"

namespace {

using dos_test::DosDrive;
using dos_test::writeHost;
namespace fs = std::filesystem;

using DosCritical = DosDrive;

// A raw call with a name, for the error in AX.
Regs nameCall(uint16_t ax, const char* name) {
  // The name has to lie in the machine's own memory, since DS:DX can only address that. The block
  // is freed only after the interrupt has read it, and the extra byte holds the closing NUL.
  const FarPtr p = nearAlloc(uint16_t(std::strlen(name) + 1));
  std::memcpy(farPointer(p), name, std::strlen(name) + 1);
  Regs regs;
  regs.ax = ax;
  regs.ds = p.seg;
  regs.dx = p.off;
  softwareInterrupt(0x21, regs);
  nearFree(p);
  return regs;
}

TEST_F(DosCritical, AnUnmappedDriveIsNotReady) {
  // One call of several kinds on drives with nothing mapped; each must fail by its own convention,
  // -1, nonzero or 0, yet leave the same critical error.
  struct Case {
    const char* what;
    std::function<bool()> fails;
  } cases[] = {
      {"open", [] { return dosOpen("A:\\PIC.LBM", DOS_READ) == -1; }},
      {"create", [] { return dosCreate("B:NEW.LBM") == -1; }},
      {"find", [] { return dosFind(0x4E, "A:\\*.*", 0) != 0; }},
      {"chdir", [] { return dosChangeDirectory("A:\\") != 0; }},
      {"mkdir", [] { return dosMakeDirectory("D:\\X") != 0; }},
      {"free space", [] { return dosFreeDiskSpace(1) == 0; }},
      {"attributes", [] { return dosGetAttributes("E:X") == -1; }},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.fails()) << c.what;
    EXPECT_EQ(lastCriticalError(), 3) << c.what << ": drive not ready is code 2";
    // The second read gives 0, so one case cannot pass on the error of the case before.
    EXPECT_EQ(lastCriticalError(), 0) << "read and cleared";
  }
  const Regs regs = nameCall(0x3D00, "A:\\PIC.LBM");
  EXPECT_TRUE(regs.carry());
  // AX holds 13h plus the critical error code: 13h + 2 = 15h.
  EXPECT_EQ(regs.ax, 0x15) << "ignored: the call fails with \"drive not ready\"";
  // Drops the error left by the raw call; otherwise the check after the Z: open would see it.
  lastCriticalError();
  EXPECT_EQ(dosOpen("Z:\\PIC.LBM", DOS_READ), -1);
  EXPECT_EQ(lastCriticalError(), 0) << "past the last drive: no drive at all";
}

TEST_F(DosCritical, AReadOnlyDirectoryIsWriteProtected) {
  writeHost(dir.path() / "ro" / "old.txt", "old");
  fs::create_directory(dir.path() / "ro" / "inner");
  // Taking write permission from the directory stands for a write-protected disk. The file inside
  // keeps its own permissions, yet opening it for writing must fail too, which is stricter than
  // the host's own rule.
  chmod((dir.path() / "ro").c_str(), 0555);
  struct Case {
    const char* what;
    std::function<bool()> fails;
  } cases[] = {
      {"create", [] { return dosCreate("RO\\NEW.TXT") == -1; }},
      {"create over", [] { return dosCreate("RO\\OLD.TXT") == -1; }},
      {"open to write", [] { return dosOpen("RO\\OLD.TXT", DOS_READ_WRITE) == -1; }},
      {"delete", [] { return dosDelete("RO\\OLD.TXT") != 0; }},
      {"rename", [] { return dosRename("RO\\OLD.TXT", "RO\\NEW.TXT") != 0; }},
      {"mkdir", [] { return dosMakeDirectory("RO\\DIR") != 0; }},
      {"rmdir", [] { return dosRemoveDirectory("RO\\INNER") != 0; }},
      {"attributes", [] { return dosSetAttributes("RO\\OLD.TXT", DOS_ATTR_READONLY) != 0; }},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.fails()) << c.what;
    EXPECT_EQ(lastCriticalError(), 1) << c.what << ": write protect is code 0";
  }
  EXPECT_EQ(dos_test::readHost(dir.path() / "ro" / "old.txt"), "old");
  EXPECT_FALSE(fs::exists(dir.path() / "ro" / "new.txt")) << "also when run as root";
  EXPECT_TRUE(fs::exists(dir.path() / "ro" / "inner"));

  const Regs regs = nameCall(0x3C00, "RO\\NEW.TXT");
  // Code 0 for write protect gives 13h + 0.
  EXPECT_EQ(regs.ax, 0x13) << "ignored: \"write protected\"";
  lastCriticalError();
  const int h = dosOpen("RO\\OLD.TXT", DOS_READ);
  EXPECT_GE(h, 0) << "reading is fine";
  dosClose(h);
  EXPECT_EQ(lastCriticalError(), 0);
  EXPECT_EQ(dosCreate("OUTSIDE.TXT") >= 0, true) << "the rest of the drive is writable";
  EXPECT_EQ(lastCriticalError(), 0);
}

TEST(DosCriticalHandler, TheDefaultHandlerFailsTheCall) {
  // No handler is installed here, so the machine's own answer to INT 24h applies: the call fails
  // with 83 instead of the 13h-based code.
  machine::Machine m;
  platformAttach(&m);
  const Regs regs = nameCall(0x3D00, "A:\\PIC.LBM");
  EXPECT_TRUE(regs.carry());
  EXPECT_EQ(regs.ax, 83) << "fail on INT 24h";
}

TEST(DosCriticalHandler, TheHandlerSeesTheErrorAndMayRetryOrAbort) {
  dos_test::TempDir d;
  fs::create_directory(d.path() / "ro");
  chmod((d.path() / "ro").c_str(), 0555);
  machine::Machine m(dos_test::DosDrive::config(d.path()));
  platformAttach(&m);
  std::vector<Regs> seen;
  std::vector<uint8_t> answers;
  dosSetVector(0x24, makeFarRoutine([&](Regs& r) {
    // Records the registers as they arrive, before the answer overwrites AL. Answers are 0 ignore,
    // 1 retry, 2 abort and 3 fail; once the list runs out the handler says fail, so a test cannot
    // loop on it.
    seen.push_back(r);
    const size_t i = seen.size() - 1;
    r.setAl(i < answers.size() ? answers[i] : 3);
  }));

  answers = {1, 1, 0};  // retry, retry, ignore
  EXPECT_EQ(dosCreate("RO\\X.TXT"), -1);
  // One handler call per attempt: the first try and two retries, the last of them ignored.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].di & 0xFF, 0) << "write protect";
  EXPECT_EQ(seen[0].al(), 2) << "drive C:";
  // Bit 7 clear means a disk error, bit 0 set means the failing operation was a write.
  EXPECT_EQ(seen[0].ah() & 0x81, 0x01) << "a disk error while writing";
  // Bits 3, 4 and 5 say which answers are permitted: 08h + 10h + 20h = 38h.
  EXPECT_EQ(seen[0].ah() & 0x38, 0x38) << "fail, retry and ignore allowed";

  seen.clear();
  answers = {1, 0};
  EXPECT_EQ(dosOpen("A:X", DOS_READ), -1);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].di & 0xFF, 2);
  EXPECT_EQ(seen[0].al(), 0);
  EXPECT_EQ(seen[0].ah() & 0x01, 0) << "reading";

  seen.clear();
  answers = std::vector<uint8_t>(100, 1);  // retry for ever
  EXPECT_EQ(dosOpen("A:X", DOS_READ), -1);
  // The list would allow 100 retries, so the limit of 16 comes from the DOS side.
  EXPECT_EQ(seen.size(), 16u) << "DOS gives up in the end";

  seen.clear();
  answers = {1};  // retry, and the directory became writable meanwhile
  dosSetVector(0x24, makeFarRoutine([&](Regs& r) {
    seen.push_back(r);
    // Clears the cause before answering retry, so the second attempt succeeds and the handler is
    // called just once.
    chmod((d.path() / "ro").c_str(), 0755);
    r.setAl(1);
  }));
  const int h = dosCreate("RO\\X.TXT");
  EXPECT_GE(h, 0);
  EXPECT_EQ(seen.size(), 1u);

  dosSetVector(0x24, makeFarRoutine([](Regs& r) { r.setAl(2); }));
  // Abort does not return an error to the caller; it leaves through an exception that unwinds the
  // call.
  EXPECT_THROW(dosOpen("A:X", DOS_READ), machine::ProgramExit) << "abort ends the program";
}

}  // namespace
