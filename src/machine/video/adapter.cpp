/*
 * Turns the configured video name into an adapter kind and that kind into a memory size. Full
 * names are tried first, then single card letters, and whatever remains falls back to the VESA
 * VGA.
 */
#include "machine/video/adapter.h"

#include <array>
#include <utility>

namespace machine::vga {

namespace {
constexpr char kFirstCardLetter = 'b';
constexpr char kLastCardLetter = 't';
}  // namespace

int superVgaCardFor(const std::string& video) {
  if (video.size() != 1 || video[0] < kFirstCardLetter || video[0] > kLastCardLetter) return 0;
  // Counting from 'a' makes 'b' 1 and 't' 19, which leaves 0 free to mean no card.
  return video[0] - 'a';
}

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
  return superVgaCardFor(video) ? Adapter::superVga : Adapter::vgaVesa;
}

uint32_t videoMemoryBytes(Adapter a, unsigned superVgaKb) {
  // This must come before the switch, whose default would give these adapters the fixed VGA size.
  if (hasSuperVgaMemory(a)) return superVgaKb * 1024;
  switch (a) {
    case Adapter::cga: return kCgaMemoryBytes;
    case Adapter::hercules:
    case Adapter::tandy:
    case Adapter::amstrad: return kPcMemoryBytes;
    default: return kVgaMemoryBytes;
  }
}

}  // namespace machine::vga
