/*
 * Checks the run-length packing of picture rows in both directions, first on rows with known
 * packed bytes and then on random ones that must survive a round trip. The helpers run the packer
 * into a prefilled buffer, check how far its pointers moved and hand back just the packed bytes. A
 * small parser finds where the ops of a packed row begin, which shows whether the pad byte of an
 * odd row ever got an op of its own. The last test packs one long row piecemeal through small
 * buffers and wants the same bytes as from a single call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "files/byterun1.h"

namespace {
using Bytes = std::vector<uint8_t>;

// Packs a row in one call. The packer moves both pointers itself, so the source must end exactly
// behind the row and the destination must have moved by the returned count. The buffer is a little
// larger than the stated worst case.
Bytes pack(const Bytes& row) {
  Bytes out(size_t(packedRowLimit(int(row.size()))) + 8, 0xEE);
  const uint8_t* src = row.data();
  uint8_t* dst = out.data();
  const uint16_t n = packRow(src, dst, uint16_t(row.size()));
  EXPECT_EQ(src, row.data() + row.size());
  EXPECT_EQ(dst, out.data() + n);
  out.resize(n);
  return out;
}

Bytes repeat(int n, uint8_t v) { return Bytes(size_t(n), v); }
// Values repeat only after 256 bytes, so the short rows used here have no two equal neighbours and
// pack as literals.
Bytes counting(int n) {
  Bytes b(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) b[size_t(i)] = uint8_t(i);
  return b;
}
Bytes join(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct PackCase {
  const char* name;
  Bytes row;
  Bytes packed;
};

TEST(IffByteRun1, PackRowCases) {
  // A literal holds at most 128 bytes, so 129 distinct ones need control 127 with bytes 0 to 127
  // and then control 0 with the byte 128.
  Bytes literal129 = join(join({127}, counting(128)), {0, 128});
  // A control byte c below 128 is followed by c + 1 literal bytes; one above 128 repeats the next
  // byte 257 - c times. So 0xFF is a run of two, 0xFE of three and 0x81 of 128. In the last case
  // the literal of 126 still has room for two, takes two of the three 200s, and leaves one for a
  // literal of its own.
  const PackCase cases[] = {
      {"two equal bytes give a run", {7, 7}, {0xFF, 7}},
      {"a, b, b stays literal", {1, 2, 2}, {2, 1, 2, 2}},
      {"129 distinct: literal 128 then 1", counting(129), literal129},
      {"130 equal: run of 128 then 2", repeat(130, 9), {0x81, 9, 0xFF, 9}},
      {"one byte", {5}, {0, 5}},
      {"literal then run of three", {1, 2, 3, 3, 3}, {1, 1, 2, 0xFE, 3}},
      {"run of three closing a literal of 125",
       join(counting(125), {200, 200, 200}), join(join({124}, counting(125)), {0xFE, 200})},
      {"run of three completed by the 129th byte: the full literal takes two of it",
       join(counting(126), {200, 200, 200}), join(join({127}, counting(126)), {200, 200, 0, 200})},
  };
  for (const PackCase& c : cases) EXPECT_EQ(pack(c.row), c.packed) << c.name;
}

struct UnpackCase {
  const char* name;
  Bytes source;
  int destBytes;
  bool error;
  Bytes expect;
};

TEST(IffByteRun1, UnpackRowCases) {
  // A row that fails has an empty expectation, since its contents are not compared. The run 0xFD
  // means 257 - 253 = 4 copies, one too many for a row of three.
  const UnpackCase cases[] = {
      {"literal and run", {1, 4, 5, 0xFE, 6}, 5, false, {4, 5, 6, 6, 6}},
      {"control byte 128 is skipped", {128, 0xFF, 3}, 2, false, {3, 3}},
      {"run overruns the row", {0xFD, 1}, 3, true, {}},
      {"literal overruns the row", {3, 1, 2, 3, 4}, 3, true, {}},
      {"literal short of source", {3, 1, 2}, 4, true, {}},
      {"run without its value", {0xFF}, 2, true, {}},
      {"source ends before the row", {0, 1}, 2, true, {}},
      {"empty row needs nothing", {}, 0, false, {}},
  };
  for (const UnpackCase& c : cases) {
    // Four guard bytes follow the row. The first is checked in the failing cases too, since an op
    // that is too long must be refused before it writes past the end.
    Bytes dest(size_t(c.destBytes) + 4, 0xAA);
    const uint8_t* src = c.source.data();
    uint8_t* dst = dest.data();
    EXPECT_EQ(unpackRow(src, dst, int(c.source.size()), c.destBytes), c.error) << c.name;
    EXPECT_EQ(dest[size_t(c.destBytes)], 0xAA) << c.name << ": wrote past the row";
    if (!c.error) {
      EXPECT_EQ(Bytes(dest.begin(), dest.begin() + c.destBytes), c.expect) << c.name;
    }
  }
}

// Random rows of mixed runs and noise round-trip and never exceed the worst packed size.
TEST(IffByteRun1, RandomRowsRoundTripWithinLimit) {
  // The fixed seed gives the same rows on every run, so a failure can be repeated.
  std::mt19937 random(1234);
  for (int trial = 0; trial < 500; ++trial) {
    Bytes row;
    const int length = 1 + int(random() % 700);
    while (int(row.size()) < length) {
      const uint8_t v = uint8_t(random() % 4);
      // About one draw in three is a run of up to 200 bytes, longer than one op can hold; the
      // others are single random bytes. With only four run values, neighbouring runs can also melt
      // into one.
      const int n = (random() % 3 == 0) ? int(random() % 200) + 1 : 1;
      for (int i = 0; i < n && int(row.size()) < length; ++i)
        row.push_back(n == 1 ? uint8_t(random()) : v);
    }
    const Bytes packed = pack(row);
    ASSERT_LE(int(packed.size()), packedRowLimit(length));
    Bytes back(row.size());
    const uint8_t* src = packed.data();
    uint8_t* dst = back.data();
    ASSERT_FALSE(unpackRow(src, dst, int(packed.size()), int(row.size())));
    // The unpacker must use up the packed bytes exactly, or the next row of a file would start at
    // the wrong place.
    ASSERT_EQ(src, packed.data() + packed.size());
    ASSERT_EQ(back, row);
  }
}
// Where each op of a packed row starts, counted in row bytes.
std::vector<int> opStarts(const Bytes& packed) {
  std::vector<int> starts;
  int at = 0;
  for (size_t i = 0; i < packed.size();) {
    const uint8_t control = packed[i];
    starts.push_back(at);
    // A literal covers control + 1 row bytes and takes control + 2 packed ones. The bytes 1 1 2
    // 0xFD 9 give the starts 0 and 2.
    if (control < 128) {
      at += control + 1;
      i += size_t(control) + 2;
    } else {
      // Control 128 covers nothing and is a single byte long, so the op after it has the same
      // start.
      at += control > 128 ? 257 - control : 0;
      i += control > 128 ? 2 : 1;
    }
  }
  return starts;
}

// Packs a row whose last byte is the pad, which the final argument tells the packer. The buffer
// has room for one op beyond the worst case, so a single call must take the whole row.
Bytes packPadded(const Bytes& row) {
  Bytes out(size_t(packedRowLimit(int(row.size()))) + PACKED_OP_LIMIT, 0xEE);
  const uint8_t* src = row.data();
  uint8_t* dst = out.data();
  const uint16_t n = packRowPart(src, row.data() + row.size(), dst, int(out.size()), true);
  EXPECT_EQ(src, row.data() + row.size());
  out.resize(n);
  return out;
}

// Odd rows and their pad byte (a copy of the last pixel): the pad joins the last op, also
// where an op of 128 bytes would end right before it.
TEST(IffByteRun1, PadByteNeverStartsAnOp) {
  struct Case {
    const char* name;
    Bytes pixels;
    Bytes packed;  // of the pixels and their pad
  };
  // With the pad, the run of 128 becomes 129 equal bytes. Packed greedily that would be 128 and a
  // lone pad, so the first op stops at 127 (0x82) and the pad shares a run of two. The full
  // literal gives up its last byte in the same way.
  const Case cases[] = {
      {"run at the end", join({1, 2}, repeat(3, 9)), {1, 1, 2, 0xFD, 9}},
      {"literal at the end", {1, 2, 3}, {3, 1, 2, 3, 3}},
      {"run of 128 right before the pad", join({1}, repeat(128, 9)), {0, 1, 0x82, 9, 0xFF, 9}},
      {"literal of 128 right before the pad", join(repeat(3, 200), counting(128)),
       join(join({0xFE, 200, 126}, counting(127)), {0xFF, 127})},
      {"two equal at the end", {1, 2, 5, 5, 5}, {1, 1, 2, 0xFD, 5}},
      {"one pixel", {4}, {0xFF, 4}},
  };
  for (const Case& c : cases) {
    const Bytes row = join(c.pixels, {c.pixels.back()});
    const Bytes packed = packPadded(row);
    EXPECT_EQ(packed, c.packed) << c.name;
    const std::vector<int> starts = opStarts(packed);
    // The pad lies at index pixels.size(), so no op may start there.
    EXPECT_EQ(std::count(starts.begin(), starts.end(), int(c.pixels.size())), 0) << c.name;
  }
  std::mt19937 random(77);
  for (int trial = 0; trial < 500; ++trial) {
    Bytes row;
    // Odd widths from 1 to 799, the ones that need a pad byte.
    const int width = 1 + 2 * int(random() % 400);
    while (int(row.size()) < width) {
      const int n = random() % 2 ? 1 : 1 + int(random() % 260);
      const uint8_t v = uint8_t(random());
      for (int i = 0; i < n && int(row.size()) < width; ++i) row.push_back(n == 1 ? uint8_t(random()) : v);
    }
    row.push_back(row.back());
    const Bytes packed = packPadded(row);
    const std::vector<int> starts = opStarts(packed);
    ASSERT_EQ(std::count(starts.begin(), starts.end(), width), 0) << "width " << width;
    ASSERT_LE(int(packed.size()), packedRowLimit(int(row.size())));
    Bytes back(row.size());
    const uint8_t* src = packed.data();
    uint8_t* dst = back.data();
    ASSERT_FALSE(unpackRow(src, dst, int(packed.size()), int(row.size())));
    ASSERT_EQ(back, row);
  }
}

// A row packed in parts through a small buffer comes out as packed in one go.
TEST(IffByteRun1, PartsJoinUpAsOneRow) {
  std::mt19937 random(5);
  Bytes row;
  // The last run is not cut off, so the row may be up to 299 bytes longer than 20000, still well
  // within the 16-bit length that the packer takes.
  while (row.size() < 20000) {
    const int n = random() % 2 ? 1 : 1 + int(random() % 300);
    const uint8_t v = uint8_t(random() % 3);
    for (int i = 0; i < n; ++i) row.push_back(n == 1 ? uint8_t(random()) : v);
  }
  const Bytes whole = pack(row);
  // Small rooms force many stops between ops, and a stop must not change how the row is divided.
  for (const int room : {PACKED_OP_LIMIT, 130, 300, 4096}) {
    Bytes parts;
    const uint8_t* src = row.data();
    const uint8_t* const end = row.data() + row.size();
    while (src < end) {
      Bytes buffer(size_t(room), 0xEE);
      uint8_t* dst = buffer.data();
      const uint16_t n = packRowPart(src, end, dst, room, false);
      // A call that packed nothing would leave the source where it is, and this loop would never
      // end.
      ASSERT_GT(n, 0) << room;
      ASSERT_LE(int(n), room);
      parts.insert(parts.end(), buffer.begin(), buffer.begin() + n);
    }
    EXPECT_EQ(parts, whole) << "room " << room;
  }
}
}  // namespace
