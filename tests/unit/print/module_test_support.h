// Printer module tests: the generated printer files, a module file loaded into memory as
// the program loads it, and a byte routine that keeps what the module sends.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "machine/machine.h"
#include "machine/printer/module_file.h"

namespace print_test {

namespace mp = machine::printer;
using Bytes = std::vector<uint8_t>;

inline std::filesystem::path programDir() { return QP_PROGRAM_DIR; }

// A missing file gives an empty vector, not an error; load catches that with its size check.
inline Bytes readProgramFile(const std::string& name) {
  std::ifstream in(programDir() / name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A driver record of our modules.
struct Record {
  uint16_t hdpi = 300, vdpi = 300;
  uint8_t widthEighths = 64, colour = 0, top = 0, left = 0, pins = 8, mode = 0;
  uint16_t feed = 0;
  uint8_t module = 0;

  // Lays the fields out as the record's bytes, words low byte first: 300 is 0x012C, so 0x2C and
  // then 0x01. Bytes without a field here stay 0.
  Bytes bytes() const {
    Bytes r(mp::kDriverRecordBytes, 0);
    r[mp::kRecHorizontalDpi] = uint8_t(hdpi);
    r[mp::kRecHorizontalDpi + 1] = uint8_t(hdpi >> 8);
    r[mp::kRecVerticalDpi] = uint8_t(vdpi);
    r[mp::kRecVerticalDpi + 1] = uint8_t(vdpi >> 8);
    r[mp::kRecWidthEighths] = widthEighths;
    r[mp::kRecColour] = colour;
    r[mp::kRecTopMargin] = top;
    r[mp::kRecLeftMargin] = left;
    r[mp::kRecPins] = pins;
    r[mp::kRecGraphicsMode] = mode;
    r[mp::kRecFeedUnits] = uint8_t(feed);
    r[mp::kRecFeedUnits + 1] = uint8_t(feed >> 8);
    r[mp::kRecModuleNumber] = module;
    return r;
  }
};

// A module file at kModuleSeg with its byte routine answering `status` and keeping the bytes.
struct LoadedModuleFile : ::testing::Test {
  // In real mode these segments start at 0x20000, 0x30000 and 0x40000, a full 64 KB apart, so
  // module, test data and work area cannot overlap.
  static constexpr uint16_t kModuleSeg = 0x2000;
  static constexpr uint16_t kDataSeg = 0x3000;
  static constexpr uint16_t kWorkSeg = 0x4000;

  // A failed size check leaves only this function, so a test that calls it goes on unless it looks
  // for the failure itself.
  void load(int number) {
    const Bytes file = readProgramFile("PRINTER" + std::to_string(number) + ".BIN");
    ASSERT_EQ(file.size(), mp::kModuleFileBytes);
    m.memory().writeBlock(machine::FarAddr{kModuleSeg, 0}.linear(), file.data(), file.size());
    const machine::FarAddr routine = m.registerNative([this](machine::Regs& r) {
      sent.push_back(r.al());
      // Read at the time of the call, so a test can change status between two calls into the
      // module.
      r.ax = status;
    });
    // The module's first four bytes hold the far address of its byte routine, offset then segment.
    // They are patched after the file is copied in, since the copy would overwrite them.
    m.memory().write16(machine::FarAddr{kModuleSeg, 0}.linear(), routine.off);
    m.memory().write16(machine::FarAddr{kModuleSeg, 2}.linear(), routine.seg);
  }

  machine::Regs call(uint16_t entry, machine::Regs r = {}) {
    m.callFar(machine::FarAddr{kModuleSeg, entry}, r);
    return r;
  }

  // Sets the module up with the record; answers the capabilities record's address.
  machine::FarAddr setup(const Bytes& record) {
    m.memory().writeBlock(machine::FarAddr{kDataSeg, 0x100}.linear(), record.data(), record.size());
    machine::Regs r;
    r.ds = kDataSeg;
    r.bx = 0x100;
    r.cx = uint16_t(record.size());
    r = call(mp::kEntrySetup, r);
    return machine::FarAddr{r.dx, r.ax};
  }

  void giveWorkArea() {
    machine::Regs r;
    r.es = kWorkSeg;
    r.bx = 0;
    call(mp::kEntryWorkArea, r);
  }

  // One band: `planes` buffers of rows x bytesPerRow bytes.
  void band(const std::vector<Bytes>& planes, int rows, int pins, int bytesPerRow, int skip) {
    // Fills a table of three far pointers at the start of the data segment, offset before segment,
    // with 0:0 for a plane not given. Planes lie at 0x200, 0x600 and 0xA00, so one may hold at
    // most 1024 bytes before it runs into the next, and planes past the third are ignored.
    for (size_t p = 0; p < 3; ++p) {
      const uint16_t off = uint16_t(0x200 + 0x400 * p);
      const bool used = p < planes.size();
      if (used) m.memory().writeBlock(machine::FarAddr{kDataSeg, off}.linear(), planes[p].data(), planes[p].size());
      m.memory().write16(machine::FarAddr{kDataSeg, uint16_t(4 * p)}.linear(), used ? off : 0);
      m.memory().write16(machine::FarAddr{kDataSeg, uint16_t(4 * p + 2)}.linear(), used ? kDataSeg : 0);
    }
    machine::Regs r;
    r.ds = kDataSeg;
    r.si = 0;
    r.ax = uint16_t(rows);
    r.bx = uint16_t(pins);
    r.cx = uint16_t(bytesPerRow);
    r.dx = uint16_t(skip);
    call(mp::kEntryBand, r);
  }

  std::string sentText() const { return std::string(sent.begin(), sent.end()); }

  machine::Machine m;
  Bytes sent;
  uint16_t status = 0;
};

}  // namespace print_test
