// Build-time generator of the printer files: the printer list PRLIST.PSF, the driver
// records PRDRIVER.PSF and the module files PRINTER0.BIN .. PRINTER3.BIN, whose headers
// name the machine's native modules (src/machine/printer/module_file.h).
//
//   printergen OUTPUT_DIRECTORY
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "machine/printer/module_file.h"

namespace {

namespace mp = machine::printer;

struct ModuleFile {
  int number;
  const char* nativeName;
};

// Module 0 PostScript, 1 PCL, 2 ESC/P 24-pin, 3 ESC/P 9-pin.
constexpr ModuleFile kModules[] = {
    {0, mp::kPostScriptName},
    {1, mp::kPclName},
    {2, mp::kEscpName},
    {3, mp::kEscpName},
};

struct DriverRecord {
  uint16_t horizontalDpi;
  uint16_t verticalDpi;
  uint8_t widthEighths;  // printable width
  uint8_t colour;
  uint8_t topMargin;     // 1/128 inch; 0: fanfold paper, top of form at the first row
  uint8_t leftMargin;    // 1/128 inch
  uint8_t pins;          // rows of one band
  uint8_t graphicsMode;  // ESC/P bit-image mode
  uint16_t feedUnits;    // ESC/P: ESC J units per inch
  uint8_t module;
};

// Page printers print bands of 64 or 32 rows; dot-matrix printers as many as their pins.
constexpr DriverRecord kRecords[] = {
    {300, 300, 68, 0, 32, 32, 64, 0, 0, 0},     // 0 PostScript
    {300, 300, 68, 1, 32, 32, 64, 0, 0, 0},     // 1 PostScript, colour
    {300, 300, 64, 0, 64, 0, 32, 0, 0, 1},      // 2 PCL laser, 300 dpi
    {150, 150, 64, 0, 64, 0, 32, 0, 0, 1},      // 3 PCL laser, 150 dpi
    {300, 300, 64, 1, 64, 0, 32, 0, 0, 1},      // 4 PCL ink jet, colour
    {180, 180, 64, 0, 0, 0, 24, 39, 180, 2},    // 5 ESC/P 24-pin
    {180, 180, 64, 1, 0, 0, 24, 39, 180, 2},    // 6 ESC/P 24-pin, colour ribbon
    {180, 180, 109, 0, 0, 0, 24, 39, 180, 2},   // 7 ESC/P 24-pin, wide carriage
    {120, 72, 64, 0, 0, 0, 8, 1, 216, 3},       // 8 ESC/P 9-pin
    {120, 72, 64, 1, 0, 0, 8, 1, 216, 3},       // 9 ESC/P 9-pin, colour ribbon
    {120, 72, 109, 0, 0, 0, 8, 1, 216, 3},      // 10 ESC/P 9-pin, wide carriage
};

struct ListEntry {
  const char* name;  // at most 25 characters
  int record;
};

constexpr ListEntry kList[] = {
    {"Apple LaserWriter", 0},
    {"Epson FX-80", 8},
    {"Epson FX-100", 10},
    {"Epson JX-80 (colour)", 9},
    {"Epson LQ-850", 5},
    {"Epson LQ-860 (colour)", 6},
    {"Epson LQ-1050", 7},
    {"Generic PostScript", 0},
    {"Generic PostScript colour", 1},
    {"HP DeskJet 500C", 4},
    {"HP LaserJet II", 2},
    {"HP LaserJet II (150 dpi)", 3},
    {"HP LaserJet III", 2},
    {"Panasonic KX-P1124", 5},
    {"Star NX-1000", 8},
    {"Star NX-1000 Rainbow", 9},
};

constexpr size_t kDriverTableEntries = 64;
constexpr size_t kDriverTableBytes = kDriverTableEntries * 4;
constexpr size_t kLongestName = 25;

void put16(std::vector<uint8_t>& out, unsigned v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}

void set16(std::vector<uint8_t>& out, size_t at, unsigned v) {
  out[at] = uint8_t(v);
  out[at + 1] = uint8_t(v >> 8);
}

std::vector<uint8_t> recordBytes(const DriverRecord& d) {
  std::vector<uint8_t> r(mp::kDriverRecordBytes, 0);
  set16(r, mp::kRecHorizontalDpi, d.horizontalDpi);
  set16(r, mp::kRecVerticalDpi, d.verticalDpi);
  r[mp::kRecWidthEighths] = d.widthEighths;
  r[mp::kRecColour] = d.colour;
  r[mp::kRecTopMargin] = d.topMargin;
  r[mp::kRecLeftMargin] = d.leftMargin;
  r[mp::kRecPins] = d.pins;
  r[mp::kRecGraphicsMode] = d.graphicsMode;
  set16(r, mp::kRecFeedUnits, d.feedUnits);
  r[mp::kRecModuleNumber] = d.module;
  return r;
}

std::vector<uint8_t> printerList() {
  std::vector<uint8_t> out;
  put16(out, sizeof kList / sizeof kList[0]);
  for (const ListEntry& e : kList) out.push_back(uint8_t((256 - e.record) & 255));
  for (const ListEntry& e : kList) {
    out.insert(out.end(), e.name, e.name + std::strlen(e.name));
    out.push_back(0);
  }
  return out;
}

std::vector<uint8_t> driverFile() {
  std::vector<uint8_t> out(kDriverTableBytes, 0);
  size_t k = 0;
  for (const DriverRecord& d : kRecords) {
    const size_t at = out.size();
    set16(out, k * 4, unsigned(at));
    const std::vector<uint8_t> r = recordBytes(d);
    put16(out, unsigned(r.size()));
    out.insert(out.end(), r.begin(), r.end());
    ++k;
  }
  return out;
}

std::vector<uint8_t> moduleFile(const ModuleFile& m) {
  std::vector<uint8_t> out(mp::kModuleFileBytes, 0);
  for (uint16_t off = mp::kFirstEntry; off <= mp::kLastEntry; off = uint16_t(off + mp::kEntryStride)) {
    std::memcpy(&out[off], mp::kEntryStub, mp::kEntryStride);
  }
  std::memcpy(&out[mp::kSignatureAt], mp::kSignature, sizeof mp::kSignature);
  std::memcpy(&out[mp::kNameAt], m.nativeName, std::strlen(m.nativeName));
  return out;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

bool listFits() {
  for (const ListEntry& e : kList) {
    if (std::strlen(e.name) > kLongestName) return false;
    if (e.record < 0 || size_t(e.record) >= sizeof kRecords / sizeof kRecords[0]) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: printergen OUTPUT_DIRECTORY\n");
    return 2;
  }
  if (!listFits()) {
    std::fprintf(stderr, "printergen: a printer name is too long or names no record\n");
    return 1;
  }
  const std::string dir = std::string(argv[1]) + "/";
  bool ok = writeFile(dir + "PRLIST.PSF", printerList()) && writeFile(dir + "PRDRIVER.PSF", driverFile());
  for (const ModuleFile& m : kModules) {
    ok = ok && writeFile(dir + "PRINTER" + std::to_string(m.number) + ".BIN", moduleFile(m));
  }
  if (!ok) {
    std::fprintf(stderr, "printergen: cannot write the printer files into %s\n", argv[1]);
    return 1;
  }
  return 0;
}
