// A DOS program for the scenario tests of when script steps run: long work that polls.
// It waits for keys as the program's event wait does (a keyboard check, then the release-
// time-slice call), and on "f" fills the 200 rows of the 320 x 200 screen one by one,
// checking the keyboard after each row: Space stops it. "m" fills the same way but reads
// the mouse buttons after each row instead: a button stops it. "p" checks the keyboard
// over and over without ever waiting, until a key comes, which is then taken as a command.
// "c" clears, Esc ends.
// It reaches the machine only through the platform calls, as the real program does.
#include "host/run_host.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/machine_link.h"
#include "platform/mouse.h"
#include "platform/video_bios.h"

namespace {

constexpr uint16_t kVideoSegment = 0xA000;
constexpr int kWidth = 320, kHeight = 200;
constexpr uint8_t kBackground = 1;  // blue in the default palette
constexpr uint8_t kFilled = 14;     // yellow
constexpr uint16_t kEsc = 0x1B;

void fillRow(int y, uint8_t colour) {
  for (int x = 0; x < kWidth; ++x) pokeByte(kVideoSegment, uint16_t(y * kWidth + x), colour);
}

void clearScreen() {
  for (int y = 0; y < kHeight; ++y) fillRow(y, kBackground);
}

// The event wait: look, and give the time away while there is nothing.
uint16_t waitForKey() {
  while (!kbdPeek()) releaseTimeSlice();
  return kbdRead();
}

bool spacePressed() { return kbdPeek() && kbdRead() == ' '; }

bool buttonDown() {
  Regs r;
  r.ax = 0x0003;  // position and buttons
  softwareInterrupt(0x33, r);
  return r.bx != 0;
}

void fill(bool (*stop)()) {
  for (int y = 0; y < kHeight; ++y) {
    fillRow(y, kFilled);
    if (stop()) return;
  }
}

int fillProbe(int, char**) {
  videoSetMode(0x13);
  mouseReset();
  clearScreen();
  for (;;) {
    switch (waitForKey()) {
      case 'f':
        fill(spacePressed);
        break;
      case 'm':
        fill(buttonDown);
        break;
      case 'p':
        while (!kbdPeek()) {
        }
        break;
      case 'c':
        clearScreen();
        break;
      case kEsc:
        return 0;
      default:
        break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) { return host::runHost(argc, argv, fillProbe); }
