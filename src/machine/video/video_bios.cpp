/*
 * Answers interrupt 10h by dispatching on AH, and carries out mode sets by writing the adapter's
 * ports and memory. A mode set goes from a table entry through the registers, the DAC, the glyphs
 * and the memory clear, and ends with the record in the BIOS data area and the notice to the video
 * object. Later calls read that record back, so the mode query and the CRTC helpers depend on a
 * mode having been set first.
 */
#include "machine/video/video_bios.h"

#include <algorithm>

#include "fonts/cp437.h"
#include "machine/machine.h"
#include "machine/video/palettes.h"
#include "machine/video/video.h"
#include "machine/video/video_bda.h"

namespace machine {

namespace {
constexpr uint8_t kVideoVector = 0x10;
constexpr uint8_t kKeepMemory = 0x80;
constexpr uint8_t kSequencerResetSync = 0x01;
constexpr uint8_t kSequencerRunning = 0x03;
constexpr uint16_t kStatusFromIndex = 6;  // input status 1 sits 6 ports above the CRTC index
constexpr uint16_t kBlankTextCell = 0x0720;
constexpr uint8_t kDisplayCombinationVgaColour = 0x08;
constexpr uint8_t kDisplayCombinationMcgaColour = 0x0C;
constexpr uint8_t kDisplayCombinationFunction = 0x1A;
constexpr uint8_t kEgaMemory256Kb = 0x03;
constexpr uint8_t kEgaSwitchesColourEnhanced = 0x09;
constexpr uint32_t kWindowBytes = 0x10000;
}  // namespace

VideoBios::VideoBios(Machine& m, Video& video) : m_(m), video_(video) {
  // The handler captures this, so the object must stay at its address for as long as the vector
  // can be called.
  m_.setVector(kVideoVector, m_.registerNative([this](Regs& r) { service(r); }));
  writeRom();
}

void VideoBios::service(Regs& r) {
  switch (r.ah()) {
    case 0x00: setMode(r.al()); break;
    case 0x01: setCursorShape(r); break;
    case 0x02: moveCursor(r.bh(), r.dl(), r.dh()); break;
    case 0x03: getCursor(r); break;
    case 0x05: selectPage(r); break;
    case 0x06: scroll(r, true); break;
    case 0x07: scroll(r, false); break;
    case 0x08: readCell(r); break;
    case 0x09: writeCells(r, true); break;
    case 0x0A: writeCells(r, false); break;
    case 0x0E: teletype(r); break;
    case 0x0B: colourSelect(r); break;
    case 0x0F: getMode(r); break;
    case 0x10: palette(r); break;
    case 0x12: alternateSelect(r); break;
    case 0x1A: displayCombination(r); break;
    case 0x4F: vesa(r); break;
    case 0x6F: video7(r); break;
    default: break;  // not supported: registers come back unchanged
  }
}

// A card-specific Super-VGA's BIOS knows its extended modes here too, unless it takes
// them only through its own call (the Video 7's 6F05h).
void VideoBios::setMode(uint8_t al) {
  // AL 83h, for example, looks up mode 03h and keeps the memory.
  const auto number = uint8_t(al & ~kKeepMemory);
  const vga::BiosMode* mode = vga::findBiosMode(number, video_.adapter());
  const vga::SuperVgaCard* card = video_.superVgaCard();
  if (!mode && card && !card->chip().modeCall6F) mode = vga::findCardMode(card->chip(), number);
  if (!mode) return;
  vesaMode_ = 0;
  applyMode(*mode, al & kKeepMemory);
}

// Function 6F05h, BL = mode: the Video 7's mode set, for its own modes and the standard ones.
void VideoBios::video7(Regs& r) {
  const vga::SuperVgaCard* card = video_.superVgaCard();
  if (!card || !card->chip().modeCall6F || r.al() != 0x05) return;
  const vga::BiosMode* mode = vga::findCardMode(card->chip(), r.bl());
  if (!mode) mode = vga::findBiosMode(r.bl(), video_.adapter());
  if (!mode) return;
  vesaMode_ = 0;
  applyMode(*mode, false);
}

// The registers come first because the memory clear goes through the windows they select. The data
// area is written before modeChanged, so a host that is told of the change finds the new mode's
// record.
void VideoBios::applyMode(const vga::BiosMode& mode, bool keepMemory) {
  programRegisters(*mode.regs);
  programCrt(mode.crt);
  if (vga::SuperVgaCard* card = video_.superVgaCard()) card->reset(mode.number);
  if (!vga::egaMonitor(video_.adapter())) loadDac(mode.palette);
  if (mode.text) video_.loadCharacterGenerator(kCp437Font8x16, mode.charHeight);
  if (!keepMemory) clearMemory(mode);
  recordMode(mode, keepMemory);
  video_.modeChanged();
}

void VideoBios::programRegisters(const vga::ModeRegisters& regs) {
  using namespace vga;
  // The sequencer is held in synchronous reset while the clock selection and its own registers
  // change, then released. The table leaves out the reset register itself, hence regs.seq[i - 1].
  out(port::kSequencerIndex, seq::kReset);
  out(port::kSequencerData, kSequencerResetSync);
  out(port::kMiscWrite, regs.misc);
  for (uint8_t i = 1; i < seq::kCount; ++i) {
    out(port::kSequencerIndex, i);
    out(port::kSequencerData, regs.seq[i - 1]);
  }
  out(port::kSequencerIndex, seq::kReset);
  out(port::kSequencerData, kSequencerRunning);

  // The CRTC address comes from the new misc value and not from crtcPort(), because the data area
  // still describes the previous mode until recordMode runs.
  const uint16_t crtc = (regs.misc & misc::kColourIo) ? port::kCrtcIndexColour : port::kCrtcIndexMono;
  // On a VGA the protect bit in this register locks CRTC registers 0 to 7, so it is cleared before
  // the loop. The loop reaches this index after those eight and then writes the table's full
  // value, protect bit included.
  out(crtc, crtc::kVerticalRetraceEnd);
  out(uint16_t(crtc + 1), regs.crtc[crtc::kVerticalRetraceEnd] & ~crtc::kRetraceEndProtect);
  for (uint8_t i = 0; i < crtc::kCount; ++i) {
    out(crtc, i);
    out(uint16_t(crtc + 1), regs.crtc[i]);
  }

  // Attribute index and data share one port, and a flip-flop decides which of the two a write
  // means. Reading input status 1, at 3D4h + 6 = 3DAh on a colour setup, makes the next write an
  // index.
  in(uint16_t(crtc + kStatusFromIndex));
  for (uint8_t i = 0; i < ac::kCount; ++i) {
    out(port::kAttribute, i);
    out(port::kAttribute, regs.ac[i]);
  }
  for (uint8_t i = 0; i < gc::kCount; ++i) {
    out(port::kGraphicsIndex, i);
    out(port::kGraphicsData, regs.gc[i]);
  }
  out(port::kDacMask, 0xFF);
  // The flip-flop is reset once more so that the last write is taken as an index. Its palette
  // address source bit gives the palette back to the display, which stays blank while the loop
  // above writes indices without that bit.
  in(uint16_t(crtc + kStatusFromIndex));
  out(port::kAttribute, ac::kPaletteAddressSource);
}

void VideoBios::loadDac(vga::ModePalette palette) {
  vga::DacPalette colours{};
  switch (palette) {
    case vga::ModePalette::vga256: colours = vga::vga256Palette(); break;
    case vga::ModePalette::monoText: colours = vga::monoTextPalette(); break;
    case vga::ModePalette::cga200: colours = vga::cga200Palette(); break;
    case vga::ModePalette::egaText: colours = vga::egaTextPalette(); break;
  }
  // The index is written once because the DAC moves on to the next colour by itself after three
  // component writes.
  out(vga::port::kDacWriteIndex, 0);
  for (const vga::DacColour& c : colours) {
    for (const uint8_t component : c) out(vga::port::kDacData, component);
  }
}

// Graphics memory is cleared through the window a bank at a time; the window positions
// end at 0, where every mode set leaves them. A card-specific Super-VGA's ROM clears its
// memory by its own means.
void VideoBios::clearMemory(const vga::BiosMode& mode) {
  const uint32_t base = uint32_t(mode.segment) << 4;
  if (!mode.text && video_.superVgaCard()) {
    video_.clearMemory();
    return;
  }
  if (!mode.text) {
    // With clearBytes 18000h, bank 0 is filled with 10000h bytes and bank 1 with the remaining
    // 8000h. The min keeps the last fill from clearing more than the mode asks for.
    for (uint32_t done = 0, bank = 0; done < mode.clearBytes; done += kWindowBytes, ++bank) {
      selectBank(uint16_t(bank));
      m_.memory().fill(base, 0, std::min(kWindowBytes, mode.clearBytes - done));
    }
    selectBank(0);
    return;
  }
  // The word is stored low byte first, so each cell gets 20h, a space, at the even address and
  // attribute 07h at the odd one. 4000 bytes make 2000 cells, one 80 x 25 page.
  for (uint32_t at = 0; at < mode.clearBytes; at += 2) m_.memory().write16(base + at, kBlankTextCell);
}

void VideoBios::recordMode(const vga::BiosMode& mode, bool keptMemory) {
  using namespace videoBda;
  setBda8(kMode, mode.number);
  setBda8(kColourSelect, mode.crt.colourSelect);
  setBda16(kColumns, mode.columns);
  setBda16(kPageBytes, mode.pageBytes);
  setBda16(kPageStart, 0);
  for (int page = 0; page < vga::kTextPages; ++page) setBda16(uint16_t(kCursorPositions + 2 * page), 0);
  setBda16(kCursorShape, mode.cursorShape);
  setBda8(kActivePage, 0);
  const bool colour = mode.regs->misc & vga::misc::kColourIo;
  setBda16(kCrtcBase, colour ? vga::port::kCrtcIndexColour : vga::port::kCrtcIndexMono);
  setBda8(kRowsMinusOne, uint8_t(mode.rows - 1));
  setBda16(kCharHeight, mode.charHeight);
  setBda8(kVideoControl, uint8_t(kVideoControl256Kb | (keptMemory ? kVideoControlKeptMemory : 0)));
}

void VideoBios::getMode(Regs& r) {
  using namespace videoBda;
  // Bit 7 is kept apart from the mode number in the data area and joined to it again here: mode
  // 03h set with memory kept reads back as 83h.
  r.setAl(uint8_t(bda8(kMode) | (bda8(kVideoControl) & kVideoControlKeptMemory)));
  r.setAh(uint8_t(bda16(kColumns)));
  r.setBh(bda8(kActivePage));
}

void VideoBios::displayCombination(Regs& r) {
  const vga::Adapter adapter = video_.adapter();
  // Returning before AL is changed is what tells a caller that the function is absent, since AL =
  // 1Ah is the sign of support. AL = 1 gets that answer too, but no combination is stored.
  if (!vga::hasDisplayCombination(adapter) || r.al() > 1) return;
  if (r.al() == 0) {
    r.setBl(adapter == vga::Adapter::mcga ? kDisplayCombinationMcgaColour : kDisplayCombinationVgaColour);
    r.setBh(0);
  }
  r.setAl(kDisplayCombinationFunction);
}

// Function 12h, BL = 10h: EGA information.
void VideoBios::alternateSelect(Regs& r) {
  // Callers detect an EGA BIOS by BL no longer being 10h on return, so other adapters must leave
  // the registers untouched.
  if (!vga::hasEgaBios(video_.adapter()) || r.bl() != 0x10) return;
  r.setBh(crtcPort() == vga::port::kCrtcIndexMono ? 1 : 0);
  r.setBl(kEgaMemory256Kb);
  r.setCh(0);
  r.setCl(kEgaSwitchesColourEnhanced);
}

uint8_t VideoBios::in(uint16_t port) { return video_.adapterIn(port); }
void VideoBios::out(uint16_t port, uint8_t value) { video_.adapterOut(port, value); }

// This follows the recorded mode, so it gives the right port only once recordMode has run for the
// mode in force.
uint16_t VideoBios::crtcPort() { return bda16(videoBda::kCrtcBase); }

void VideoBios::crtcWrite(uint8_t index, uint8_t value) {
  out(crtcPort(), index);
  out(uint16_t(crtcPort() + 1), value);
}

// The CRTC keeps 16-bit values as a high byte followed by a low byte at the next index: 1234h puts
// 12h at highIndex and 34h at highIndex + 1.
void VideoBios::crtcWrite16(uint8_t highIndex, uint16_t value) {
  crtcWrite(highIndex, uint8_t(value >> 8));
  crtcWrite(uint8_t(highIndex + 1), uint8_t(value));
}

uint8_t VideoBios::bda8(uint16_t offset) { return m_.memory().read8(videoBda::kBase + offset); }
uint16_t VideoBios::bda16(uint16_t offset) { return m_.memory().read16(videoBda::kBase + offset); }
void VideoBios::setBda8(uint16_t offset, uint8_t value) { m_.memory().write8(videoBda::kBase + offset, value); }
void VideoBios::setBda16(uint16_t offset, uint16_t value) {
  m_.memory().write16(videoBda::kBase + offset, value);
}

}  // namespace machine
