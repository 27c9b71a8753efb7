// A DOS program for the window's keyboard test: every key read from the BIOS (INT 16h
// function 0, scan code x 256 + character) is written to KEYS.TXT in the current
// directory as four hex digits a line, until Esc.
// It reaches the machine only through the platform calls, as the real program does.
#include <cstdio>

#include "host/run_host.h"
#include "platform/dos.h"
#include "platform/machine_link.h"
#include "platform/video_bios.h"

namespace {

constexpr uint16_t kEscWord = 0x011B;

uint16_t readKeyWord() {
  Regs r;
  r.ax = 0x0000;
  softwareInterrupt(0x16, r);
  return r.ax;
}

int keyEcho(int, char**) {
  videoSetMode(0x03);
  const int file = dosCreate("KEYS.TXT");
  if (file < 0) return 1;
  for (uint16_t key = readKeyWord(); key != kEscWord; key = readKeyWord()) {
    char line[8];
    std::snprintf(line, sizeof line, "%04X\n", unsigned(key));
    if (dosWrite(file, line, 5) != 5) return 1;
  }
  return dosClose(file) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) { return host::runHost(argc, argv, keyEcho); }
