// Temporary bodies until each device lands.
#include "machine/bios.h"
#include "machine/dos.h"
#include "machine/ems.h"
#include "machine/machine.h"
#include "machine/mouse.h"
#include "machine/video/video.h"

namespace machine {
Bios::Bios(Machine& m) : m_(m) {}
unsigned Bios::dueTimerTicks() { return 0; }
void Bios::keyStroke(uint8_t, uint8_t) {}
void Bios::setShiftFlags(uint8_t) {}
uint8_t Bios::shiftFlags() const { return 0; }
bool Bios::keyBufferEmpty() const { return true; }
Dos::Dos(Machine& m) : m_(m) {}
Ems::Ems(Machine& m) : m_(m) {}
MouseDriver::MouseDriver(Machine& m) : m_(m) {}
void MouseDriver::hostMove(int, int, int, int) {}
void MouseDriver::hostButtons(unsigned) {}
void MouseDriver::deliverPending() {}
Video::Video(Machine& m) : m_(m) {}
void Video::scanOut(Frame&) {}
bool Video::textMode() const { return true; }
std::string Video::textScreen() const { return {}; }
}  // namespace machine
