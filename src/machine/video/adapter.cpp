#include "machine/video/adapter.h"

#include <array>
#include <utility>

namespace machine::vga {

Adapter adapterFor(const std::string& video) {
  static constexpr std::array<std::pair<const char*, Adapter>, 8> kNames = {{
      {"vga-vesa", Adapter::vgaVesa},
      {"vga", Adapter::vga},
      {"ega", Adapter::ega},
      {"mcga", Adapter::mcga},
      {"cga", Adapter::cga},
      {"hercules", Adapter::hercules},
      {"tandy", Adapter::tandy},
      {"amstrad", Adapter::amstrad},
  }};
  for (const auto& [name, adapter] : kNames) {
    if (video == name) return adapter;
  }
  return Adapter::vgaVesa;
}

}  // namespace machine::vga
