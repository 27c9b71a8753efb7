/*
 * Judges the IFF reader on small files built in memory and placed on the test machine's C: drive.
 * One group of checks runs a complete load through readImageFile and then collects the stored
 * result with takeReadResult. The other drives the group calls by hand between fbufBegin and
 * fbufEnd: open the file as a top group, step to its FORM, open that as an inner group, then step
 * through or read its chunks. The inner group has to be closed before the top group's position can
 * be checked.
 */
#include <gtest/gtest.h>

#include "files/file_channel.h"
#include "files/iff_ids.h"
#include "files/iff_reader.h"
#include "files/image_file.h"
#include "raster/raster.h"
#include "unit/files/iff_test_support.h"

namespace {
using namespace iff_test;

// A 16 x 1 one-plane picture whose only row is 0xA5 0x0F.
Bytes body16() { return chunk("BODY", {0xA5, 0x0F}); }
Bmhd header16() { return Bmhd{16, 1, 1, 0, 0, 0}; }

// The result comes from takeReadResult, since the return value of readImageFile is dropped here.
// The header check returns false, which lets the load continue to the BODY. T.LBM is overwritten
// on each call, so one machine and one raster serve the whole table.
IffResult readWithCheck(IffMachine& m, const Bytes& file, Raster& raster) {
  m.put("T.LBM", file);
  const int handle = m.open("T.LBM");
  EXPECT_GT(handle, 0);
  ImageFileInfo info;
  info.raster = &raster;
  PaletteEntry palette[PALETTE_SIZE] = {};
  readImageFile(handle, info, palette, [](ImageFileInfo&, const BitmapHeader&) { return false; },
                nullptr);
  dosClose(handle);
  return takeReadResult();
}

struct FileCase {
  const char* name;
  Bytes file;
  IffResult result;
};

TEST(IffReader, DamagedAndForeignFiles) {
  IffMachine m(k2);
  Raster raster;
  ASSERT_EQ(rasterAlloc(raster, 1, 16, 1), 0);
  const Bytes good = form("ILBM", bmhd(header16()) + body16());
  // Written by hand because chunk() stores the true body size. The header claims 100 bytes and two
  // follow.
  const Bytes claim100 = {'B', 'O', 'D', 'Y', 0, 0, 0, 100, 1, 2};
  const Bytes beyond = form("ILBM", bmhd(header16()) + claim100);
  Bytes formTooLong = good;
  // Byte 7 is the low byte of the big-endian FORM size, after four id bytes and three higher size
  // bytes. Here the size is 4 + 28 + 10 = 42, so adding 8 gives 50 without a carry.
  formTooLong[7] = uint8_t(formTooLong[7] + 8);  // FORM claims more than the file holds
  // The valid BODY after the bad chunk makes sure the failure comes from the id and not from a
  // missing picture.
  Bytes badId = form("ILBM", bmhd(header16()) + chunk("BOD\x80", {1, 2}) + body16());
  const FileCase cases[] = {
      {"empty file", {}, iff::NotIff},
      {"seven bytes", {'F', 'O', 'R', 'M', 0, 0, 0}, iff::NotIff},
      {"first chunk not a group", chunk("BMHD", Bytes(20, 0)), iff::NotIff},
      {"top-level LIST", group("LIST", "ILBM", good), iff::BadForm},
      {"top-level CAT", group("CAT ", "ILBM", good), iff::BadForm},
      {"foreign FORM", form("8SVX", bmhd(header16()) + body16()), iff::BadForm},
      {"no BMHD before BODY", form("ILBM", body16()), iff::BadForm},
      {"no BODY", form("ILBM", bmhd(header16())), iff::BadForm},
      {"chunk size beyond the FORM", beyond, iff::BadIff},
      {"FORM beyond the file", formTooLong, iff::BadIff},
      {"invalid chunk id", badId, iff::BadIff},
      {"PROP inside a FORM", form("ILBM", group("PROP", "ILBM", {}) + bmhd(header16()) + body16()),
       iff::BadIff},
      {"BMHD shorter than 20 bytes", form("ILBM", chunk("BMHD", Bytes(10, 0)) + body16()),
       iff::ShortChunk},
      {"good file", good, iff::Done},
  };
  for (const FileCase& c : cases) EXPECT_EQ(readWithCheck(m, c.file, raster), c.result) << c.name;
  rasterFree(&raster);
}

TEST(IffReader, NoHandleIsNoFile) {
  IffMachine m(k2);
  ImageFileInfo info;
  EXPECT_TRUE(readImageFile(0, info, nullptr, nullptr, nullptr));
  EXPECT_EQ(takeReadResult(), iff::NoFile);
  // Taking a result also resets it: the second call gives Ok, so an old failure can't leak into
  // the next load.
  EXPECT_EQ(takeReadResult(), iff::Ok);
}

// Odd chunks carry a pad byte that the reader steps over; nested FORMs and unknown chunks
// are skipped whole.
TEST(IffReader, WalksOddChunksAndSkipsUnknownOnes) {
  IffMachine m(k2);
  // Sizes: 4 for the type, 12 for ANNO with its pad, 22 for the nested FORM, 10 for AUTH with its
  // pad, 28 for BMHD and 10 for BODY make 86, and 94 with the FORM header.
  const Bytes file =
      form("ILBM", chunk("ANNO", {'a', 'b', 'c'}) + form("ILBM", chunk("XXXX", {1})) +
                       chunk("AUTH", {'x'}) + bmhd(header16()) + body16());
  m.put("T.LBM", file);
  const int handle = m.open("T.LBM");
  fbufBegin(FBUF_READ);
  IffGroup top;
  ASSERT_EQ(iffOpenRead(handle, top), iff::Ok);
  EXPECT_EQ(top.bound, int32_t(file.size()));
  ASSERT_EQ(iffNextChunk(top), ID_FORM);
  EXPECT_EQ(top.subtype, ID_ILBM);
  IffGroup inner;
  ASSERT_EQ(iffOpenGroup(top, inner), iff::Ok);
  // The nested FORM is reported by its id but not entered: AUTH comes next, not the XXXX inside
  // it.
  const IffResult expect[] = {iffId("ANNO"), ID_FORM, iffId("AUTH"), ID_BMHD, ID_BODY,
                              iff::EndOfGroup};
  for (const IffResult id : expect) EXPECT_EQ(iffNextFormChunk(inner), id);
  iffCloseGroup(inner);
  // Closing the inner group moves the parent past the whole FORM, so the next step on the parent
  // finds the end.
  EXPECT_EQ(top.position, int32_t(file.size()));
  EXPECT_EQ(iffNextChunk(top), iff::EndOfGroup);
  fbufEnd(handle);
  dosClose(handle);
}

TEST(IffReader, ReadBytesKeepsInsideTheChunk) {
  IffMachine m(k2);
  m.put("T.LBM", form("ILBM", chunk("ABCD", {1, 2, 3})));
  const int handle = m.open("T.LBM");
  fbufBegin(FBUF_READ);
  IffGroup top, inner;
  ASSERT_EQ(iffOpenRead(handle, top), iff::Ok);
  ASSERT_EQ(iffNextChunk(top), ID_FORM);
  ASSERT_EQ(iffOpenGroup(top, inner), iff::Ok);
  ASSERT_EQ(iffNextChunk(inner), iffId("ABCD"));
  uint8_t bytes[4] = {};
  EXPECT_EQ(iffReadBytes(inner, bytes, -1), iff::ClientError);
  // A refused read consumes nothing. Asking for 4 of 3 bytes fails, yet the later read of 2 still
  // starts at the first byte; with one byte left, another 2 are refused and bytesSoFar stays 2.
  EXPECT_EQ(iffReadBytes(inner, bytes, 4), iff::ShortChunk);
  EXPECT_EQ(iffReadBytes(inner, bytes, 0), iff::Ok);
  EXPECT_EQ(iffReadBytes(inner, bytes, 2), iff::Ok);
  EXPECT_EQ(bytes[1], 2);
  EXPECT_EQ(iffReadBytes(inner, bytes, 2), iff::ShortChunk);
  EXPECT_EQ(inner.bytesSoFar, 2);
  EXPECT_EQ(iffNextChunk(inner), iff::EndOfGroup);  // the rest and the pad are skipped
  fbufEnd(handle);
  dosClose(handle);
}
}  // namespace
