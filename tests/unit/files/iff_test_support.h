// A machine with a temporary C: drive and a pixel layout, and builders for tiny IFF files.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "machine/machine.h"
#include "platform/dos.h"
#include "platform/machine_link.h"
#include "raster/pixel_layout.h"
#include "raster/scratch.h"

namespace iff_test {

using Bytes = std::vector<uint8_t>;

// Bits per pixel within a plane, and the number of planes. Their product is the colour depth: k16
// (1 x 4) and k16Packed (4 x 1) both give 16 colours but store them differently.
struct Layout {
  int bits;
  int planes;
  const char* name;
};
inline constexpr Layout k2{1, 1, "2 colours"};
inline constexpr Layout k4{2, 1, "4 colours packed"};
inline constexpr Layout k16{1, 4, "16 colours planar"};
inline constexpr Layout k16Packed{4, 1, "16 colours packed"};
inline constexpr Layout k256{8, 1, "256 colours"};
inline constexpr Layout kAllLayouts[] = {k2, k4, k16, k16Packed, k256};

// One machine per test; files live in a fresh host directory mapped as C:.
class IffMachine {
 public:
  // driveKb: the room C: has for new files (0: the host's).
  explicit IffMachine(Layout layout, unsigned conventionalKb = 560, unsigned driveKb = 0) {
    // The process id keeps parallel test programs apart and the counter keeps machines within one
    // program apart, so no two of them share a directory.
    static int serial = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("qp_iff_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    std::filesystem::create_directories(dir_);
    machine::MachineConfig config;
    config.conventionalKb = conventionalKb;
    config.emsKb = 0;
    config.drives['C'] = dir_.string();
    if (driveKb) config.driveKb['C'] = driveKb;
    m_ = std::make_unique<machine::Machine>(config);
    // The DOS calls take no machine argument, so the machine is attached before the handler, the
    // pixel layout and the scratch buffers are set up.
    platformAttach(m_.get());
    criticalErrorHandlerInstall();
    pixelLayoutInit(layout.bits, layout.planes);
    scratchAllocate(320, 200, true, false);
  }
  ~IffMachine() {
    // This runs before the members are destroyed, so the machine still exists while the scratch
    // buffers are given back.
    scratchFree();
    // The error code form of remove_all reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // Writes from the host side, without going through DOS. An existing file of that name is
  // replaced.
  void put(const std::string& name, const Bytes& bytes) const {
    std::ofstream out(dir_ / hostName(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  // A file that can't be opened gives an empty vector, the same as an empty file. Compare the
  // contents with something non-empty, or use exists, to tell them apart.
  Bytes get(const std::string& name) const {
    std::ifstream in(dir_ / hostName(name), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  static std::string dosName(const std::string& name) { return "C:\\" + name; }
  // The drive keeps the files it creates under lower-case host names.
  static std::string hostName(std::string name) {
    // The cast matters because tolower is undefined for negative values, which a plain char above
    // 0x7F may be.
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
  }
  int open(const std::string& name) const { return dosOpen(dosName(name).c_str(), DOS_READ); }
  int create(const std::string& name) const { return dosCreate(dosName(name).c_str()); }
  machine::Machine& machine() { return *m_; }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<machine::Machine> m_;
};

// Byte by byte: gcc 12 at -O3 takes a small range insert into a short vector for an
// overflow.
inline void append(Bytes& b, std::initializer_list<uint8_t> more) {
  for (uint8_t v : more) b.push_back(v);
}
inline void append(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }
// Reads exactly four characters, so a shorter id must be filled with spaces, as in "CAT " or "PBM
// ".
inline void appendId(Bytes& b, const char* id) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(id[i]));
}
// IFF numbers are big-endian: 320 becomes 0x01, 0x40.
inline void appendBe16(Bytes& b, unsigned v) { append(b, {uint8_t(v >> 8), uint8_t(v)}); }
inline void appendBe32(Bytes& b, uint32_t v) {
  append(b, {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)});
}

// id, size, body, and the pad byte of an odd body.
inline Bytes chunk(const char* id, const Bytes& body) {
  Bytes b;
  appendId(b, id);
  appendBe32(b, uint32_t(body.size()));
  append(b, body);
  // The pad is not counted in the size field: a body of 3 bytes is stored with size 3 but takes 8
  // + 3 + 1 = 12 bytes.
  if (body.size() & 1) b.push_back(0);
  return b;
}

// The type id is part of the body, so it counts in the size: a group without chunks has size 4.
inline Bytes group(const char* id, const char* type, const Bytes& chunks) {
  Bytes body;
  appendId(body, type);
  append(body, chunks);
  return chunk(id, body);
}
inline Bytes form(const char* type, const Bytes& chunks) { return group("FORM", type, chunks); }

// The defaults let a test name just the leading fields: {16, 1, 1} leaves masking, compression and
// the transparent colour at 0.
struct Bmhd {
  unsigned w = 8, h = 1;
  unsigned planes = 1, masking = 0, compression = 0;
  unsigned transparent = 0;
};
// The fields add up to the 20 bytes of a full BMHD, in file order: size, position 0, 0, four
// single bytes, transparent colour, aspect 10:11 and a 320 x 200 page.
inline Bytes bmhd(const Bmhd& h) {
  Bytes b;
  appendBe16(b, h.w);
  appendBe16(b, h.h);
  appendBe16(b, 0);
  appendBe16(b, 0);
  append(b, {uint8_t(h.planes), uint8_t(h.masking), uint8_t(h.compression), 0});
  appendBe16(b, h.transparent);
  append(b, {10, 11});
  appendBe16(b, 320);
  appendBe16(b, 200);
  return chunk("BMHD", b);
}

// The left side is taken by value, so chains of + build a new vector and leave the named parts
// reusable. Bytes is a std::vector, so callers outside this namespace need the using directive for
// the operator to be found.
inline Bytes operator+(Bytes a, const Bytes& b) {
  append(a, b);
  return a;
}

}  // namespace iff_test
