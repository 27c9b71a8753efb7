/*
 * Checks the PCX reader by storing pictures with known pixels as files, reading them into rasters
 * of different layouts and sizes, and comparing pixel by pixel. Most tests describe a file in a
 * PcxSpec, turn it into bytes and hand it to readPcx, which writes, opens, reads and closes it.
 * The header check passed to the reader records its calls in one shared log, which readPcx clears
 * before each read, so the log describes the latest read. Rasters and palettes start with a known
 * filler, so that a test can tell untouched entries from written ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/pcx_file.h"
#include "unit/files/pcx_test_support.h"

namespace {
using namespace iff_test;
using namespace pcx_test;

// What the header checks saw.
struct CheckLog {
  int calls = 0;
  BitmapHeader header;
};
// Shared because the check receives just the descriptor and the header, with no room for a test's
// own data.
CheckLog checks;

// Returning false lets the load go on to the lines.
bool accept(ImageFileInfo&, const BitmapHeader& h) {
  ++checks.calls;
  checks.header = h;
  return false;
}
// Logs the call through accept, then returns true, which makes the reader abandon the load.
bool refuse(ImageFileInfo& info, const BitmapHeader& h) {
  accept(info, h);
  return true;
}

struct Read {
  int result = -1;
  ImageFileInfo info;
};

// The descriptor comes back with the caller's raster pointer in it, so the raster must outlive the
// use of the result. The log is cleared after the file is opened and just before the read.
Read readPcx(IffMachine& m, const Bytes& file, Raster* raster, PaletteEntry* palette = nullptr,
             ImageHeaderCheck check = accept) {
  m.put("P.PCX", file);
  const int handle = m.open("P.PCX");
  EXPECT_GT(handle, 0);
  checks = CheckLog{};
  Read read;
  read.info.raster = raster;
  // Non-zero values, so that HeaderIntoTheDescriptor can see the reader set both to 0.
  read.info.handleX = 5;
  read.info.handleY = 6;
  read.result = readPcxFile(handle, read.info, palette, check);
  dosClose(handle);
  return read;
}

// Bits per pixel within one plane, and planes per line. The product is the depth of the file's
// colour indexes.
struct Shape {
  int bits;
  int planes;
};
// Every combination of bits per pixel and planes the reader takes.
constexpr Shape kShapes[] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 8}, {2, 1}, {4, 1}, {8, 1}};

// How the lines are stored: bytes per line beyond the least even count, and the longest
// run the file's encoder made (1: every byte of 0xC0 or more as a count of one).
struct LineForm {
  const char* name;
  bool exactBytes;  // the least count that holds the width, odd or even
  // Used only together with exactBytes; for the even form the PcxSpec keeps its own line length.
  int extraBytes;
  int maxRun;
};
constexpr LineForm kLineForms[] = {
    {"even lines, runs", false, 0, 63},
    {"exact lines, no runs", true, 0, 1},
    {"long odd lines, runs", true, 3, 63},
};

// Every shape into every layout, pictures of odd widths into rasters narrower, as wide and
// wider: the pixels show the file's indexes (their low bits where the layout has fewer),
// cut at the narrower width; line padding never reaches the raster, whose pixels past the
// picture keep their colour.
TEST(PcxRead, EveryShapeIntoEveryLayout) {
  for (const Layout layout : kAllLayouts) {
    IffMachine m(layout);
    // Serves as the mask for the file's indexes and as the filler colour. With 16 colours it is
    // 15, so a file index of 200 (0xC8) must show as 8.
    const int keep = pixelLayout.colourCount - 1;
    for (const Shape shape : kShapes) {
      for (const int width : {1, 9, 17, 33}) {
        for (const LineForm& form : kLineForms) {
          PcxSpec s;
          s.bits = shape.bits;
          s.planes = shape.planes;
          s.width = width;
          s.height = 3;
          // Rounds the bits up to whole bytes: width 9 at 1 bit gives (9 + 7) / 8 = 2, and the
          // long form makes that 5.
          if (form.exactBytes) s.bytesPerLine = (width * shape.bits + 7) / 8 + form.extraBytes;
          const auto picture = samplePicture(s);
          const Bytes file = pcxFile(s, picture, form.maxRun);
          // Width 9 gives rasters of 4, 9 and 22 pixels. The max keeps width 1 from asking for a
          // raster of width 0.
          for (const int rasterWidth : {std::max(1, width / 2), width, width + 13}) {
            SCOPED_TRACE(testing::Message() << layout.name << ", " << shape.bits << " x " << shape.planes
                                            << ", width " << width << ", " << form.name << ", raster "
                                            << rasterWidth);
            // One row more than the file's three, so the last row must keep the filler.
            TestRaster t(rasterWidth, 4, keep);
            const Read read = readPcx(m, file, &t.r);
            ASSERT_EQ(read.result, PCX_OK);
            for (int y = 0; y < 4; ++y)
              for (int x = 0; x < rasterWidth; ++x) {
                // Inside both the picture and the raster the masked index is wanted; to the right
                // of the picture or below it, the filler.
                const int want = x < width && y < 3 ? picture[size_t(y)][size_t(x)] & keep : keep;
                ASSERT_EQ(t.at(x, y), want) << x << ", " << y;
              }
          }
        }
      }
    }
  }
}

// Lines as literal bytes, 8 bits in one plane, read in 256 colours.
struct DecodeCase {
  const char* name;
  int width;
  int height;
  // The encoded bytes that follow the header. The expected rows are what they decode to.
  Bytes data;
  std::vector<std::vector<int>> rows;
};

std::vector<int> repeat(int v, int n) { return std::vector<int>(size_t(n), v); }
std::vector<int> joined(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(PcxRead, RunsAndLiterals) {
  // A byte of 0xC0 or more is a count in its low 6 bits, and the next byte is the value: 0xFF, 7
  // is 63 sevens. In the case of the cut run, 0xC6, 7 asks for six sevens on a line of four; the
  // other two are dropped and the next line starts at the 1.
  const DecodeCase cases[] = {
      {"a run of 63 and one more byte", 64, 1, {0xFF, 7, 7}, {repeat(7, 64)}},
      {"runs of 63 and 1", 64, 1, {0xFF, 7, 0xC1, 7}, {repeat(7, 64)}},
      {"a count of 0 gives one copy", 2, 1, {0xC0, 9, 4}, {{9, 4}}},
      {"bytes of 0xC0 and more after a count", 3, 1, {0xC1, 0xC5, 0xC2, 0xC0}, {{0xC5, 0xC0, 0xC0}}},
      {"a run is cut at the end of its line", 4, 2, {0xC6, 7, 1, 2, 3, 4}, {{7, 7, 7, 7}, {1, 2, 3, 4}}},
      {"a row ending in a run", 6, 2, {1, 2, 0xC4, 3, 0xC6, 5}, {{1, 2, 3, 3, 3, 3}, repeat(5, 6)}},
      {"the file ends in a line", 4, 3, {1, 2, 3, 4, 5}, {{1, 2, 3, 4}, {5, 0, 0, 0}, {0, 0, 0, 0}}},
      {"the file ends after a count", 4, 2, {1, 0xC3}, {{1, 0, 0, 0}, {0, 0, 0, 0}}},
      {"the file ends in a run", 70, 1, {0xFF, 8}, {joined(repeat(8, 63), repeat(0, 7))}},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    IffMachine m(k256);
    PcxSpec s;
    s.width = c.width;
    s.height = c.height;
    // No padding, even for the odd width 3, so the data bytes are the pixels one for one.
    s.bytesPerLine = c.width;
    // The filler 200 shows that missing data is written as 0: when the file ends early, the rest
    // of that line and the lines after it must be cleared, not left alone.
    TestRaster t(c.width, c.height, 200);
    const Read read = readPcx(m, headerBytes(s) + c.data, &t.r);
    ASSERT_EQ(read.result, PCX_OK);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) ASSERT_EQ(t.at(x, y), c.rows[size_t(y)][size_t(x)]) << x << ", " << y;
  }
}

// Lines whose data puts a count byte last in every 512 bytes, so that wherever the read
// buffer (512 bytes to 16 KB) ends, a run's value comes with the next read; read buffered
// and, with no DOS memory left for the buffer, straight from DOS.
struct EdgeFile {
  Bytes data;
  std::vector<std::vector<int>> rows;
};

// Offsets are counted from the first data byte, not from the start of the file. The rows are built
// beside the bytes, so they hold the decoded result without using the reader.
EdgeFile countsAtBufferEdges(int width, int height) {
  EdgeFile f;
  for (int y = 0; y < height; ++y) {
    std::vector<int> row;
    while (int(row.size()) < width) {
      const int offset = int(f.data.size());
      const int left = width - int(row.size());
      // True except at offsets 511, 1023 and so on, the last byte of each 512.
      if ((offset + 1) % 512) {
        // The remainder stays below 0xC0, so these bytes are plain literals and can't be taken for
        // counts.
        f.data.push_back(uint8_t(offset * 7 % 0xC0));
        row.push_back(f.data.back());
        continue;
      }
      // At most the pixels left on the line, so a run never crosses into the next row.
      const int copies = std::min(3, left);
      // At these offsets the value is 0xFF. Being in the count range itself, it would be taken for
      // a new count by a reader that forgot the pending one at the edge of its buffer.
      const uint8_t value = uint8_t(0xC0 + offset % 64);
      f.data.insert(f.data.end(), {uint8_t(0xC0 | copies), value});
      row.insert(row.end(), size_t(copies), value);
    }
    f.rows.push_back(row);
  }
  return f;
}

TEST(PcxRead, RunsAcrossTheReadBuffersEdge) {
  constexpr int kWidth = 1000, kHeight = 40;
  const EdgeFile edge = countsAtBufferEdges(kWidth, kHeight);
  for (const bool buffered : {true, false}) {
    SCOPED_TRACE(buffered ? "buffered" : "unbuffered");
    IffMachine m(k256);
    PcxSpec s;
    s.width = kWidth;
    s.height = kHeight;
    s.bytesPerLine = kWidth;
    TestRaster t(kWidth, kHeight, 1);
    m.put("P.PCX", headerBytes(s) + edge.data);
    const int handle = m.open("P.PCX");
    // For the unbuffered pass, blocks are taken until a request yields nothing, so that no DOS
    // memory is left when the reader wants its buffer. The raster and the open file already exist
    // by then.
    std::vector<uint16_t> hogs;
    uint16_t got = 0;
    while (!buffered && (hogs.empty() || hogs.back())) hogs.push_back(dosAllocUpto(0xFFFF, &got));
    ImageFileInfo info;
    info.raster = &t.r;
    EXPECT_EQ(readPcxFile(handle, info, nullptr, accept), PCX_OK);
    // The blocks go back before the machine is torn down.
    for (const uint16_t hog : hogs) dosFree(hog);
    dosClose(handle);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) ASSERT_EQ(t.at(x, y), edge.rows[size_t(y)][size_t(x)]) << x << ", " << y;
  }
}

// One run over all four planes of a line: 16 pixels of colour 15 are eight bytes 0xFF.
TEST(PcxRead, RunAcrossPlanes) {
  for (const Layout layout : kAllLayouts) {
    SCOPED_TRACE(layout.name);
    IffMachine m(layout);
    PcxSpec s;
    s.bits = 1;
    s.planes = 4;
    s.width = 16;
    s.height = 2;
    TestRaster t(16, 2);
    const Read read = readPcx(m, headerBytes(s) + Bytes{0xC8, 0xFF, 0xC6, 0x00, 0xC2, 0xFF}, &t.r);
    ASSERT_EQ(read.result, PCX_OK);
    // Layouts with fewer colours keep the low bits: with 2 colours, 15 shows as 1 and 8 as 0.
    const int keep = pixelLayout.colourCount - 1;
    for (int x = 0; x < 16; ++x) {
      EXPECT_EQ(t.at(x, 0), 15 & keep) << x;
      EXPECT_EQ(t.at(x, 1), 8 & keep) << x;  // planes 0-2 clear, plane 3 set
    }
  }
}

struct RefusedCase {
  const char* name;
  // Changes one aspect of a header that is otherwise accepted, so the refusal can be put down to
  // that change.
  void (*change)(PcxSpec&);
};

TEST(PcxRead, RefusedHeaders) {
  const RefusedCase cases[] = {
      {"maker 11", [](PcxSpec& s) { s.maker = 11; }},
      {"version 4", [](PcxSpec& s) { s.version = 4; }},
      {"version 1", [](PcxSpec& s) { s.version = 1; }},
      {"version 0", [](PcxSpec& s) { s.version = 0; }},
      {"encoding 0", [](PcxSpec& s) { s.encoding = 0; }},
      {"encoding 2", [](PcxSpec& s) { s.encoding = 2; }},
      {"2 bits x 4 planes", [](PcxSpec& s) { s.bits = 2, s.planes = 4; }},
      {"8 bits x 3 planes", [](PcxSpec& s) { s.bits = 8, s.planes = 3; }},
      {"4 bits x 2 planes", [](PcxSpec& s) { s.bits = 4, s.planes = 2; }},
      {"3 bits", [](PcxSpec& s) { s.bits = 3; }},
      {"0 bits", [](PcxSpec& s) { s.bits = 0; }},
      {"16 bits", [](PcxSpec& s) { s.bits = 16; }},
      {"no planes", [](PcxSpec& s) { s.bits = 1, s.planes = 0; }},
      {"9 planes", [](PcxSpec& s) { s.bits = 1, s.planes = 9; }},
      {"an empty window", [](PcxSpec& s) { s.width = 0; }},
      {"a reversed window", [](PcxSpec& s) { s.xMin = 10, s.width = -5; }},
      {"no lines", [](PcxSpec& s) { s.height = 0; }},
      {"reversed lines", [](PcxSpec& s) { s.yMin = 3, s.height = -2; }},
      {"lines shorter than the width", [](PcxSpec& s) { s.bits = 8, s.width = 9, s.bytesPerLine = 8; }},
      {"one-bit lines shorter than the width", [](PcxSpec& s) { s.bits = 1, s.width = 17, s.bytesPerLine = 2; }},
      {"wider than 32767", [](PcxSpec& s) { s.width = 40000, s.bytesPerLine = 40000; }},
  };
  IffMachine m(k16Packed);
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The base is a 4-bit, 8 x 2 picture, made anew for each case so that changes don't add up.
    PcxSpec s;
    s.bits = 4;
    s.width = 8;
    s.height = 2;
    c.change(s);
    TestRaster t(8, 2, 3);
    PaletteEntry palette[PALETTE_SIZE];
    std::fill(std::begin(palette), std::end(palette), 0xABCDEF);
    // The data is there and would decode to pixels of 1, so a raster still showing 3 proves that
    // the refusal came before any line was read. The check isn't called and the palette isn't
    // touched either.
    const Read read = readPcx(m, headerBytes(s) + Bytes(64, 0x11), &t.r, palette);
    EXPECT_EQ(read.result, PCX_FAILED);
    EXPECT_EQ(checks.calls, 0);
    EXPECT_EQ(t.at(0, 0), 3);
    EXPECT_EQ(palette[0], 0xABCDEFu);
  }
}

TEST(PcxRead, ShortFilesAreRefused) {
  IffMachine m(k256);
  PcxSpec s;
  const Bytes header = headerBytes(s);
  // Nothing, a single byte, and one byte less than the reader needs.
  for (const size_t size : {size_t(0), size_t(1), size_t(67)}) {
    TestRaster t(8, 1, 3);
    const Read read = readPcx(m, Bytes(header.begin(), header.begin() + long(size)), &t.r);
    EXPECT_EQ(read.result, PCX_FAILED) << size;
    EXPECT_EQ(checks.calls, 0) << size;
  }
  // The 68 bytes the reader keeps are enough; the lines then end at once.
  TestRaster t(8, 1, 3);
  // With no line data at all the read still succeeds, and the pixel turns from the filler 3 to 0.
  EXPECT_EQ(readPcx(m, Bytes(header.begin(), header.begin() + 68), &t.r).result, PCX_OK);
  EXPECT_EQ(t.at(0, 0), 0);
}

TEST(PcxRead, VersionsTwoThreeAndFive) {
  IffMachine m(k16);
  for (const int version : {2, 3, 5}) {
    PcxSpec s;
    s.version = version;
    s.bits = 1;
    s.planes = 4;
    s.width = 16;
    TestRaster t(16, 1);
    // The run of 2 sets plane 0 across the 16 pixels and the run of 6 clears planes 1 to 3, so the
    // pixels have colour 1.
    EXPECT_EQ(readPcx(m, headerBytes(s) + Bytes{0xC2, 0xFF, 0xC6, 0}, &t.r).result, PCX_OK) << version;
    EXPECT_EQ(t.at(0, 0), 1) << version;
  }
}

// The window's size, the resolution as the page size, the planes as bits per pixel times
// planes; the last colour of the layout as the transparent colour.
TEST(PcxRead, HeaderIntoTheDescriptor) {
  IffMachine m(k16);
  PcxSpec s;
  s.bits = 1;
  s.planes = 3;
  // The window starts away from 0, 0, so a width of 20 can't come from the right edge alone. The
  // start itself isn't kept: the descriptor's x is 0.
  s.xMin = 10;
  s.yMin = 4;
  s.width = 20;
  s.height = 2;
  s.hRes = 640;
  s.vRes = 350;
  TestRaster t(20, 2);
  const Read read = readPcx(m, pcxFile(s, samplePicture(s)), &t.r);
  ASSERT_EQ(read.result, PCX_OK);
  EXPECT_EQ(read.info.width, 20);
  EXPECT_EQ(read.info.height, 2);
  EXPECT_EQ(read.info.planes, 3);
  EXPECT_EQ(read.info.pageWidth, 640);
  EXPECT_EQ(read.info.pageHeight, 350);
  // From the layout, not the file: three planes reach colour 7 at most, but the 16-colour layout
  // ends at 15.
  EXPECT_EQ(read.info.transparentColour, 15);
  EXPECT_EQ(read.info.xAspect, 1);
  EXPECT_EQ(read.info.yAspect, 1);
  EXPECT_EQ(read.info.x, 0);
  EXPECT_EQ(read.info.masking, MASK_NONE);
  // readPcx had set these to 5 and 6.
  EXPECT_EQ(read.info.handleX, 0);
  EXPECT_EQ(read.info.handleY, 0);
  ASSERT_EQ(checks.calls, 1);
  EXPECT_EQ(checks.header.w, 20);
  EXPECT_EQ(checks.header.h, 2);
  EXPECT_EQ(checks.header.nPlanes, 3);
  EXPECT_EQ(checks.header.transparentColour, 15);
  EXPECT_EQ(checks.header.pageWidth, 640);
  EXPECT_EQ(checks.header.masking, MASK_NONE);
  EXPECT_EQ(checks.header.compression, 0);
}

// Without a header check only the header is read; a check that abandons gives 1; either
// way the raster is left alone.
TEST(PcxRead, HeaderOnlyAndAbandonedLoads) {
  IffMachine m(k256);
  PcxSpec s;
  s.bits = 4;
  s.width = 6;
  const Bytes file = pcxFile(s, samplePicture(s));
  TestRaster t(6, 1, 77);
  // The null check makes this a header-only read: the size arrives, the lines don't.
  const Read headerOnly = readPcx(m, file, &t.r, nullptr, nullptr);
  EXPECT_EQ(headerOnly.result, PCX_OK);
  EXPECT_EQ(headerOnly.info.width, 6);
  const Read abandoned = readPcx(m, file, &t.r, nullptr, refuse);
  EXPECT_EQ(abandoned.result, PCX_FAILED);
  // The check ran once, so the load was abandoned by its answer and not by an earlier refusal.
  EXPECT_EQ(checks.calls, 1);
  for (int x = 0; x < 6; ++x) EXPECT_EQ(t.at(x, 0), 77);
  // A descriptor with no raster, or one without memory, takes no lines.
  Raster none;
  EXPECT_EQ(readPcx(m, file, &none).result, PCX_OK);
  EXPECT_EQ(readPcx(m, file, nullptr).result, PCX_OK);
}

// Rows past the file's height keep their colour; a shorter raster takes the rows it has.
TEST(PcxRead, RowsAreTheSmallerHeight) {
  IffMachine m(k256);
  PcxSpec s;
  s.width = 4;
  s.height = 3;
  const auto picture = samplePicture(s);
  const Bytes file = pcxFile(s, picture);
  TestRaster tall(4, 5, 9);
  ASSERT_EQ(readPcx(m, file, &tall.r).result, PCX_OK);
  EXPECT_EQ(tall.at(1, 2), picture[2][1]);
  // The first row past the file's three.
  EXPECT_EQ(tall.at(1, 3), 9);
  TestRaster low(4, 2, 9);
  ASSERT_EQ(readPcx(m, file, &low.r).result, PCX_OK);
  EXPECT_EQ(low.at(3, 1), picture[1][3]);
}

// With no DOS memory left, lines that must be split or packed fail with 2; lines that go
// straight into the raster need no buffer.
TEST(PcxRead, NoMemoryForLineBuffers) {
  struct Case {
    Layout layout;
    int bits, planes;
    int result;
  };
  // The first three need a line buffer: planes merged into bytes, bytes split into planes, and 4
  // bits packed into 2. The others match the layout's own storage, so their lines go straight into
  // the raster.
  const Case cases[] = {
      {k256, 1, 4, PCX_NO_MEMORY}, {k16, 8, 1, PCX_NO_MEMORY}, {k4, 4, 1, PCX_NO_MEMORY},
      {k16, 1, 4, PCX_OK},         {k256, 8, 1, PCX_OK},       {k4, 2, 1, PCX_OK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.layout.name << ", " << c.bits << " x " << c.planes);
    IffMachine m(c.layout);
    PcxSpec s;
    s.bits = c.bits;
    s.planes = c.planes;
    s.width = 16;
    TestRaster t(16, 1);
    m.put("P.PCX", pcxFile(s, samplePicture(s)));
    const int handle = m.open("P.PCX");
    // Takes all remaining DOS memory after the raster is made and the file is opened, so that line
    // buffers are what fails.
    std::vector<uint16_t> hogs;
    uint16_t got = 0;
    while (uint16_t hog = dosAllocUpto(0xFFFF, &got)) hogs.push_back(hog);
    ImageFileInfo info;
    info.raster = &t.r;
    EXPECT_EQ(readPcxFile(handle, info, nullptr, accept), c.result);
    for (const uint16_t hog : hogs) dosFree(hog);
    dosClose(handle);
  }
}

struct PaletteCase {
  const char* name;
  int version, bits, planes;
  Bytes end;  // after the lines
  int result;
  // Left empty for refused files, whose whole palette must keep the filler.
  std::vector<PaletteEntry> want;  // the first entries
  // The comparison starts after the wanted entries and looks just at the sign: 0 or more expects
  // zeros there, -1 the filler.
  int wantZeroFrom;                // entries from here on are 0, or -1: untouched
};

// Red, green and blue start at different values, so swapped channels would show: entry 1 is
// 0x114181.
std::vector<PaletteEntry> headerColours(int n) {
  std::vector<PaletteEntry> out;
  for (int i = 0; i < n; ++i) out.push_back(PaletteEntry(0x10 + i) << 16 | PaletteEntry(0x40 + i) << 8 | (0x80 + i));
  return out;
}

// Red rises, green falls and blue steps by 7 modulo 256, so a shifted or swapped table would show:
// entry 2 is 0x02FD0E.
std::vector<PaletteEntry> endColours() {
  std::vector<PaletteEntry> out;
  for (int i = 0; i < 256; ++i) out.push_back(PaletteEntry(i) << 16 | PaletteEntry(255 - i) << 8 | (i * 7 & 255));
  return out;
}

TEST(PcxRead, Palettes) {
  const auto cga = std::vector<PaletteEntry>{0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF};
  const auto mono = std::vector<PaletteEntry>{0x000000, 0xFFFFFF};
  const PaletteCase cases[] = {
      {"CGA colours whatever the header says", 5, 2, 1, {}, PCX_OK, cga, -1},
      {"black and white", 5, 1, 1, {}, PCX_OK, mono, -1},
      {"four colours of planes from the header", 5, 1, 2, {}, PCX_OK, headerColours(4), 4},
      {"eight colours from the header", 3, 1, 3, {}, PCX_OK, headerColours(8), 8},
      {"sixteen colours of planes from the header", 2, 1, 4, {}, PCX_OK, headerColours(16), 16},
      {"sixteen colours of pixels from the header", 5, 4, 1, {}, PCX_OK, headerColours(16), 16},
      {"256 colours from the end", 5, 8, 1, endPalette(endColours()), PCX_OK, endColours(), -1},
      {"256 colours of planes from the end", 5, 1, 8, endPalette(endColours()), PCX_OK, endColours(), -1},
      {"no mark before the end palette", 5, 8, 1, endPalette(endColours(), 11), PCX_OLD_FORMAT, {}, -1},
      {"8 bits in version 3", 3, 8, 1, endPalette(endColours()), PCX_OLD_FORMAT, {}, -1},
      {"8 bits in version 2", 2, 8, 1, endPalette(endColours()), PCX_OLD_FORMAT, {}, -1},
      {"a file too short for the end palette", 5, 8, 1, {}, PCX_OLD_FORMAT, {}, -1},
  };
  for (const PaletteCase& c : cases) {
    SCOPED_TRACE(c.name);
    AlertCapture capture;
    IffMachine m(k256);
    PcxSpec s;
    s.version = c.version;
    s.bits = c.bits;
    s.planes = c.planes;
    s.width = 16;
    const auto header = headerColours(16);
    // The header gets its colours in every case, so the CGA and the black and white cases also
    // prove that these are ignored there.
    for (int i = 0; i < 16; ++i) {
      s.palette[3 * i] = uint8_t(header[size_t(i)] >> 16);
      s.palette[3 * i + 1] = uint8_t(header[size_t(i)] >> 8);
      s.palette[3 * i + 2] = uint8_t(header[size_t(i)]);
    }
    PaletteEntry palette[PALETTE_SIZE];
    std::fill(std::begin(palette), std::end(palette), 0xABCDEF);
    TestRaster t(16, 1, 1);
    const Read read = readPcx(m, pcxFile(s, samplePicture(s)) + c.end, &t.r, palette);
    ASSERT_EQ(read.result, c.result);
    for (size_t i = 0; i < c.want.size(); ++i) EXPECT_EQ(palette[i], c.want[i]) << i;
    for (size_t i = c.want.size(); i < 256; ++i)
      ASSERT_EQ(palette[i], c.wantZeroFrom >= 0 ? 0u : 0xABCDEFu) << i;
    // The old format is found before the header check is called and before any line is read: the
    // alert is raised, the log stays empty and the raster keeps its filler 1.
    if (c.result == PCX_OLD_FORMAT) {
      EXPECT_EQ(capturedAlerts, std::vector<std::string>{kOldFormatAlert});
      EXPECT_EQ(checks.calls, 0);
      EXPECT_EQ(t.at(0, 0), 1);
    } else {
      EXPECT_TRUE(capturedAlerts.empty());
      EXPECT_EQ(t.at(1, 0), samplePixel(1, 0, c.bits * c.planes));
    }
  }
}

// Without a palette wanted, an 8-bit file's size and depth are read whatever its version.
TEST(PcxRead, OldFormatNeedsAPaletteToBeWanted) {
  AlertCapture capture;
  IffMachine m(k256);
  PcxSpec s;
  s.version = 3;
  // Palettes expects PCX_OLD_FORMAT for an 8-bit file of version 3; with a null palette the same
  // kind of file passes without an alert.
  const Read read = readPcx(m, pcxFile(s, samplePicture(s)), nullptr, nullptr, nullptr);
  EXPECT_EQ(read.result, PCX_OK);
  EXPECT_EQ(read.info.planes, 8);
  EXPECT_TRUE(capturedAlerts.empty());
}
}  // namespace
