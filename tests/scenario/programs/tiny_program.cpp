// A tiny DOS program for the host's scenario and window tests: text output, a key shown
// back, another key, then a graphics mode with a mouse handler that draws where the pointer
// goes, until a last key.
// It reaches the machine only through the platform calls, as the real program does.
#include <cstdio>

#include "host/run_host.h"
#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/mouse.h"
#include "platform/video_bios.h"

namespace {

constexpr uint16_t kVideoSegment = 0xA000;
constexpr int kWidth = 320, kHeight = 200;
constexpr uint8_t kBackground = 1;  // blue in the default palette
constexpr uint8_t kPointer = 14;    // yellow
constexpr uint8_t kPressed = 4;     // red

void say(const char* text) {
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "%s", text);
  dosPrint(buffer);
}

void fillBlock(int left, int top, int size, uint8_t colour) {
  for (int y = top; y < top + size; ++y) {
    for (int x = left; x < left + size; ++x) {
      if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
      pokeByte(kVideoSegment, uint16_t(y * kWidth + x), colour);
    }
  }
}

// Runs at interrupt time: a mark at the pointer, red while a button is down.
void onMouse(uint16_t, uint16_t buttons, int16_t x, int16_t y) {
  fillBlock(x - 2, y - 2, 5, buttons ? kPressed : kPointer);
}

int tinyProgram(int, char**) {
  videoSetMode(0x03);
  say("hello\r\n");
  const uint16_t key = kbdRead();
  char line[32];
  if (key & 0xFF) std::snprintf(line, sizeof line, "key %c\r\n", char(key & 0xFF));
  else std::snprintf(line, sizeof line, "key scan %02X\r\n", unsigned(key >> 8));
  dosPrint(line);
  kbdRead();

  videoSetMode(0x13);
  fillBlock(0, 0, kWidth, kBackground);
  if (mouseReset()) {
    mouseSetRangeX(0, kWidth - 1);
    mouseSetRangeY(0, kHeight - 1);
    mouseSetHandler(0x1F, onMouse);  // moves and every button change
  }
  kbdRead();
  mouseSetHandler(0, nullptr);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return host::runHost(argc, argv, tinyProgram); }
