// The window front end (SDL2): real time, the host's mouse and keyboard, and a window that
// shows the display. With a script, the script drives the window instead of the user.
#pragma once

#include <memory>
#include <string>

#include "host/headless/script.h"
#include "host/host_front.h"
#include "host/options.h"

namespace host {

// nullptr with `error` set when SDL cannot open a display.
std::unique_ptr<HostFront> openSdlHost(const HostOptions& options, const Script* script,
                                       std::string& error);

}  // namespace host
