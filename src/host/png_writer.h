// Display shots as PNG: the exact pixels of the scanned-out frame, no scaling, and nothing
// in the file that changes from run to run (no time chunk), so equal frames give equal files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "machine/video/video.h"

namespace host {

bool encodePng(const machine::Frame& frame, std::string& out, std::string& error);
bool writePng(const std::string& path, const machine::Frame& frame, std::string& error);

}  // namespace host
