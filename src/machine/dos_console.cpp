// String output (09h) and the console handles, and the disk transfer area (1Ah, 2Fh).
#include <cstdio>
#include <vector>

#include "machine/dos.h"
#include "machine/machine.h"

namespace machine {

namespace {
constexpr uint8_t kStringEnd = '$';
constexpr uint32_t kLongestString = 0x10000;  // one segment
}  // namespace

void Dos::consoleWrite(const uint8_t* bytes, size_t count) {
  // Each character goes to the screen through the video BIOS and to the host's output.
  for (size_t i = 0; i < count; ++i) {
    Regs video;
    video.ax = uint16_t(0x0E00 | bytes[i]);
    video.bx = 0x0007;
    m_.interrupt(0x10, video);
  }
  std::fwrite(bytes, 1, count, stdout);
  std::fflush(stdout);
}

void Dos::printCharacter(Regs& r) {
  const uint8_t c = r.dl();
  consoleWrite(&c, 1);
  r.setAl(c);
}

void Dos::printString(Regs& r) {
  const uint32_t start = FarAddr{r.ds, r.dx}.linear();
  std::vector<uint8_t> text;
  for (uint32_t i = 0; i < kLongestString; ++i) {
    const uint8_t c = m_.memory().read8(start + i);
    if (c == kStringEnd) break;
    text.push_back(c);
  }
  consoleWrite(text.data(), text.size());
  r.setAl(kStringEnd);
}

void Dos::setTransferArea(Regs& r) { dta_ = FarAddr{r.ds, r.dx}; }

void Dos::getTransferArea(Regs& r) {
  r.es = dta_.seg;
  r.bx = dta_.off;
}

}  // namespace machine
