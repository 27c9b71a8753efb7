// Video BIOS text services: cursor, display pages, scrolling and character output.
// They work on the text page the data area describes; in graphics modes they do nothing.
#include "machine/machine.h"
#include "machine/video/video.h"
#include "machine/video/video_bda.h"
#include "machine/video/video_bios.h"
#include "machine/video/vga_registers.h"

namespace machine {

namespace {
constexpr uint8_t kBell = 0x07;
constexpr uint8_t kBackspace = 0x08;
constexpr uint8_t kLineFeed = 0x0A;
constexpr uint8_t kCarriageReturn = 0x0D;
constexpr uint8_t kBlank = 0x20;
constexpr uint16_t kColourTextSegment = 0xB800;
constexpr uint16_t kMonoTextSegment = 0xB000;
}  // namespace

bool VideoBios::textModeActive() {
  const vga::BiosMode* mode = vga::findBiosMode(bda8(videoBda::kMode), video_.adapter());
  return mode && mode->text;
}

VideoBios::TextPage VideoBios::textPage() {
  using namespace videoBda;
  const uint16_t segment = crtcPort() == vga::port::kCrtcIndexMono ? kMonoTextSegment : kColourTextSegment;
  return TextPage{segment, bda16(kColumns), bda8(kRowsMinusOne) + 1, bda16(kPageBytes)};
}

uint32_t VideoBios::cellAddress(const TextPage& t, int page, int column, int row) {
  return (uint32_t(t.segment) << 4) + uint32_t(page) * t.pageBytes + uint32_t(row * t.columns + column) * 2;
}

int VideoBios::cursorColumn(int page) { return bda8(uint16_t(videoBda::kCursorPositions + 2 * page)); }
int VideoBios::cursorRow(int page) { return bda8(uint16_t(videoBda::kCursorPositions + 2 * page + 1)); }

void VideoBios::moveCursor(int page, int column, int row) {
  if (page >= vga::kTextPages) return;
  setBda8(uint16_t(videoBda::kCursorPositions + 2 * page), uint8_t(column));
  setBda8(uint16_t(videoBda::kCursorPositions + 2 * page + 1), uint8_t(row));
  if (page != bda8(videoBda::kActivePage)) return;
  const int location = bda16(videoBda::kPageStart) / 2 + row * bda16(videoBda::kColumns) + column;
  crtcWrite16(vga::crtc::kCursorHigh, uint16_t(location));
}

void VideoBios::setCursorShape(Regs& r) {
  setBda16(videoBda::kCursorShape, r.cx);
  crtcWrite(vga::crtc::kCursorStart, r.ch() & 0x3F);
  crtcWrite(vga::crtc::kCursorEnd, r.cl() & 0x1F);
}

void VideoBios::getCursor(Regs& r) {
  const int page = r.bh() < vga::kTextPages ? r.bh() : 0;
  r.setDl(uint8_t(cursorColumn(page)));
  r.setDh(uint8_t(cursorRow(page)));
  r.cx = bda16(videoBda::kCursorShape);
}

void VideoBios::selectPage(Regs& r) {
  using namespace videoBda;
  const uint8_t page = r.al();
  if (!textModeActive() || page >= vga::kTextPages) return;
  setBda8(kActivePage, page);
  const auto start = uint16_t(page * bda16(kPageBytes));
  setBda16(kPageStart, start);
  crtcWrite16(vga::crtc::kStartHigh, uint16_t(start / 2));
  moveCursor(page, cursorColumn(page), cursorRow(page));
}

void VideoBios::scroll(Regs& r, bool up) {
  if (!textModeActive()) return;
  const TextPage t = textPage();
  const int bottom = r.dh() < t.rows ? r.dh() : t.rows - 1;
  const int right = r.dl() < t.columns ? r.dl() : t.columns - 1;
  if (r.ch() > bottom || r.cl() > right) return;
  scrollRows(t, r.ch(), r.cl(), bottom, right, r.al(), up, r.bh());
}

// Moves the window's rows by `lines` (0 or more than its height: clear it) and fills the
// rows that come free with blanks of `attribute`, on the shown page.
void VideoBios::scrollRows(const TextPage& t, int top, int left, int bottom, int right, int lines,
                           bool up, uint8_t attribute) {
  const int page = bda8(videoBda::kActivePage);
  const int height = bottom - top + 1;
  if (lines == 0 || lines > height) lines = height;
  const auto blank = uint16_t(attribute << 8 | kBlank);
  for (int i = 0; i < height; ++i) {
    const int row = up ? top + i : bottom - i;
    const int from = up ? row + lines : row - lines;
    const bool copy = up ? from <= bottom : from >= top;
    for (int column = left; column <= right; ++column) {
      const uint16_t cell = copy ? m_.memory().read16(cellAddress(t, page, column, from)) : blank;
      m_.memory().write16(cellAddress(t, page, column, row), cell);
    }
  }
}

void VideoBios::readCell(Regs& r) {
  if (!textModeActive() || r.bh() >= vga::kTextPages) return;
  const TextPage t = textPage();
  r.ax = m_.memory().read16(cellAddress(t, r.bh(), cursorColumn(r.bh()), cursorRow(r.bh())));
}

// Functions 09h and 0Ah: CX copies from the cursor on, up to the end of the page; the
// cursor stays.
void VideoBios::writeCells(Regs& r, bool withAttribute) {
  const int page = r.bh();
  if (!textModeActive() || page >= vga::kTextPages) return;
  const TextPage t = textPage();
  const int first = cursorRow(page) * t.columns + cursorColumn(page);
  const int end = t.rows * t.columns;
  for (int i = first; i < end && i - first < r.cx; ++i) {
    const uint32_t at = cellAddress(t, page, i % t.columns, i / t.columns);
    m_.memory().write8(at, r.al());
    if (withAttribute) m_.memory().write8(at + 1, r.bl());
  }
}

// Function 0Eh on the shown page: control characters move the cursor, others are
// written with the attribute already in the cell; the screen scrolls up at the bottom,
// the new line taking the attribute of the cell under the cursor.
void VideoBios::teletype(Regs& r) {
  if (!textModeActive()) return;
  const TextPage t = textPage();
  const int page = bda8(videoBda::kActivePage);
  int column = cursorColumn(page);
  int row = cursorRow(page);
  switch (r.al()) {
    case kBell: return;
    case kBackspace:
      if (column > 0) --column;
      break;
    case kCarriageReturn: column = 0; break;
    case kLineFeed: ++row; break;
    default:
      m_.memory().write8(cellAddress(t, page, column, row), r.al());
      if (++column == t.columns) {
        column = 0;
        ++row;
      }
      break;
  }
  if (row >= t.rows) {
    row = t.rows - 1;
    const uint8_t attribute = m_.memory().read8(cellAddress(t, page, column, row) + 1);
    scrollRows(t, 0, 0, t.rows - 1, t.columns - 1, 1, true, attribute);
  }
  moveCursor(page, column, row);
}

}  // namespace machine
