// The video BIOS (INT 10h) of the VGA: mode set and query, cursor, pages, scrolling,
// character output, palette and DAC functions, display combination and EGA information.
// It reaches the adapter only through the I/O ports and the memory windows, and keeps
// its records in the BIOS data area, as a ROM BIOS does.
#pragma once

#include <cstdint>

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
  void programRegisters(const vga::ModeRegisters& regs);
  void loadDac(vga::ModePalette palette);
  void clearMemory(const vga::BiosMode& mode);
  void recordMode(const vga::BiosMode& mode, bool keptMemory);
  void getMode(Regs& r);
  void displayCombination(Regs& r);
  void alternateSelect(Regs& r);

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

  // Port and data-area helpers.
  uint16_t crtcPort();
  void crtcWrite(uint8_t index, uint8_t value);
  void crtcWrite16(uint8_t highIndex, uint16_t value);
  uint8_t bda8(uint16_t offset);
  uint16_t bda16(uint16_t offset);
  void setBda8(uint16_t offset, uint8_t value);
  void setBda16(uint16_t offset, uint16_t value);

  Machine& m_;
  Video& video_;
};

}  // namespace machine
