// Temporary bodies until each device lands.
#include "machine/dos.h"
#include "machine/machine.h"
#include "machine/video/video.h"

namespace machine {
Dos::Dos(Machine& m) : m_(m) {}
Video::Video(Machine& m) : m_(m) {}
void Video::scanOut(Frame&) {}
bool Video::textMode() const { return true; }
std::string Video::textScreen() const { return {}; }
}  // namespace machine
