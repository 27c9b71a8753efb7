// The display hardware: the adapter chosen by the configuration, its video BIOS (10h),
// and the scan-out of what it shows.
//
// The adapter is a VGA: its registers sit behind the I/O ports, its memory behind the
// A000, B000 and B800 windows as the graphics controller's memory map selects. The BIOS
// sets modes by programming those ports, and the scan-out reads only registers and
// memory, so what is shown is always what the registers say. Text modes show 9 x 16
// cells (720 x 400 for 80 x 25, the monochrome mode included); mode 13h shows 320 x 200.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "machine/video/vga_ports.h"
#include "machine/video/vga_registers.h"

namespace machine {

class Machine;
namespace vga {
struct ScanSource;
}

// One scanned-out picture of the display, as RGB, and the shape of the tube it is shown on.
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> rgb;  // 0x00RRGGBB, row by row
  int aspectWidth = 4;        // the whole picture fills a screen of this shape
  int aspectHeight = 3;
};

class VideoBios;

class Video {
 public:
  explicit Video(Machine& m);
  ~Video();
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;

  void scanOut(Frame& frame);
  bool textMode() const;
  // The 80 x 25 text screen as UTF-8 lines (text modes only).
  std::string textScreen() const;

  // Fills the character generator (plane 2 of a real card) with 256 glyphs of `height`
  // rows, one byte a row.
  void loadCharacterGenerator(const uint8_t* glyphs, int height);
  // The BIOS finished a mode set: tell the host.
  void modeChanged();

 private:
  void mapWindows();
  vga::ScanSource scanSource() const;

  Machine& m_;
  vga::Registers regs_;
  std::vector<uint8_t> memory_;
  std::vector<uint8_t> charGen_;
  vga::Ports ports_;
  std::unique_ptr<VideoBios> bios_;
  bool notifyHost_ = false;
};

}  // namespace machine
