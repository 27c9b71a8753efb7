// A drive with a room cap (--drive-kb): it reports the cap as its free space, fills up as
// files grow, takes only what fits, and gets room back as files shrink or go.
#include "dos_test_support.h"

namespace {

using dos_test::TempDir;
namespace fs = std::filesystem;

constexpr unsigned kCapKb = 4;  // 8 sectors

struct DosSpace : ::testing::Test {
  DosSpace() : m(config()) {
    platformAttach(&m);
    criticalErrorHandlerInstall();
  }
  machine::MachineConfig config() const {
    machine::MachineConfig c;
    c.drives['C'] = dir.path().string();
    c.drives['D'] = other.path().string();
    c.driveKb['C'] = kCapKb;
    return c;
  }
  // Returns the open handle, which the caller must close, and leaves the accepted byte count in
  // written. The count passed to dosWrite is 16 bits wide, so sizes must stay below 64 KB.
  int create(const char* name, uint32_t bytes) {
    const int h = dosCreate(name);
    const std::string data(bytes, 'x');
    written = bytes ? dosWrite(h, data.data(), uint16_t(bytes)) : 0;
    return h;
  }
  // Must stay ahead of m: config() reads both paths while m is being built.
  TempDir dir, other;
  machine::Machine m;
  int32_t written = 0;
};

TEST_F(DosSpace, TheCapIsTheFreeSpaceAndFilesTakeFromIt) {
  // Drives are numbered from 1 for A:, so 3 is C: and 4 is D:.
  EXPECT_EQ(dosFreeDiskSpace(3), kCapKb * 1024u);
  dosClose(create("a.dat", 1000));
  // 1000 bytes occupy two 512-byte sectors, leaving 3072 of 4096.
  EXPECT_EQ(dosFreeDiskSpace(3), kCapKb * 1024u - 1024u) << "whole sectors";
  EXPECT_GT(dosFreeDiskSpace(4), kCapKb * 1024u) << "D: has the host's room";
}

TEST_F(DosSpace, AWriteTakesWhatFitsAndAFullDriveTakesNothing) {
  const int h = create("a.dat", 3000);
  EXPECT_EQ(written, 3000);
  const std::string more(2000, 'y');
  // 1096 bytes fit: 72 left in the file's sixth sector and 1024 in the two free sectors.
  EXPECT_EQ(dosWrite(h, more.data(), 2000), int32_t(kCapKb * 1024 - 3000));
  EXPECT_EQ(dosWrite(h, more.data(), 10), 0);
  EXPECT_EQ(lastCriticalError(), 0) << "a full disk is a short write, not a critical error";
  EXPECT_EQ(dosFreeDiskSpace(3), 0u);
  // Overwriting what the file holds needs no room.
  EXPECT_EQ(dosSeek(h, 0, DOS_SEEK_SET), 0);
  EXPECT_EQ(dosWrite(h, more.data(), 2000), 2000);
  dosClose(h);
  EXPECT_EQ(fs::file_size(dir.path() / "a.dat"), kCapKb * 1024u);
}

TEST_F(DosSpace, DeletingTruncatingAndCreatingOverGiveRoomBack) {
  dosClose(create("a.dat", 4096));
  EXPECT_EQ(dosFreeDiskSpace(3), 0u);
  EXPECT_EQ(dosDelete("a.dat"), 0);
  EXPECT_EQ(dosFreeDiskSpace(3), 4096u);

  int h = create("b.dat", 4096);
  EXPECT_EQ(dosSeek(h, 1024, DOS_SEEK_SET), 1024);
  // In DOS a write of zero bytes sets the file's length to the current position, so the seek to
  // 1024 decides what remains.
  EXPECT_EQ(dosWrite(h, "", 0), 0);
  dosClose(h);
  EXPECT_EQ(dosFreeDiskSpace(3), 3072u) << "a write of nothing cut the file to 1024 bytes";

  h = create("b.dat", 0);
  dosClose(h);
  EXPECT_EQ(dosFreeDiskSpace(3), 4096u) << "creating over a file empties it";
}

TEST_F(DosSpace, SeekingPastTheEndCountsTheGap) {
  const int h = create("a.dat", 0);
  EXPECT_EQ(dosSeek(h, 4090, DOS_SEEK_SET), 4090);
  // The gap up to 4090 uses up the cap although nothing was written there, so 6 of the 10 bytes
  // fit.
  EXPECT_EQ(dosWrite(h, "0123456789", 10), 6);
  dosClose(h);
}

}  // namespace
