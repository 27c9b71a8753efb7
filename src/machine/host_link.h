// What the machine needs from the front end that runs it.
#pragma once

#include <cstdint>

namespace machine {

class Machine;

class HostLink {
 public:
  virtual ~HostLink() = default;
  // Time since power-on. The headless host answers a virtual clock, the window real time.
  virtual uint64_t microseconds() = 0;
  // The program is waiting for input and has nothing else to do: feed input, let time
  // pass, or sleep until something happens. May end the run by throwing PowerOff.
  virtual void idle(Machine& m) = 0;
  // The program looked for input without waiting (a keyboard check that found nothing, a
  // mouse status read) and goes on working: a host may deliver input but never sleeps, and
  // a script does not move on.
  virtual void poll(Machine&) {}
  // The adapter changed what it shows (mode set); a window may resize.
  virtual void displayChanged(Machine&) {}
};

// Thrown by a host to end the run (script end, window closed before a quit exists).
struct PowerOff {
  int status = 0;
};

// Thrown by DOS function 4Ch: the program returned to DOS.
struct ProgramExit {
  int status = 0;
};

}  // namespace machine
