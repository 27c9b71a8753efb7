// Mouse driver (interrupt 33h). The pointer follows the host cursor exactly: host pixel
// positions are mapped onto the driver's ranges; events reach the program's handler at
// the next safe point.
#pragma once

#include <cstdint>
#include <deque>

#include "machine/memory.h"
#include "machine/regs.h"

namespace machine {

class Machine;

class MouseDriver {
 public:
  explicit MouseDriver(Machine& m);

  // Host pointer at display pixel (x, y) of a display `width` x `height` pixels.
  void hostMove(int x, int y, int width, int height);
  // Host buttons: bit 0 left, bit 1 right.
  void hostButtons(unsigned buttons);
  // Called at safe points with interrupts off: runs the handler for queued events.
  void deliverPending();

  // Condition bits of an event, as the handler receives them in AX.
  static constexpr uint16_t kMoved = 0x01;
  static constexpr uint16_t kLeftDown = 0x02;
  static constexpr uint16_t kLeftUp = 0x04;
  static constexpr uint16_t kRightDown = 0x08;
  static constexpr uint16_t kRightUp = 0x10;

 private:
  struct Range {
    int16_t min = 0;
    int16_t max = 0;
  };
  struct Event {
    uint16_t conditions = 0;
    uint16_t buttons = 0;
    int16_t x = 0, y = 0;
    int16_t mickeysX = 0, mickeysY = 0;
  };
  struct Axis {
    Range range;
    int16_t pos = 0;
    int16_t ratio = 8;       // mickeys per 8 positions
    int32_t eighths = 0;     // motion counter in eighths of a mickey
  };

  void service(Regs& r);
  void reset();
  void setRange(Axis& axis, int16_t a, int16_t b);
  void moveTo(Axis& axis, int16_t pos);
  void queue(uint16_t conditions);
  void swapHandler(Regs& r);
  Event current(uint16_t conditions) const;

  Machine& m_;
  Axis x_, y_;
  uint16_t buttons_ = 0;
  int showCount_ = -1;
  uint16_t speedThreshold_ = 64;
  uint16_t handlerMask_ = 0;
  FarAddr handler_;
  std::deque<Event> pending_;
};

}  // namespace machine
