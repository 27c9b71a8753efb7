/*
 * Checks that the IFF writer produces the exact bytes expected and refuses calls that would break
 * nesting or sizes. The fixture creates the file, starts buffered writing and opens the top group;
 * a test then starts a FORM in it, writes chunks, ends the FORM and closes the top group. The
 * finished bytes are compared with the same structure built in memory.
 */
#include <gtest/gtest.h>

#include "files/file_channel.h"
#include "files/iff_ids.h"
#include "files/iff_writer.h"
#include "unit/files/iff_test_support.h"

namespace {
using namespace iff_test;

// A written file, opened and closed around the body of each test.
class IffWriterTest : public ::testing::Test {
 protected:
  IffMachine m{k2};
  int handle = 0;
  IffGroup top;

  void SetUp() override {
    handle = m.create("W.LBM");
    ASSERT_GT(handle, 0);
    fbufBegin(FBUF_WRITE);
    ASSERT_EQ(iffOpenWrite(handle, top, SIZE_UNKNOWN), iff::Ok);
  }
  // Tests call this themselves, once at the end. Buffering ends while the handle is still open,
  // and the host file is read after the close, so the comparison sees what really reached the
  // drive.
  Bytes finish() {
    fbufEnd(handle);
    dosClose(handle);
    return m.get("W.LBM");
  }
};

TEST_F(IffWriterTest, SizesArePatchedAndOddChunksPadded) {
  IffGroup formGroup;
  ASSERT_EQ(iffStartGroup(top, ID_FORM, SIZE_UNKNOWN, ID_ILBM, formGroup), iff::Ok);
  EXPECT_EQ(iffPutChunk(formGroup, iffId("ABCD"), 3, "xyz"), iff::Ok);
  // ABCD gives its size in advance; this chunk does not, so its 5 is filled in when the chunk
  // ends. The FORM's size is filled in the same way: 4 + 12 + 14 = 30.
  ASSERT_EQ(iffPutChunkHeader(formGroup, iffId("EFGH"), SIZE_UNKNOWN), iff::Ok);
  EXPECT_EQ(iffWriteBytes(formGroup, "hello", 5), iff::Ok);
  EXPECT_EQ(iffPutChunkEnd(formGroup), iff::Ok);
  EXPECT_EQ(iffEndGroup(formGroup), iff::Ok);
  EXPECT_EQ(iffCloseWriteGroup(top), iff::Ok);
  const Bytes expect = form("ILBM", chunk("ABCD", {'x', 'y', 'z'}) +
                                        chunk("EFGH", {'h', 'e', 'l', 'l', 'o'}));
  EXPECT_EQ(finish(), expect);
}

TEST_F(IffWriterTest, RefusesWhatTheFormatCannotHold) {
  EXPECT_EQ(iffPutChunkHeader(top, ID_BMHD, 20), iff::ClientError);  // not a group at the top
  EXPECT_EQ(iffWriteBytes(top, "x", 1), iff::ClientError);          // no chunk open
  EXPECT_EQ(iffPutChunkEnd(top), iff::ClientError);
  IffGroup formGroup;
  ASSERT_EQ(iffStartGroup(top, ID_FORM, SIZE_UNKNOWN, ID_ILBM, formGroup), iff::Ok);
  // The one-call form needs a real size, because it also says how much data to take.
  EXPECT_EQ(iffPutChunk(formGroup, ID_BODY, SIZE_UNKNOWN, "x"), iff::ClientError);
  EXPECT_EQ(iffPutChunkHeader(formGroup, 0, 4), iff::ClientError);  // invalid id
  EXPECT_EQ(iffPutChunkHeader(formGroup, ID_CMAP, -2), iff::ClientError);
  // The refused headers before this one left no chunk open, otherwise this call would fail too.
  ASSERT_EQ(iffPutChunkHeader(formGroup, ID_CMAP, 3), iff::Ok);
  EXPECT_EQ(iffPutChunkHeader(formGroup, ID_GRAB, 4), iff::ClientError);  // one still open
  EXPECT_EQ(iffWriteBytes(formGroup, "abcd", 4), iff::ClientError);       // past its size
  // The refused write counted nothing: 2 bytes still fit into the 3. That leaves one missing, so
  // ending the chunk fails and so does closing the group.
  EXPECT_EQ(iffWriteBytes(formGroup, "ab", 2), iff::Ok);
  EXPECT_EQ(iffPutChunkEnd(formGroup), iff::ClientError);  // one byte short
  EXPECT_EQ(iffCloseWriteGroup(formGroup), iff::ClientError);
  finish();
}

TEST_F(IffWriterTest, KnownSizesBoundNestedGroups) {
  IffGroup formGroup;
  ASSERT_EQ(iffStartGroup(top, ID_FORM, 16, ID_ILBM, formGroup), iff::Ok);
  // The bound is counted from the start of the file: the 8 header bytes plus the 16 of the body.
  EXPECT_EQ(formGroup.bound, 8 + 16);
  EXPECT_EQ(iffPutChunk(formGroup, iffId("ABCD"), 6, "123456"), iff::ClientError);  // 4+8+6 > 16
  // The type, a header and 4 bytes use up the 16 exactly. The refused chunk before it must have
  // written nothing, or the final comparison would fail.
  EXPECT_EQ(iffPutChunk(formGroup, iffId("ABCD"), 4, "1234"), iff::Ok);
  EXPECT_EQ(iffEndGroup(formGroup), iff::Ok);
  EXPECT_EQ(iffCloseWriteGroup(top), iff::Ok);
  EXPECT_EQ(finish(), form("ILBM", chunk("ABCD", {'1', '2', '3', '4'})));
}

// Not a fixture test, because SetUp would already have opened a top group. Padded chunks have even
// lengths, so an odd limit such as 101 could never be filled.
TEST(IffWriter, OddLimitIsRefused) {
  IffMachine m(k2);
  const int handle = m.create("W.LBM");
  fbufBegin(FBUF_WRITE);
  IffGroup top;
  EXPECT_EQ(iffOpenWrite(handle, top, 101), iff::ClientError);
  fbufEnd(handle);
  dosClose(handle);
}
}  // namespace
