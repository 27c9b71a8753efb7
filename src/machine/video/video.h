// The display hardware: the adapter chosen by the configuration, its video BIOS (10h,
// with the VESA functions on the Super-VGA), and the scan-out of what it shows.
//
// The adapter is modelled as a VGA: its registers sit behind the I/O ports (of which each
// kind of card exposes its own, see vga_bus.h), its memory behind the A000, B000 and B800
// windows as the graphics controller's memory map and the Super-VGA window positions
// select. In chained modes (text, 256 colours) the memory is one linear array and the
// windows are plain host pages; in planar modes the planes lie one after another, and
// the windows are host pages into one plane while the graphics controller state allows,
// else they go through the controller's data path (planar_path.h). The BIOS sets modes
// by programming the registers, and the scan-out reads only registers and memory, so
// what is shown is always what the registers say. The 6845 cards (CGA, Tandy, Amstrad,
// Hercules) have their mode and colour registers beside it, which their graphics
// scan-out reads with the CRT controller as a 6845's (crt_ports.h); a card-specific
// Super-VGA adds its bank registers and extended modes (svga_card.h).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "machine/memory.h"
#include "machine/video/adapter.h"
#include "machine/video/planar_path.h"
#include "machine/video/super_vga.h"
#include "machine/video/svga_card.h"
#include "machine/video/vga_bus.h"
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

  vga::Adapter adapter() const { return adapter_; }
  // The card-specific Super-VGA's registers, or nullptr on every other adapter.
  vga::SuperVgaCard* superVgaCard() { return card_.get(); }

  // The Super-VGA card's windows. Another arrangement of the VESA card (a smaller memory,
  // 4 KB granularity, two windows) replaces the memory and sets the power-on text mode
  // again.
  const vga::SuperVgaConfig& superVga() const { return superVga_; }
  void configureSuperVga(const vga::SuperVgaConfig& config);
  uint32_t memoryBytes() const { return uint32_t(memory_.size()); }
  // Video memory as stored: linear in chained modes, plane after plane in planar modes.
  const std::vector<uint8_t>& memory() const { return memory_; }
  // All of video memory to 0, as a card's BIOS clears it at a mode set.
  void clearMemory();

  // The card's own access to its registers, as its BIOS has it: every register, readable.
  uint8_t adapterIn(uint16_t port);
  void adapterOut(uint16_t port, uint8_t value);

  // Super-VGA window positions, in granularity units.
  uint16_t windowPosition(int window) const { return positions_[size_t(window)]; }
  void setWindowPosition(int window, uint16_t position);

 private:
  class WindowHandler;
  struct PageRoute {
    uint8_t* host = nullptr;
    bool handler = false;
    bool operator==(const PageRoute&) const = default;
  };
  // What the routes of the window pages depend on.
  struct RouteKey {
    uint8_t mapSelect = 0;
    bool planar = false;
    int plane = 0;
    vga::WindowPositions positions{};
    bool operator==(const RouteKey&) const = default;
  };
  static constexpr uint32_t kWindowPages = 32;  // A0000-BFFFF

  // video_windows.cpp
  void mapWindows();
  void routePages(uint8_t mapSelect, int plane);
  uint8_t* hostByte(uint32_t offset, int plane);
  uint8_t windowRead(uint32_t linear);
  void windowWrite(uint32_t linear, uint8_t value);
  vga::Planes planes();

  vga::ScanSource scanSource() const;

  Machine& m_;
  vga::Adapter adapter_;
  vga::SuperVgaConfig superVga_;
  vga::Registers regs_;
  std::vector<uint8_t> memory_;
  std::vector<uint8_t> charGen_;
  vga::Ports ports_;
  std::unique_ptr<vga::SuperVgaCard> card_;
  vga::Bus bus_;
  vga::PlanarPath path_;
  vga::WindowPositions positions_{};
  std::unique_ptr<WindowHandler> handler_;
  std::array<vga::WindowTarget, kWindowPages> targets_{};
  std::array<PageRoute, kWindowPages> routes_{};
  RouteKey routeKey_;
  bool routesApplied_ = false;
  bool planar_ = false;
  std::unique_ptr<VideoBios> bios_;
  bool notifyHost_ = false;
};

// The byte path of the window pages that cannot be plain host pages.
class Video::WindowHandler : public PageHandler {
 public:
  explicit WindowHandler(Video& video) : video_(video) {}
  uint8_t read(uint32_t linear) override { return video_.windowRead(linear); }
  void write(uint32_t linear, uint8_t value) override { video_.windowWrite(linear, value); }

 private:
  Video& video_;
};

}  // namespace machine
