// A front end: the machine's host link, told once which machine it serves (the window
// host presents and feeds input from inside the clock as well as at idle).
#pragma once

#include "machine/host_link.h"

namespace host {

class HostFront : public machine::HostLink {
 public:
  virtual void attach(machine::Machine& m) { machine_ = &m; }

 protected:
  machine::Machine* machine_ = nullptr;
};

}  // namespace host
