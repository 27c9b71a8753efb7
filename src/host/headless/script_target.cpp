/*
 * Forwards each call straight to the machine's mouse, BIOS or video part, keeping no state but a
 * reference, so the machine must outlive the target and textMode and scanOut report the display as
 * it is at the call.
 */
#include "host/headless/script_target.h"

#include "machine/bios.h"
#include "machine/machine.h"
#include "machine/mouse.h"

namespace host {

void MachineTarget::pointer(int x, int y, int width, int height) {
  m_.mouse().hostMove(x, y, width, height);
}
void MachineTarget::buttons(unsigned bits) { m_.mouse().hostButtons(bits); }
void MachineTarget::keyStroke(KeyCode code) { m_.bios().keyStroke(code.scan, code.ascii); }
void MachineTarget::shiftFlags(uint8_t flags) { m_.bios().setShiftFlags(flags); }
void MachineTarget::scanOut(machine::Frame& frame) { m_.video().scanOut(frame); }
bool MachineTarget::textMode() { return m_.video().textMode(); }
std::string MachineTarget::textScreen() { return m_.video().textScreen(); }

}  // namespace host
