// MS-DOS (interrupt 21h): memory blocks, drives, directories, files, find first/next,
// string output, and the critical-error path through vector 24h.
#pragma once

namespace machine {

class Machine;

class Dos {
 public:
  explicit Dos(Machine& m);

 private:
  Machine& m_;
};

}  // namespace machine
