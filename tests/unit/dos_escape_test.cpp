// DOS names must never reach a host file outside the drive's directory.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "dos_test_support.h"
#include "platform/near_heap.h"

namespace {

using dos_test::readHost;
using dos_test::TempDir;
using dos_test::writeHost;
namespace fs = std::filesystem;

// C: is outer/drive; outer holds a secret that no DOS name may reach.
struct DosEscape : ::testing::Test {
  // The root is made from outer and the machine from root, so this relies on the order in which
  // the members are declared. config also creates the directory before the machine is built on it.
  DosEscape() : root(outer.path() / "drive"), m(config(root)) {
    platformAttach(&m);
    criticalErrorHandlerInstall();
    writeHost(outer.path() / "secret.txt", "secret");
    writeHost(root / "ok.txt", "ok");
    writeHost(root / "sub" / "f.txt", "f");
  }
  static machine::MachineConfig config(const fs::path& r) {
    fs::create_directories(r);
    machine::MachineConfig c;
    c.drives['C'] = r.string();
    return c;
  }
  // Open through a raw INT 21h with the bytes as given, NULs and all.
  Regs rawOpen(const char* bytes, size_t count) {
    // One byte more than the caller's bytes, for a NUL placed after them. NULs within the bytes
    // stay, which a call taking a C string could not pass on.
    const FarPtr p = nearAlloc(uint16_t(count + 1));
    std::memcpy(farPointer(p), bytes, count);
    farPointer(p)[count] = 0;
    Regs regs;
    regs.ax = 0x3D00;
    regs.ds = p.seg;
    regs.dx = p.off;
    softwareInterrupt(0x21, regs);
    nearFree(p);
    return regs;
  }
  // Reads up to 31 bytes; the zeroed buffer keeps the last byte as terminator. It also closes the
  // handle, so the caller must not use it again.
  std::string contents(int handle) {
    char buf[32] = {};
    dosRead(handle, buf, sizeof buf - 1);
    dosClose(handle);
    return buf;
  }
  void expectSecretUntouched() {
    EXPECT_EQ(readHost(outer.path() / "secret.txt"), "secret");
    EXPECT_EQ(fs::directory_iterator(outer.path()) != fs::directory_iterator(), true);
    // Counting the entries catches a file created beside the drive under whatever name: only the
    // drive directory and secret.txt belong there.
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(outer.path())) ++n;
    EXPECT_EQ(n, 2u) << "nothing new next to the drive";
  }

  // Declaration order matters: the directory must exist before root is derived from it, and root
  // before the machine maps it as C:.
  TempDir outer;
  fs::path root;
  machine::Machine m;
};

TEST_F(DosEscape, ParentNamesStopAtTheRoot) {
  // Kept in a named string because the table below stores only its c_str pointer. It is the full
  // host path of the secret, which DOS must read as a path within the drive.
  const std::string secret = (outer.path() / "secret.txt").string();
  struct Case {
    const char* name;
  } cases[] = {
      {"..\\secret.txt"},       {"C:\\..\\..\\etc\\passwd"},  {"/etc/passwd"},
      {"../secret.txt"},        {"sub/../../secret.txt"},     {"sub\\..\\..\\..\\secret.txt"},
      {"\\..\\secret.txt"},     {"C:..\\secret.txt"},         {"./../secret.txt"},
      {"...\\secret.txt"},      {"..\\\\secret.txt"},         {secret.c_str()},
      {"//secret.txt"},         {"sub/.../secret.txt"},
  };
  for (const Case& c : cases) {
    // Surplus parent steps stop at the root, so "..\secret.txt" means C:\secret.txt. No such file
    // exists yet, hence the failures; the same kind of name is created further down and then lands
    // in the drive.
    EXPECT_EQ(dosOpen(c.name, DOS_READ), -1) << c.name;
    EXPECT_EQ(dosGetAttributes(c.name), -1) << c.name;
    EXPECT_NE(dosFind(0x4E, c.name, 0), 0) << c.name;
  }
  // Going up from the root succeeds without moving, and the empty current directory below confirms
  // it.
  EXPECT_EQ(dosChangeDirectory(".."), 0) << "\"..\" at the root stays there";
  EXPECT_EQ(dosChangeDirectory("..\\..\\.."), 0);
  char cwd[64];
  dosGetCurrentDirectory(0, cwd);
  EXPECT_STREQ(cwd, "");
  EXPECT_EQ(contents(dosOpen("..\\..\\ok.txt", DOS_READ)), "ok") << "the root's own file";

  // What is created through such names lands inside the drive.
  const int h = dosCreate("..\\..\\secret.txt");
  ASSERT_GE(h, 0);
  dosWrite(h, "mine", 4);
  dosClose(h);
  EXPECT_EQ(readHost(root / "secret.txt"), "mine");
  EXPECT_EQ(dosMakeDirectory("..\\escape"), 0);
  EXPECT_TRUE(fs::is_directory(root / "escape"));
  // The target of a rename passes through the same limit as a name to open: the file ends up as
  // moved.txt in the root.
  EXPECT_EQ(dosRename("ok.txt", "..\\..\\moved.txt"), 0);
  EXPECT_TRUE(fs::exists(root / "moved.txt"));
  expectSecretUntouched();
  // The refusals above are ordinary errors and never reach the critical error handler.
  EXPECT_EQ(lastCriticalError(), 0);
}

TEST_F(DosEscape, HostPathsAndIllegalCharactersAreRefused) {
  // The error depends on where the fault lies. "a|b" is bad in its last part and gives 2, while
  // "a+b\ok.txt" is bad in a directory and gives 3, though ok.txt exists. In "x:y" the letter is a
  // drive past the last one; in "ab:c" the colon is not in second place, so it is just an illegal
  // character.
  struct Case {
    const char* name;
    int error;  // from 41h delete: 2 for a bad last name, 3 for a bad path
  } cases[] = {
      {"a|b", 2},       {"a<b", 2},      {"a>b", 2},       {"a\"b", 2},      {"a b", 2},
      {"a*b", 2},       {"a?b", 2},      {"x:y", 3},  {"ab:c", 2},       {"1:\\ok.txt", 3}, {"a;b", 2},
      {"a+b\\ok.txt", 3}, {"s\x01\\ok.txt", 3}, {"s\xff", 2}, {"", 2},        {"sub\\", 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dosDelete(c.name), c.error) << c.name;
    EXPECT_EQ(dosCreate(c.name), -1) << c.name;
  }
  EXPECT_TRUE(fs::exists(root / "ok.txt"));
  // 200 characters find no end within the 128 bytes that are read as a name.
  EXPECT_EQ(dosCreate(std::string(200, 'a').c_str()), -1) << "longer than DOS reads";
  expectSecretUntouched();
}

TEST_F(DosEscape, AnEmbeddedNulEndsTheName) {
  const char name[] = "ok.txt\0/../secret.txt";
  // The size less one drops only the NUL the compiler adds; the embedded one is passed on.
  const Regs regs = rawOpen(name, sizeof name - 1);
  ASSERT_FALSE(regs.carry());
  EXPECT_EQ(contents(regs.ax), "ok");
  const char parent[] = "..\0\\secret.txt";
  // Cut at the NUL this is "..", a directory, which cannot be opened as a file.
  EXPECT_TRUE(rawOpen(parent, sizeof parent - 1).carry());
  // A name with no NUL within the 128 bytes DOS reads is no name.
  const std::string endless(300, 'k');
  EXPECT_TRUE(rawOpen(endless.data(), endless.size()).carry());
}

TEST_F(DosEscape, LinksLeadingOutAreNotFollowed) {
  fs::create_symlink(outer.path() / "secret.txt", root / "out_link");
  fs::create_symlink(outer.path(), root / "out_dir");
  // Points at a host file that does not exist. Creating through the link would bring it into being
  // outside the drive, which the check for nothing_yet rules out.
  fs::create_symlink(outer.path() / "nothing_yet", root / "dangling");
  // Relative to the drive this goes up, back into drive and up again, so it ends at the secret
  // although the text of the link mentions the drive.
  fs::create_symlink("../drive/../secret.txt", root / "relative");
  fs::create_symlink(root / "ok.txt", root / "in_link");
  fs::create_symlink("sub", root / "in_dir");
  for (const char* name : {"OUT_LINK", "DANGLING", "RELATIVE"}) {
    EXPECT_EQ(dosOpen(name, DOS_READ), -1) << name;
    EXPECT_EQ(dosCreate(name), -1) << name;
    EXPECT_EQ(dosOpen(name, DOS_WRITE), -1) << name;
    // 5 is access denied. Even deleting or renaming the link itself is refused.
    EXPECT_EQ(dosSetAttributes(name, DOS_ATTR_READONLY), 5) << name;
    EXPECT_EQ(dosRename(name, "other"), 5) << name;
    EXPECT_EQ(dosDelete(name), 5) << name;
  }
  EXPECT_EQ(dosOpen("OUT_DIR\\SECRET.TXT", DOS_READ), -1);
  EXPECT_EQ(dosCreate("OUT_DIR\\NEW.TXT"), -1);
  EXPECT_EQ(dosChangeDirectory("OUT_DIR"), 5);
  EXPECT_EQ(dosFind(0x4E, "OUT_DIR\\*.*", DOS_ATTR_DIRECTORY), 5);
  EXPECT_FALSE(fs::exists(outer.path() / "nothing_yet"));
  expectSecretUntouched();

  // Links that stay inside work and are listed; the others are not.
  EXPECT_EQ(contents(dosOpen("IN_LINK", DOS_READ)), "ok");
  EXPECT_EQ(contents(dosOpen("IN_DIR\\F.TXT", DOS_READ)), "f");
  // Links that stay inside are listed under their own names, with a linked directory shown as a
  // directory; the four leading out do not appear.
  EXPECT_EQ(dos_test::DosDrive::findAll("*.*", DOS_ATTR_DIRECTORY), "IN_DIR IN_LINK OK.TXT SUB");

  // A link that was fine and is then pointed outside is refused from then on.
  ASSERT_GE(dosOpen("IN_LINK", DOS_READ), 0);
  fs::remove(root / "in_link");
  fs::create_symlink(outer.path() / "secret.txt", root / "in_link");
  EXPECT_EQ(dosOpen("IN_LINK", DOS_READ), -1);
  // So is a directory on the way that turns into a link leading out.
  fs::rename(root / "sub", root / "sub_moved");
  // IN_DIR still points at "sub", which is now itself a link to the outside. The check has to
  // follow the whole chain, not just the first link.
  fs::create_symlink(outer.path(), root / "sub");
  EXPECT_EQ(dosOpen("IN_DIR\\SECRET.TXT", DOS_READ), -1);
  EXPECT_EQ(dosOpen("SUB\\SECRET.TXT", DOS_READ), -1);
}

TEST_F(DosEscape, PipesAndDevicesAreNotOpened) {
  // Opening a pipe for reading waits on the host until a writer comes, so the refusal must come
  // before the open.
  ASSERT_EQ(mkfifo((root / "pipe").c_str(), 0666), 0);
  EXPECT_EQ(dosOpen("PIPE", DOS_READ), -1) << "would block the machine";
  EXPECT_EQ(dosCreate("PIPE"), -1);
  EXPECT_EQ(dos_test::DosDrive::findAll("*.*", 0), "OK.TXT");
}

}  // namespace
