// The display adapters the machine can be built with, chosen by `MachineConfig::video`,
// and the few facts about each that the registers alone do not tell: memory size, which
// BIOS functions answer, which ports a program can reach and read.
#pragma once

#include <cstdint>
#include <string>

namespace machine::vga {

// superVga is one of the card-specific Super-VGA cards of the card list (letters b..t);
// letter a, the standard card, is the VGA with a VESA BIOS.
enum class Adapter : uint8_t { vgaVesa, vga, ega, mcga, cga, hercules, tandy, amstrad, superVga };

// An unknown name is the VESA VGA.
Adapter adapterFor(const std::string& video);
// The card of a card letter b..t as its place in the card list (1..19), else 0.
int superVgaCardFor(const std::string& video);

constexpr uint16_t adapterBit(Adapter a) { return uint16_t(1u << unsigned(a)); }
inline constexpr uint16_t kVgaAdapters =
    adapterBit(Adapter::vgaVesa) | adapterBit(Adapter::vga) | adapterBit(Adapter::superVga);
inline constexpr uint16_t kEgaVgaAdapters = kVgaAdapters | adapterBit(Adapter::ega);
inline constexpr uint16_t kCgaClassAdapters =
    adapterBit(Adapter::cga) | adapterBit(Adapter::tandy) | adapterBit(Adapter::amstrad);
inline constexpr uint16_t kColourTextAdapters = kEgaVgaAdapters | adapterBit(Adapter::mcga) | kCgaClassAdapters;
inline constexpr uint16_t kMonoTextAdapters = kEgaVgaAdapters | adapterBit(Adapter::hercules);
// Cards whose CRT controller is a 6845 beside mode and colour registers of their own.
inline constexpr uint16_t kMc6845Adapters = kCgaClassAdapters | adapterBit(Adapter::hercules);

constexpr bool hasVesa(Adapter a) { return a == Adapter::vgaVesa; }
constexpr bool hasEgaBios(Adapter a) { return adapterBit(a) & kEgaVgaAdapters; }
// The VGA and MCGA answer the display combination function; the EGA BIOS predates it.
constexpr bool hasDisplayCombination(Adapter a) { return adapterBit(a) & (kVgaAdapters | adapterBit(Adapter::mcga)); }
constexpr bool hasMc6845(Adapter a) { return adapterBit(a) & kMc6845Adapters; }
// Colour comes from palette registers straight to the monitor, without a DAC.
constexpr bool egaMonitor(Adapter a) { return a == Adapter::ega; }
constexpr bool monochromeAtPowerOn(Adapter a) { return a == Adapter::hercules; }
constexpr bool hasSuperVgaMemory(Adapter a) { return a == Adapter::vgaVesa || a == Adapter::superVga; }

// Video memory of each kind; the Super-VGA cards' is configurable.
inline constexpr uint32_t kVgaMemoryBytes = 256 * 1024;
inline constexpr uint32_t kCgaMemoryBytes = 16 * 1024;
inline constexpr uint32_t kPcMemoryBytes = 64 * 1024;  // Hercules, Tandy, Amstrad
uint32_t videoMemoryBytes(Adapter a, unsigned superVgaKb);

}  // namespace machine::vga
