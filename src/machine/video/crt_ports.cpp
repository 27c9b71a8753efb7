/*
 * Routes a port write to the handler of the card in use, which either takes it and answers true or
 * leaves the registers alone and answers false. Mode, colour and gate values are stored in the
 * shared register file, while the Amstrad's plane ports are turned into writes through the
 * engine's own index and data ports.
 */
#include "machine/video/crt_ports.h"

namespace machine::vga {

namespace {
constexpr uint8_t kPlaneMask = 0x0F;
constexpr uint8_t kReadPlaneMask = 0x03;
}  // namespace

bool CrtPorts::out(uint16_t port, uint8_t value) {
  switch (r_.crt.card) {
    case crt::Card::cga: return cgaOut(port, value);
    case crt::Card::hercules: return herculesOut(port, value);
    // The card's own ports are tried first; what they refuse goes on to the CGA set.
    case crt::Card::tandy: return tandyOut(port, value) || cgaOut(port, value);
    case crt::Card::amstrad: return amstradOut(port, value) || cgaOut(port, value);
    case crt::Card::none: break;
  }
  return false;
}

bool CrtPorts::cgaOut(uint16_t port, uint8_t value) {
  if (port == crt::kModeColour) {
    r_.crt.mode = value;
  } else if (port == crt::kColourSelect) {
    r_.crt.colourSelect = value;
  } else {
    return false;
  }
  return true;
}

// Graphics stays off unless the configuration switch allows it.
bool CrtPorts::herculesOut(uint16_t port, uint8_t value) {
  if (port == crt::kHerculesConfig) {
    r_.crt.herculesConfig = value;
  } else if (port == crt::kModeMono) {
    // The bit is dropped when the mode is written, so allowing graphics later has no effect until
    // the mode is written again.
    if (!(r_.crt.herculesConfig & crt::kConfigGraphics)) value &= uint8_t(~crt::kModeGraphics);
    r_.crt.mode = value;
  } else {
    return false;
  }
  return true;
}

bool CrtPorts::tandyOut(uint16_t port, uint8_t value) {
  if (port == crt::kGateIndex) {
    r_.crt.gateIndex = value & crt::kGateMask;
  } else if (port == crt::kGateData) {
    r_.crt.gate[r_.crt.gateIndex] = value;
  } else {
    return false;
  }
  return true;
}

bool CrtPorts::amstradOut(uint16_t port, uint8_t value) {
  if (port == crt::kPlaneWriteMask) {
    engineWrite(port::kSequencerIndex, r_.seqIndex, seq::kMapMask, value & kPlaneMask);
  } else if (port == crt::kPlaneRead) {
    engineWrite(port::kGraphicsIndex, r_.gcIndex, gc::kReadMap, value & kReadPlaneMask);
  } else {
    return false;
  }
  return true;
}

void CrtPorts::engineWrite(uint16_t indexPort, uint8_t& index, uint8_t reg, uint8_t value) {
  // A program may have selected a register and not yet written its data; without restoring the
  // index, that data would land in the register used here.
  const uint8_t kept = index;
  ports_.out(indexPort, reg);
  ports_.out(uint16_t(indexPort + 1), value);
  index = kept;
}

}  // namespace machine::vga
