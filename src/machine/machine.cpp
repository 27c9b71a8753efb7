#include "machine/machine.h"

#include "machine/bios.h"
#include "machine/close_aware.h"
#include "machine/dos.h"
#include "machine/ems.h"
#include "machine/mouse.h"
#include "machine/printer/printers.h"
#include "machine/video/video.h"

namespace machine {

namespace {
constexpr uint8_t kIret = 0xCF;
constexpr uint8_t kTimerVector = 0x08;
// Ticks that one safe point delivers after a long stretch without one (a program busy
// with interrupts off, a host that slept): a minute's worth, so the BIOS clock keeps time
// while a host stalled for longer cannot flood the program with timer calls.
constexpr unsigned kMaxTicksPerSafePoint = 1092;
}  // namespace

Machine::Machine(const MachineConfig& config, HostLink* host)
    : config_(config), host_(host), ports_(0x10000, nullptr) {
  bios_ = std::make_unique<Bios>(*this);
  dos_ = std::make_unique<Dos>(*this);
  ems_ = std::make_unique<Ems>(*this);
  mouse_ = std::make_unique<MouseDriver>(*this);
  video_ = std::make_unique<Video>(*this);
  printers_ = std::make_unique<Printers>(*this);
  closeAware_ = std::make_unique<CloseAware>(*this);
}

Machine::~Machine() = default;

const NativeRoutine* Machine::findNative(FarAddr a) const {
  if (a.seg == kNativeSegment && a.off % 4 == 0 && a.off / 4u < natives_.size()) {
    return &natives_[a.off / 4u];
  }
  const auto placed = placedNatives_.find(a.linear());
  return placed == placedNatives_.end() ? nullptr : &placed->second;
}

FarAddr Machine::registerNative(NativeRoutine routine) {
  const auto index = uint16_t(natives_.size());
  natives_.push_back(std::move(routine));
  const FarAddr a{kNativeSegment, uint16_t(index * 4)};
  memory_.write8(a.linear(), kIret);
  return a;
}

void Machine::registerNativeAt(FarAddr at, NativeRoutine routine) {
  placedNatives_[at.linear()] = std::move(routine);
  memory_.write8(at.linear(), kIret);
}

FarAddr Machine::getVector(uint8_t vector) const {
  const uint32_t at = uint32_t(vector) * 4;
  return FarAddr{memory_.read16(at + 2), memory_.read16(at)};
}

void Machine::setVector(uint8_t vector, FarAddr routine) {
  const uint32_t at = uint32_t(vector) * 4;
  memory_.write16(at, routine.off);
  memory_.write16(at + 2, routine.seg);
}

void Machine::callFar(FarAddr routine, Regs& regs) {
  // An address outside the native area holds no code we can run: unless a printer module
  // file lies there, it behaves as an IRET.
  const NativeRoutine* found = findNative(routine);
  if (!found) {
    printers_->callModule(routine, regs);
    return;
  }
  // Copy: the routine may register further routines and grow the table.
  NativeRoutine fn = *found;
  fn(regs);
}

void Machine::interrupt(uint8_t vector, Regs& regs) {
  safePoint();
  // INT clears IF for the handler; IRET restores the caller's flag.
  const bool saved = interruptFlag_;
  interruptFlag_ = false;
  callFar(getVector(vector), regs);
  interruptFlag_ = saved;
}

void Machine::raiseHardware(uint8_t vector) {
  Regs regs;
  ++hardwareDepth_;
  interruptFlag_ = false;
  callFar(getVector(vector), regs);
  interruptFlag_ = true;
  --hardwareDepth_;
}

void Machine::setInterruptsEnabled(bool on) {
  interruptFlag_ = on;
  if (on) safePoint();
}

void Machine::safePoint() {
  if (!interruptFlag_ || hardwareDepth_ > 0) return;
  unsigned ticks = bios_->dueTimerTicks();
  if (ticks > kMaxTicksPerSafePoint) ticks = kMaxTicksPerSafePoint;
  for (unsigned i = 0; i < ticks; ++i) raiseHardware(kTimerVector);
  ++hardwareDepth_;
  interruptFlag_ = false;
  mouse_->deliverPending();
  interruptFlag_ = true;
  --hardwareDepth_;
  printers_->tick();
}

void Machine::idle() {
  // A service that waits (the BIOS keyboard, say) runs with interrupts on, as the BIOS does.
  const bool saved = interruptFlag_;
  interruptFlag_ = true;
  if (host_) host_->idle(*this);
  safePoint();
  interruptFlag_ = saved;
}

void Machine::poll() {
  if (host_) host_->poll(*this);
}

uint64_t Machine::microseconds() {
  if (host_) return host_->microseconds();
  // Without a host, time moves a little with every question so busy waits end.
  fallbackClock_ += 100;
  return fallbackClock_;
}

void Machine::attachPorts(uint16_t first, uint16_t count, PortDevice* device) {
  for (uint32_t p = first; p < uint32_t(first) + count && p < ports_.size(); ++p) {
    ports_[p] = device;
  }
}

uint8_t Machine::portIn(uint16_t port) {
  PortDevice* d = ports_[port];
  return d ? d->in(port) : 0xFF;
}

void Machine::portOut(uint16_t port, uint8_t value) {
  if (PortDevice* d = ports_[port]) d->out(port, value);
}

}  // namespace machine
