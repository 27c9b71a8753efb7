/*
 * Exercises the emulated DOS file services from end to end: handles and transfers, attributes and
 * renames, directories, drives, console output, interrupt vectors and program exit. Most tests use
 * a fixture whose temporary directory serves as drive C:, act through DOS calls and then look at
 * the host files to confirm the effect, or prepare host files and reach them by DOS names.
 * Expected numbers are DOS error codes, such as 2 for no file, 3 for no path and 5 for access
 * denied. The order of calls matters within a test, since the current directory, the drive and
 * open handles carry over.
 */
#include <sys/stat.h>

#include <cstring>
#include <vector>

#include "dos_test_support.h"
#include "platform/near_heap.h"

namespace {

using dos_test::DosDrive;
using dos_test::readHost;
using dos_test::writeHost;
namespace fs = std::filesystem;

using DosFiles = DosDrive;

TEST_F(DosFiles, CreateWriteSeekReadAndTruncate) {
  const int h = dosCreate("Pic.LBM");
  ASSERT_GE(h, 5) << "handles 0-4 are the standard devices";
  EXPECT_EQ(dosWrite(h, "hello world", 11), 11);
  // A seek of 0 from the current position moves nothing and reports where the handle stands.
  EXPECT_EQ(dosSeek(h, 0, DOS_SEEK_CUR), 11);
  // Five back from the end of 11 bytes is 6, the start of "world". The read then asks for 16 bytes
  // and gets the 5 that are left.
  EXPECT_EQ(dosSeek(h, -5, DOS_SEEK_END), 6);
  char buf[16] = {};
  EXPECT_EQ(dosRead(h, buf, 16), 5);
  EXPECT_STREQ(buf, "world");
  EXPECT_EQ(dosSeek(h, 5, DOS_SEEK_SET), 5);
  // The position is 5, so an empty write cuts the file there and leaves "hello".
  EXPECT_EQ(dosWrite(h, "", 0), 0) << "a write of nothing truncates";
  EXPECT_EQ(dosClose(h), 0);
  EXPECT_EQ(dosClose(h), 6) << "closing twice: invalid handle";
  EXPECT_EQ(readHost(dir.path() / "pic.lbm"), "hello") << "new names are lower case on the host";
  EXPECT_EQ(lastCriticalError(), 0);
}

TEST_F(DosFiles, LargeTransfersAndFarBuffers) {
  // 40000 does not fit a signed 16-bit number, so a count or result treated as signed would show
  // up here.
  std::string big(40000, '\0');
  for (size_t i = 0; i < big.size(); ++i) big[i] = char(i * 7);
  const int h = dosCreate("BIG.DAT");
  EXPECT_EQ(dosWrite(h, big.data(), uint16_t(big.size())), 40000);
  EXPECT_EQ(dosSeek(h, 0, DOS_SEEK_SET), 0);
  std::string back(40000, 'x');
  EXPECT_EQ(dosRead(h, back.data(), 40000), 40000);
  EXPECT_EQ(back, big);

  const uint16_t seg = dosAlloc(1000);
  EXPECT_EQ(dosSeek(h, 100, DOS_SEEK_SET), 100);
  EXPECT_EQ(dosReadFar(h, FarPtr{seg, 0}, 1000), 1000);
  // Offset 5 of a read begun at 100 is file byte 105, and 105 * 7 = 735, which is 223 in a byte.
  EXPECT_EQ(peekByte(seg, 5), uint8_t(105 * 7));
  EXPECT_EQ(dosSeek(h, 0, DOS_SEEK_END), 40000);
  // The ten bytes go on at the end, so the file grows to 40010 and the handle is at the end again
  // for the read that returns 0.
  EXPECT_EQ(dosWriteFar(h, FarPtr{seg, 0}, 10), 10);
  EXPECT_EQ(dosReadFar(h, FarPtr{seg, 0}, 10), 0) << "at the end";
  dosClose(h);
  EXPECT_EQ(fs::file_size(dir.path() / "big.dat"), 40010u);
}

TEST_F(DosFiles, OpenModesAndHandleRules) {
  writeHost(dir.path() / "Data.Txt", "abc");
  EXPECT_EQ(dosOpen("missing.txt", DOS_READ), -1);
  const int r = dosOpen("data.txt", DOS_READ);
  ASSERT_GE(r, 0) << "case-insensitive lookup";
  EXPECT_EQ(dosWrite(r, "x", 1), -1) << "read-only handle";
  dosClose(r);
  const int w = dosOpen("DATA.TXT", DOS_WRITE);
  char c;
  EXPECT_EQ(dosRead(w, &c, 1), -1) << "write-only handle";
  EXPECT_EQ(dosWrite(w, "X", 1), 1);
  dosClose(w);
  EXPECT_EQ(readHost(dir.path() / "Data.Txt"), "Xbc") << "the host name is kept";

  Regs regs;
  // Done as a raw call because the access code goes into AL directly; 12 is the error for an
  // invalid access code.
  regs.ax = 0x3D07;  // access code 7
  regs.ds = dataSegment();
  regs.dx = nearAlloc(16).off;
  // Nine bytes: eight characters and the NUL.
  std::memcpy(farPointer(regs.ds, regs.dx), "DATA.TXT", 9);
  softwareInterrupt(0x21, regs);
  EXPECT_TRUE(regs.carry());
  EXPECT_EQ(regs.ax, 12);

  // Tries to fill the whole table with one file. The count of 15 holds only because the handles
  // used earlier in this test were closed.
  int handles[20];
  int opened = 0;
  for (int& h : handles) {
    h = dosOpen("data.txt", DOS_READ);
    if (h >= 0) ++opened;
  }
  EXPECT_EQ(opened, 15) << "20 handles, five taken by the standard devices";
  for (int h : handles) {
    if (h >= 0) dosClose(h);
  }
  // A handle number beyond the table must be refused, not used as an index.
  EXPECT_EQ(dosRead(99, &c, 1), -1);
}

TEST_F(DosFiles, ReadOnlyFilesDeleteAndRename) {
  writeHost(dir.path() / "a.txt", "A");
  writeHost(dir.path() / "b.txt", "B");
  EXPECT_EQ(dosGetAttributes("A.TXT"), DOS_ATTR_ARCHIVE);
  EXPECT_EQ(dosSetAttributes("A.TXT", DOS_ATTR_READONLY), 0);
  // The read-only attribute is kept as the host's owner write permission, so it is visible outside
  // DOS.
  EXPECT_EQ(fs::status(dir.path() / "a.txt").permissions() & fs::perms::owner_write,
            fs::perms::none);
  // Archive is reported as well, though only read-only was set.
  EXPECT_EQ(dosGetAttributes("A.TXT"), DOS_ATTR_READONLY | DOS_ATTR_ARCHIVE);
  EXPECT_EQ(dosOpen("A.TXT", DOS_READ_WRITE), -1) << "read-only: access denied";
  EXPECT_EQ(dosCreate("A.TXT"), -1);
  EXPECT_EQ(dosDelete("A.TXT"), 5);
  // Setting archive alone clears read-only; without it the rename and delete below would be
  // refused.
  EXPECT_EQ(dosSetAttributes("A.TXT", DOS_ATTR_ARCHIVE), 0);
  // The directory attribute describes what an entry is and cannot be given to a file.
  EXPECT_EQ(dosSetAttributes("A.TXT", DOS_ATTR_DIRECTORY), 5);
  EXPECT_EQ(dosGetAttributes("NONE.TXT"), -1);

  EXPECT_EQ(dosRename("none.txt", "c.txt"), 2);
  EXPECT_EQ(dosRename("a.txt", "c.txt"), 0);
  EXPECT_EQ(readHost(dir.path() / "c.txt"), "A");
  EXPECT_EQ(dosDelete("C.TXT"), 0);
  EXPECT_EQ(dosDelete("C.TXT"), 2);
  EXPECT_FALSE(fs::exists(dir.path() / "c.txt"));
  EXPECT_EQ(lastCriticalError(), 0);
}

// A rename onto an existing file replaces it in one step (what a save under a scratch
// name relies on); directories and read-only files are not replaced.
TEST_F(DosFiles, RenameReplacesFilesButNotDirectoriesOrReadOnlyFiles) {
  writeHost(dir.path() / "new.tmp", "NEW");
  writeHost(dir.path() / "Old.Lbm", "OLD");
  ASSERT_EQ(dosRename("NEW.TMP", "old.lbm"), 0);
  EXPECT_EQ(readHost(dir.path() / "Old.Lbm"), "NEW") << "the host entry keeps its own name";
  EXPECT_FALSE(fs::exists(dir.path() / "new.tmp"));
  // On a host that tells case apart, a second entry named old.lbm would mean the rename had missed
  // the existing Old.Lbm.
  EXPECT_FALSE(fs::exists(dir.path() / "old.lbm"));

  // The first rename used up the scratch file, so it is made again for the two refusals.
  writeHost(dir.path() / "new.tmp", "NEW");
  ASSERT_EQ(dosMakeDirectory("SUB"), 0);
  EXPECT_EQ(dosRename("NEW.TMP", "SUB"), 5);
  writeHost(dir.path() / "ro.lbm", "RO");
  ASSERT_EQ(dosSetAttributes("RO.LBM", DOS_ATTR_READONLY), 0);
  EXPECT_EQ(dosRename("NEW.TMP", "RO.LBM"), 5);
  // A refused rename must leave both sides as they were, target and source.
  EXPECT_EQ(readHost(dir.path() / "ro.lbm"), "RO");
  EXPECT_EQ(readHost(dir.path() / "new.tmp"), "NEW");
  EXPECT_EQ(dosSetAttributes("RO.LBM", DOS_ATTR_ARCHIVE), 0);
  EXPECT_EQ(lastCriticalError(), 0);
}

TEST_F(DosFiles, DirectoriesAndTheCurrentDirectory) {
  // Two numberings meet here: the drive calls count A: as 0, so C: is 2, while the directory call
  // takes 0 for the current drive and 1 for A:, so C: is 3 and I: is 9.
  EXPECT_EQ(dosGetDrive(), 2) << "C: at start";
  // Filled with junk so that the empty string below must have been written by the call.
  char cwd[64] = "junk";
  EXPECT_EQ(dosGetCurrentDirectory(0, cwd), 0);
  EXPECT_STREQ(cwd, "") << "the root at start";
  EXPECT_EQ(dosMakeDirectory("work"), 0);
  EXPECT_EQ(dosMakeDirectory("WORK"), 5);
  EXPECT_EQ(dosMakeDirectory("work\\sub"), 0);
  EXPECT_TRUE(fs::is_directory(dir.path() / "work" / "sub"));
  EXPECT_EQ(dosChangeDirectory("work/sub"), 0) << "/ separates as \\ does";
  EXPECT_EQ(dosGetCurrentDirectory(3, cwd), 0);
  EXPECT_STREQ(cwd, "WORK\\SUB") << "upper case, no leading backslash";
  const int h = dosCreate("in.txt");
  dosClose(h);
  EXPECT_TRUE(fs::exists(dir.path() / "work" / "sub" / "in.txt"));
  EXPECT_EQ(dosOpen("..\\SUB\\IN.TXT", DOS_READ) >= 0, true);
  EXPECT_EQ(dosOpen("\\work\\sub\\in.txt", DOS_READ) >= 0, true);
  // The current directory cannot be removed, which gives 16. After stepping out the error becomes
  // 5 for the file still inside, and only once that is deleted does the removal work.
  EXPECT_EQ(dosRemoveDirectory("C:\\WORK\\SUB"), 16) << "the current directory";
  EXPECT_EQ(dosChangeDirectory(".."), 0);
  EXPECT_EQ(dosRemoveDirectory("sub"), 5) << "not empty";
  EXPECT_EQ(dosDelete("sub\\in.txt"), 0);
  EXPECT_EQ(dosRemoveDirectory("sub"), 0);
  EXPECT_EQ(dosChangeDirectory("nowhere"), 3);
  EXPECT_EQ(dosChangeDirectory("\\"), 0);
  EXPECT_EQ(dosGetCurrentDirectory(0, cwd), 0);
  EXPECT_STREQ(cwd, "");
  EXPECT_EQ(dosGetCurrentDirectory(9, cwd), 15) << "I: is past the last drive";
  EXPECT_EQ(dosChangeDirectory("work\\"), 0) << "a trailing backslash is fine for a directory";
  writeHost(dir.path() / "plain", "x");
  // A plain file is no directory, so the path counts as not found.
  EXPECT_EQ(dosChangeDirectory("\\plain"), 3);
}

TEST_F(DosFiles, DrivesCountFreeSpaceAndSelection) {
  // The result is the number of drives, whether or not the letter was accepted, so only
  // dosGetDrive tells if the change took place.
  EXPECT_EQ(dosSetDrive(2), 5) << "A: to E:, as LASTDRIVE=E";
  EXPECT_EQ(dosSetDrive(20), 5);
  EXPECT_EQ(dosGetDrive(), 2) << "a letter past the last drive is not taken";
  EXPECT_EQ(dosSetDrive(0), 5);
  EXPECT_EQ(dosGetDrive(), 0) << "A: can be chosen even with nothing in it";
  // Back to C:, so that 0 for the current drive and 3 for C: ask about the same disk below.
  dosSetDrive(2);

  const uint32_t free = dosFreeDiskSpace(0);
  EXPECT_GT(free, 0u);
  EXPECT_EQ(free, dosFreeDiskSpace(3));
  EXPECT_EQ(dosFreeDiskSpace(10), 0u) << "past the last drive";
  Regs regs;
  regs.ax = 0x3600;
  regs.dx = 0;
  softwareInterrupt(0x21, regs);
  // AX is sectors per cluster, CX bytes per sector, BX free clusters and DX all clusters. The
  // limits keep a cluster at 64 * 512 = 32768 bytes at most, and free space can never exceed the
  // total.
  EXPECT_LE(regs.ax, 64);
  EXPECT_EQ(regs.cx, 512);
  EXPECT_LE(regs.bx, regs.dx);
}

TEST(DosDrives, MoreDrivesAndTheStartDirectoryDefault) {
  dos_test::TempDir c, f;
  dos_test::writeHost(f.path() / "on_f.txt", "F");
  machine::MachineConfig cfg;
  cfg.drives['F'] = f.path().string();
  // The directory does not exist, yet the letter still counts, which makes G: the last drive and
  // the count 7.
  cfg.drives['G'] = (f.path() / "missing").string();
  const fs::path here = fs::current_path();
  // No C: is configured, so the machine takes the current directory when it is built. Changing
  // back right afterwards proves that it keeps that path and does not look it up later.
  fs::current_path(c.path());
  machine::Machine m(cfg);
  fs::current_path(here);
  platformAttach(&m);
  dos_test::writeHost(c.path() / "on_c.txt", "C");
  EXPECT_EQ(dosSetDrive(2), 7) << "up to G:";
  EXPECT_GE(dosOpen("C:\\ON_C.TXT", DOS_READ), 0) << "C: is the start directory";
  EXPECT_GE(dosOpen("f:on_f.txt", DOS_READ), 0);
  EXPECT_EQ(dosOpen("F:ON_C.TXT", DOS_READ), -1);
  EXPECT_EQ(dosSetDrive(5), 7);
  EXPECT_EQ(dosGetDrive(), 5);
  EXPECT_GE(dosOpen("ON_F.TXT", DOS_READ), 0);
  EXPECT_EQ(dosRename("ON_F.TXT", "C:\\MOVED.TXT"), 17) << "not the same device";
}

TEST_F(DosFiles, PrintGoesToTheScreenBiosAndStopsAtDollar) {
  std::string screen;
  // Stands in for the screen BIOS and collects the characters sent with function 0Eh. The lambda
  // writes to the local string by reference.
  dosSetVector(0x10, makeFarRoutine([&screen](Regs& r) {
    if (r.ah() == 0x0E) screen += char(r.al());
  }));
  char text[] = "Price: 5$ only";
  testing::internal::CaptureStdout();
  dosPrint(text);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(screen, "Price: 5");
  EXPECT_EQ(out, "Price: 5");
  EXPECT_STREQ(text, "Price: 5$ only") << "the text is as it was";
  char plain[] = "line\r\n";
  dosPrint(plain);
  EXPECT_EQ(screen, "Price: 5line\r\n");
  EXPECT_EQ(dosWrite(1, "ab", 2), 2);
  EXPECT_EQ(screen, "Price: 5line\r\nab") << "standard output is the console";
  // Takes 7F00h bytes, which leaves too little for a comfortable transfer buffer; printing must
  // still work.
  const FarPtr hog = nearAlloc(0x7F00);  // the near heap nearly full
  ASSERT_NE(hog.seg, 0);
  char late[] = " still printed";
  dosPrint(late);
  EXPECT_EQ(screen, "Price: 5line\r\nab still printed");
  // Not even the smallest transfer buffer left: the characters go out one by one.
  std::vector<FarPtr> rest;
  // Uses up each block size before halving it, from 4096 down to 1, so in the end not even one
  // byte can be had. A zero segment marks a failed allocation.
  for (uint16_t size = 0x1000; size > 0; size = uint16_t(size / 2)) {
    for (FarPtr q = nearAlloc(size); q.seg != 0; q = nearAlloc(size)) rest.push_back(q);
  }
  char last[] = " DI2";
  dosPrint(last);
  EXPECT_EQ(screen, "Price: 5line\r\nab still printed DI2");
  for (const FarPtr& q : rest) nearFree(q);
  nearFree(hog);
}

TEST_F(DosFiles, VectorsVersionAndTransferArea) {
  const FarPtr routine = makeFarRoutine([](Regs&) {});
  const FarPtr old = dosGetVector(0x60);
  dosSetVector(0x60, routine);
  EXPECT_EQ(dosGetVector(0x60), routine);
  // Puts the earlier vector back after the check.
  dosSetVector(0x60, old);
  Regs regs;
  regs.ax = 0x3000;
  softwareInterrupt(0x21, regs);
  EXPECT_EQ(regs.al(), 5);
  EXPECT_EQ(regs.ah(), 0);
  EXPECT_EQ(dosGetTransferArea(), (FarPtr{m.dos().pspSegment(), 0x80})) << "default PSP:80h";
  dosSetTransferArea(FarPtr{0x2000, 0x10});
  EXPECT_EQ(dosGetTransferArea(), (FarPtr{0x2000, 0x10}));
  // The same area seen as a host pointer instead of segment and offset.
  EXPECT_EQ(dosTransferArea(), farPointer(0x2000, 0x10));
  regs = {};
  regs.ax = 0x0100;  // keyboard input: not ours
  softwareInterrupt(0x21, regs);
  EXPECT_TRUE(regs.carry());
  // An unsupported function must report error 1 with carry set rather than seem to work.
  EXPECT_EQ(regs.ax, 1);
}

TEST(DosExit, TerminateEndsTheRunWithItsStatus) {
  machine::Machine m;
  platformAttach(&m);
  try {
    dosExit(42);
    // Reached only if the call returns, which it must not: the exception carries the status out.
    FAIL() << "4Ch came back";
  } catch (const machine::ProgramExit& e) {
    EXPECT_EQ(e.status, 42);
  }
}

}  // namespace
