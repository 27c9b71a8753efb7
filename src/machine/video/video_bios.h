// The video BIOS (INT 10h) of the adapter: mode set and query, cursor, pages, scrolling,
// character output, palette and DAC functions, display combination, EGA information and,
// on the Super-VGA, the VESA functions. It reaches the adapter only through its registers
// and the memory windows, keeps its records in the BIOS data area, and answers only the
// functions the BIOS of the configured kind of card has.
#pragma once

#include <cstdint>
#include <vector>

#include "machine/memory.h"
#include "machine/regs.h"
#include "machine/video/vga_modes.h"

namespace machine {

class Machine;
class Video;

class VideoBios {
 public:
  VideoBios(Machine& m, Video& video);

  void service(Regs& r);
  // Function 00h: AL is the mode, bit 7 keeps video memory; unknown modes change nothing.
  void setMode(uint8_t al);

 private:
  struct TextPage {
    uint16_t segment;
    int columns;
    int rows;
    uint16_t pageBytes;
  };

  // video_bios.cpp: modes and information.
  void applyMode(const vga::BiosMode& mode, bool keepMemory);
  void programRegisters(const vga::ModeRegisters& regs);
  void loadDac(vga::ModePalette palette);
  void clearMemory(const vga::BiosMode& mode);
  void recordMode(const vga::BiosMode& mode, bool keptMemory);
  void getMode(Regs& r);
  void displayCombination(Regs& r);
  void alternateSelect(Regs& r);
  void video7(Regs& r);

  // video_bios_crt.cpp: the 6845 cards' own registers and function 0Bh.
  void programCrt(const vga::CrtModeRegisters& crt);
  void colourSelect(Regs& r);
  void attributeColourSelect(uint8_t select, bool background);
  void tandyPalette(Regs& r);
  void gateWrite(uint8_t index, uint8_t value);

  // video_bios_text.cpp: cursor, pages and characters.
  bool textModeActive();
  TextPage textPage();
  uint32_t cellAddress(const TextPage& t, int page, int column, int row);
  int cursorColumn(int page);
  int cursorRow(int page);
  void moveCursor(int page, int column, int row);
  void setCursorShape(Regs& r);
  void getCursor(Regs& r);
  void selectPage(Regs& r);
  void scroll(Regs& r, bool up);
  void scrollRows(const TextPage& t, int top, int left, int bottom, int right, int lines, bool up,
                  uint8_t attribute);
  void readCell(Regs& r);
  void writeCells(Regs& r, bool withAttribute);
  void teletype(Regs& r);

  // video_bios_palette.cpp: function 10h.
  void palette(Regs& r);
  void writeAttributeRegister(uint8_t index, uint8_t value);
  uint8_t readAttributeRegister(uint8_t index);
  void writeDacBlock(uint16_t first, uint16_t count, uint32_t from);
  void readDacBlock(uint16_t first, uint16_t count, uint32_t to);

  // video_bios_vesa.cpp: function 4Fh and the ROM tables it points into.
  void writeRom();
  void vesa(Regs& r);
  void vesaControllerInfo(Regs& r);
  void vesaModeInfo(Regs& r);
  void vesaSetMode(Regs& r);
  void vesaWindow(Regs& r);
  void selectBank(uint16_t bank);

  // Register and data-area helpers.
  uint8_t in(uint16_t port);
  void out(uint16_t port, uint8_t value);
  uint16_t crtcPort();
  void crtcWrite(uint8_t index, uint8_t value);
  void crtcWrite16(uint8_t highIndex, uint16_t value);
  uint8_t bda8(uint16_t offset);
  uint16_t bda16(uint16_t offset);
  void setBda8(uint16_t offset, uint8_t value);
  void setBda16(uint16_t offset, uint16_t value);

  Machine& m_;
  Video& video_;
  std::vector<uint8_t> rom_;  // the card's ROM at C000
  FarAddr windowFunction_;    // the VESA window function, for far calls
  uint16_t vesaMode_ = 0;     // the VESA mode last set, 0 after a standard mode
};

}  // namespace machine
