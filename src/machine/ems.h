// LIM 4.0 expanded-memory manager (interrupt 67h) with a 64 KB page frame.
#pragma once

namespace machine {

class Machine;

class Ems {
 public:
  explicit Ems(Machine& m);

 private:
  Machine& m_;
};

}  // namespace machine
