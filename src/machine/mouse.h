// Mouse driver (interrupt 33h). The pointer follows the host cursor exactly: host pixel
// positions are mapped onto the driver's ranges; events reach the program's handler at
// the next safe point.
#pragma once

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

 private:
  Machine& m_;
};

}  // namespace machine
