// What a script acts on: the machine's input devices and its display. Tests put a recorder
// in its place.
#pragma once

#include <cstdint>
#include <string>

#include "host/keys.h"
#include "machine/video/video.h"

namespace machine {
class Machine;
}

namespace host {

class ScriptTarget {
 public:
  virtual ~ScriptTarget() = default;
  virtual void pointer(int x, int y, int width, int height) = 0;
  virtual void buttons(unsigned bits) = 0;
  virtual void keyStroke(KeyCode code) = 0;
  virtual void shiftFlags(uint8_t flags) = 0;
  virtual void scanOut(machine::Frame& frame) = 0;
  virtual bool textMode() = 0;
  virtual std::string textScreen() = 0;
};

// The real thing: the machine's mouse driver, BIOS and adapter.
class MachineTarget : public ScriptTarget {
 public:
  explicit MachineTarget(machine::Machine& m) : m_(m) {}
  void pointer(int x, int y, int width, int height) override;
  void buttons(unsigned bits) override;
  void keyStroke(KeyCode code) override;
  void shiftFlags(uint8_t flags) override;
  void scanOut(machine::Frame& frame) override;
  bool textMode() override;
  std::string textScreen() override;

 private:
  machine::Machine& m_;
};

}  // namespace host
