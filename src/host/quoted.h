// Messages that name what the user wrote: "'word'". Built by appending, because gcc 12
// at -O3 takes a literal + std::string (an insert at the front) for an overlapping copy.
#pragma once

#include <string>
#include <string_view>

namespace host {

inline std::string inQuotes(std::string_view text) {
  std::string out(1, '\'');
  out.append(text);
  out += '\'';
  return out;
}

}  // namespace host
