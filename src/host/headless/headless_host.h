// The front end without a window: a virtual clock, input only from the script, pixels
// only through shots. Every run of the same script is the same run. The clock moves a
// little with every reading and a tick at a time at idle, so work that only polls still
// sees time pass, the same on every run.
#pragma once

#include "host/headless/script_runner.h"
#include "host/headless/virtual_clock.h"
#include "host/host_front.h"

namespace host {

class HeadlessHost : public HostFront {
 public:
  explicit HeadlessHost(Script script) : runner_(std::move(script)) {}
  uint64_t microseconds() override { return clock_.microseconds(); }
  void idle(machine::Machine& m) override;
  void poll(machine::Machine& m) override;

 private:
  VirtualClock clock_;
  ScriptRunner runner_;
};

}  // namespace host
