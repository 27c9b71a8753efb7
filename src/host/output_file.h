// Files the host writes for the user (shots, text screens): the folders on the way are
// made, and a failure is answered with a message instead of being lost.
#pragma once

#include <string>
#include <string_view>

namespace host {

bool writeOutputFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace host
