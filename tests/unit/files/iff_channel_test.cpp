/*
 * Checks the buffered file channel against plain expectations of what reads, seeks and writes do.
 * A helper takes DOS memory until a chosen amount is free, which decides whether the channel gets
 * a buffer, and of what size. The read and write tests then run the same steps with and without
 * one, so the buffer may change nothing the caller can see. A test opens the file, begins the
 * buffer, works through the channel, and ends the buffer before closing the handle.
 */
#include <gtest/gtest.h>

#include "files/file_channel.h"
#include "unit/files/iff_test_support.h"

namespace {
using namespace iff_test;

// Takes DOS memory until only `paragraphs` are left free, for the life of the object.
struct MemoryHog {
  uint16_t segment = 0;
  explicit MemoryHog(uint16_t paragraphs) {
    const uint16_t largest = dosLargestFreeParagraphs();
    // The block itself costs one more paragraph for its control block, hence the - 1: with L free,
    // it takes L - paragraphs - 1 and one more, and exactly `paragraphs` remain. If there is too
    // little to begin with, nothing is taken and the segment stays 0.
    if (largest > paragraphs + 1) segment = dosAlloc(uint32_t(largest - paragraphs - 1) * 16);
  }
  ~MemoryHog() { dosFree(segment); }
};

TEST(IffChannel, BufferSizeLeavesFourKilobytesFree) {
  struct Case {
    uint16_t freeParagraphs;
    uint16_t size;
  };
  // A block costs its paragraphs plus one for its control block; 4096 bytes are 256.
  const Case cases[] = {{4000, 16384}, {1281, 16384}, {1280, 8192}, {769, 8192},
                        {768, 4096},   {289, 512},    {288, 0}};
  // The size halves from 16384 until it fits. 16384 bytes are 1024 paragraphs, and 1024 + 1 + 256
  // = 1281; with one paragraph less it drops to 8192. The smallest buffer, 512 bytes, needs 32 + 1
  // + 256 = 289, and below that there is none.
  for (const Case& c : cases) {
    IffMachine m(k2);
    MemoryHog hog(c.freeParagraphs);
    ASSERT_EQ(dosLargestFreeParagraphs(), c.freeParagraphs);
    fbufBegin(FBUF_READ);
    EXPECT_EQ(fileBuffer.size, c.size) << c.freeParagraphs << " paragraphs free";
    EXPECT_EQ(fileBuffer.segment != 0, c.size != 0);
    fbufEnd(0);
    EXPECT_EQ(dosLargestFreeParagraphs(), c.freeParagraphs) << "buffer released";
  }
}

Bytes pattern(int n) {
  Bytes b(static_cast<size_t>(n));
  // i * 7 alone repeats every 256 bytes; the slow second term shifts it, so data from a wrong
  // block shows.
  for (int i = 0; i < n; ++i) b[size_t(i)] = uint8_t(i * 7 + i / 251);
  return b;
}

// The same reads and seeks give the same bytes with and without a buffer.
TEST(IffChannel, ReadsAndSeeksAlikeBufferedOrNot) {
  for (const bool buffered : {true, false}) {
    IffMachine m(k2);
    // 100 paragraphs are fewer than the 289 of the smallest buffer, so the channel has to work
    // without one.
    MemoryHog hog(buffered ? 4000 : 100);
    const Bytes data = pattern(40000);
    m.put("R.BIN", data);
    const int handle = m.open("R.BIN");
    fbufBegin(FBUF_READ);
    ASSERT_EQ(fileBuffer.segment != 0, buffered);
    fbufPrefetch(handle, 2048);
    size_t at = 0;
    // The steps stay inside the buffer, cross its end, and with 17000 exceed its whole size.
    const int steps[] = {1, 3, 100, 2047, 5000, 17000, 1};
    for (const int n : steps) {
      Bytes got(static_cast<size_t>(n));
      ASSERT_EQ(fbufRead(handle, got.data(), uint16_t(n)), n);
      EXPECT_EQ(got, Bytes(data.begin() + long(at), data.begin() + long(at + size_t(n))))
          << "buffered " << buffered << " at " << at;
      at += size_t(n);
      // The move counts from the caller's position. With a buffer DOS has already read ahead, so
      // the channel must allow for the bytes not yet handed out.
      ASSERT_GE(fbufSeek(handle, 11, DOS_SEEK_CUR), 0);
      at += 11;
    }
    uint8_t byte = 0;
    ASSERT_EQ(fbufReadByte(handle, &byte), 1);
    EXPECT_EQ(byte, data[at]);
    EXPECT_EQ(fbufSeek(handle, 0, DOS_SEEK_END), 40000);
    EXPECT_EQ(fbufRead(handle, &byte, 1), 0);
    ASSERT_EQ(fbufSeek(handle, 39999, DOS_SEEK_SET), 39999);
    ASSERT_EQ(fbufReadByte(handle, &byte), 1);
    EXPECT_EQ(byte, data[39999]);
    fbufEnd(handle);
    dosClose(handle);
  }
}

TEST(IffChannel, WritesAlikeBufferedOrNot) {
  for (const bool buffered : {true, false}) {
    IffMachine m(k2);
    MemoryHog hog(buffered ? 4000 : 100);
    const Bytes data = pattern(30000);
    const int handle = m.create("W.BIN");
    fbufBegin(FBUF_WRITE);
    ASSERT_EQ(fileBuffer.segment != 0, buffered);
    size_t at = 0;
    // 16383 and 2 straddle the end of the buffer. The data run out in the fifth write, which is
    // cut to 13605 bytes, and the sixth writes none.
    for (const int n : {1, 9, 16383, 2, 16384, 1000}) {
      const int k = int(std::min<size_t>(size_t(n), data.size() - at));
      ASSERT_EQ(fbufWrite(handle, data.data() + at, uint16_t(k)), k);
      at += size_t(k);
    }
    // A seek while writing flushes first, so the patch lands over the written bytes.
    ASSERT_EQ(fbufSeek(handle, 5, DOS_SEEK_SET), 5);
    const uint8_t patch[2] = {0xEE, 0xEF};
    ASSERT_EQ(fbufWrite(handle, patch, 2), 2);
    // The patch may still be in the buffer, so the channel is ended while the handle is open.
    fbufEnd(handle);
    dosClose(handle);
    Bytes expect(data.begin(), data.begin() + long(at));
    expect[5] = 0xEE;
    expect[6] = 0xEF;
    EXPECT_EQ(m.get("W.BIN"), expect) << "buffered " << buffered;
  }
}
}  // namespace
