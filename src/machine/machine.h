// The emulated PC: one object holding the address space, the interrupt vectors, the I/O
// ports and the devices. Nothing here is global, so a test builds a machine in a line.
//
// There is no CPU: the program is native code that reaches the machine through software
// interrupts and far calls with a register file. Vectors hold far addresses; an address in
// the native-routine area of the ROM segment names a routine of the machine or of the
// program, so hooking and chaining vectors works as on a PC. Hardware interrupts (timer,
// mouse) are delivered at safe points: on every service call and whenever the program
// turns interrupts back on, never while it has them off.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "machine/config.h"
#include "machine/host_link.h"
#include "machine/memory.h"
#include "machine/regs.h"

namespace machine {

class Bios;
class CloseAware;
class Dos;
class Ems;
class MouseDriver;
class Printers;
class Video;

using NativeRoutine = std::function<void(Regs&)>;

// I/O port device.
struct PortDevice {
  virtual ~PortDevice() = default;
  virtual uint8_t in(uint16_t port) = 0;
  virtual void out(uint16_t port, uint8_t value) = 0;
};

class Machine {
 public:
  explicit Machine(const MachineConfig& config = {}, HostLink* host = nullptr);
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  const MachineConfig& config() const { return config_; }
  Memory& memory() { return memory_; }
  HostLink* host() { return host_; }
  void setHost(HostLink* host) { host_ = host; }

  Bios& bios() { return *bios_; }
  Dos& dos() { return *dos_; }
  Ems& ems() { return *ems_; }
  MouseDriver& mouse() { return *mouse_; }
  Video& video() { return *video_; }
  Printers& printers() { return *printers_; }
  CloseAware& closeAware() { return *closeAware_; }

  // Software interrupt from the program: a safe point, then the routine the vector names.
  void interrupt(uint8_t vector, Regs& regs);
  // Far call to a routine address (a chained vector, a driver entry point, a printer
  // module's entry).
  void callFar(FarAddr routine, Regs& regs);
  // A fresh address in the ROM segment that runs `routine` when called or used as a vector.
  FarAddr registerNative(NativeRoutine routine);
  // The same at a chosen address in mapped memory, for a driver whose segment must hold
  // more than code (the EMS device name, say).
  void registerNativeAt(FarAddr at, NativeRoutine routine);
  FarAddr getVector(uint8_t vector) const;
  void setVector(uint8_t vector, FarAddr routine);

  // Interrupt flag (CLI/STI/PUSHF/POPF). Turning it on is a safe point.
  bool interruptsEnabled() const { return interruptFlag_; }
  void setInterruptsEnabled(bool on);

  // Deliver due timer ticks and queued mouse events if interrupts are on.
  void safePoint();
  // The program waits for input: the host may feed input or let time pass.
  void idle();
  // The program looks for input without waiting: the host may feed input, nothing more.
  void poll();
  uint64_t microseconds();

  void attachPorts(uint16_t first, uint16_t count, PortDevice* device);
  uint8_t portIn(uint16_t port);
  void portOut(uint16_t port, uint8_t value);
  void portOut16(uint16_t port, uint16_t value) {
    portOut(port, uint8_t(value));
    portOut(uint16_t(port + 1), uint8_t(value >> 8));
  }

 private:
  const NativeRoutine* findNative(FarAddr a) const;
  void raiseHardware(uint8_t vector);

  MachineConfig config_;
  HostLink* host_;
  Memory memory_;
  std::vector<NativeRoutine> natives_;
  std::map<uint32_t, NativeRoutine> placedNatives_;  // by linear address
  std::vector<PortDevice*> ports_;
  bool interruptFlag_ = true;
  int hardwareDepth_ = 0;
  uint64_t fallbackClock_ = 0;

  std::unique_ptr<Bios> bios_;
  std::unique_ptr<Dos> dos_;
  std::unique_ptr<Ems> ems_;
  std::unique_ptr<MouseDriver> mouse_;
  std::unique_ptr<Video> video_;
  std::unique_ptr<Printers> printers_;
  std::unique_ptr<CloseAware> closeAware_;
};

// Segment of the native-routine area; each routine takes 4 bytes of it (an IRET and pad).
inline constexpr uint16_t kNativeSegment = 0xF100;

}  // namespace machine
