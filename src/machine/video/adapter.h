// The display adapters the machine can be built with, chosen by `MachineConfig::video`,
// and the few facts about each that the registers alone do not tell: memory size, which
// BIOS functions answer, which ports a program can reach and read.
#pragma once

#include <cstdint>
#include <string>

namespace machine::vga {

enum class Adapter : uint8_t { vgaVesa, vga, ega, mcga, cga, hercules, tandy, amstrad };

// A card letter of the Super-VGA list, like an unknown name, is the VESA VGA.
Adapter adapterFor(const std::string& video);

constexpr uint16_t adapterBit(Adapter a) { return uint16_t(1u << unsigned(a)); }
inline constexpr uint16_t kVgaAdapters = adapterBit(Adapter::vgaVesa) | adapterBit(Adapter::vga);
inline constexpr uint16_t kEgaVgaAdapters = kVgaAdapters | adapterBit(Adapter::ega);
inline constexpr uint16_t kCgaClassAdapters =
    adapterBit(Adapter::cga) | adapterBit(Adapter::tandy) | adapterBit(Adapter::amstrad);
inline constexpr uint16_t kColourTextAdapters = kEgaVgaAdapters | adapterBit(Adapter::mcga) | kCgaClassAdapters;
inline constexpr uint16_t kMonoTextAdapters = kEgaVgaAdapters | adapterBit(Adapter::hercules);

constexpr bool hasVesa(Adapter a) { return a == Adapter::vgaVesa; }
constexpr bool hasEgaBios(Adapter a) { return adapterBit(a) & kEgaVgaAdapters; }
// The VGA and MCGA answer the display combination function; the EGA BIOS predates it.
constexpr bool hasDisplayCombination(Adapter a) { return adapterBit(a) & (kVgaAdapters | adapterBit(Adapter::mcga)); }
// Colour comes from palette registers straight to the monitor, without a DAC.
constexpr bool egaMonitor(Adapter a) { return a == Adapter::ega; }
constexpr bool monochromeAtPowerOn(Adapter a) { return a == Adapter::hercules; }

// Video memory of the default card of a kind; the VESA card's is configurable.
inline constexpr uint32_t kVgaMemoryBytes = 256 * 1024;
inline constexpr uint32_t kSuperVgaMemoryBytes = 1024 * 1024;

}  // namespace machine::vga
