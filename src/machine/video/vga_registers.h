// The VGA register file: sequencer, CRT controller, graphics controller, attribute
// controller, DAC and miscellaneous output. Plain storage with named indices and bit
// fields; what the registers mean for the picture is worked out in scan_layout.
#pragma once

#include <array>
#include <cstdint>

namespace machine::vga {

namespace port {
inline constexpr uint16_t kAttribute = 0x3C0;      // index/data write, index read
inline constexpr uint16_t kAttributeRead = 0x3C1;  // data read
inline constexpr uint16_t kMiscWrite = 0x3C2;      // write; read: input status 0
inline constexpr uint16_t kSequencerIndex = 0x3C4;
inline constexpr uint16_t kSequencerData = 0x3C5;
inline constexpr uint16_t kDacMask = 0x3C6;
inline constexpr uint16_t kDacReadIndex = 0x3C7;  // write; read: DAC state
inline constexpr uint16_t kDacWriteIndex = 0x3C8;
inline constexpr uint16_t kDacData = 0x3C9;
inline constexpr uint16_t kMiscRead = 0x3CC;
inline constexpr uint16_t kGraphicsIndex = 0x3CE;
inline constexpr uint16_t kGraphicsData = 0x3CF;
inline constexpr uint16_t kCrtcIndexMono = 0x3B4;
inline constexpr uint16_t kCrtcIndexColour = 0x3D4;
inline constexpr uint16_t kStatusMono = 0x3BA;    // input status 1; write: feature control
inline constexpr uint16_t kStatusColour = 0x3DA;
}  // namespace port

namespace misc {
inline constexpr uint8_t kColourIo = 0x01;  // CRTC and status at 3Dx instead of 3Bx
}

namespace seq {
inline constexpr uint8_t kReset = 0x00;
inline constexpr uint8_t kClocking = 0x01;
inline constexpr uint8_t kMapMask = 0x02;
inline constexpr uint8_t kCharacterMap = 0x03;
inline constexpr uint8_t kMemoryMode = 0x04;
inline constexpr uint8_t kCount = 0x05;
inline constexpr uint8_t kClockingEightDots = 0x01;  // 8-dot character cells, else 9
inline constexpr uint8_t kMapMaskPlanes = 0x0F;
inline constexpr uint8_t kMemoryOddEvenOff = 0x04;  // set: sequential addressing of the planes
inline constexpr uint8_t kMemoryChain4 = 0x08;
}  // namespace seq

namespace crtc {
inline constexpr uint8_t kHorizontalDisplayEnd = 0x01;  // a 6845's characters shown
inline constexpr uint8_t kVerticalDisplayed6845 = 0x06;  // a 6845's character rows shown
inline constexpr uint8_t kOverflow = 0x07;
inline constexpr uint8_t kMaxScanLine = 0x09;
inline constexpr uint8_t kCursorStart = 0x0A;
inline constexpr uint8_t kCursorEnd = 0x0B;
inline constexpr uint8_t kStartHigh = 0x0C;
inline constexpr uint8_t kStartLow = 0x0D;
inline constexpr uint8_t kCursorHigh = 0x0E;
inline constexpr uint8_t kCursorLow = 0x0F;
inline constexpr uint8_t kVerticalRetraceEnd = 0x11;
inline constexpr uint8_t kVerticalDisplayEnd = 0x12;
inline constexpr uint8_t kOffset = 0x13;
inline constexpr uint8_t kUnderline = 0x14;
inline constexpr uint8_t kModeControl = 0x17;
inline constexpr uint8_t kCount = 0x19;

inline constexpr uint8_t kOverflowDisplayEnd8 = 0x02;   // bit 8 of the vertical display end
inline constexpr uint8_t kOverflowDisplayEnd9 = 0x40;   // bit 9
inline constexpr uint8_t kOverflowLineCompare8 = 0x10;
inline constexpr uint8_t kMaxScanLineMask = 0x1F;
inline constexpr uint8_t kMaxScanLineDouble = 0x80;     // every line shown twice
inline constexpr uint8_t kRetraceEndProtect = 0x80;     // registers 0-7 read-only
inline constexpr uint8_t kUnderlineLocationMask = 0x1F;
inline constexpr uint8_t kUnderlineDoubleWord = 0x40;
inline constexpr uint8_t kModeControlByteMode = 0x40;   // else word mode
inline constexpr uint8_t kModeControlNoCgaBanks = 0x01; // clear: odd scan lines 8 KB on
inline constexpr uint8_t kCursorDisable = 0x20;
}  // namespace crtc

namespace gc {
inline constexpr uint8_t kSetReset = 0x00;
inline constexpr uint8_t kEnableSetReset = 0x01;
inline constexpr uint8_t kColourCompare = 0x02;
inline constexpr uint8_t kRotate = 0x03;
inline constexpr uint8_t kReadMap = 0x04;
inline constexpr uint8_t kMode = 0x05;
inline constexpr uint8_t kMisc = 0x06;
inline constexpr uint8_t kColourDontCare = 0x07;
inline constexpr uint8_t kBitMask = 0x08;
inline constexpr uint8_t kCount = 0x09;
inline constexpr uint8_t kRotateCountMask = 0x07;
inline constexpr uint8_t kRotateFunctionShift = 3;   // bits 3-4: replace, AND, OR, XOR
inline constexpr uint8_t kReadMapMask = 0x03;
inline constexpr uint8_t kModeWriteMask = 0x03;      // write modes 0-3
inline constexpr uint8_t kModeReadCompare = 0x08;    // read mode 1
inline constexpr uint8_t kModeShiftInterleave = 0x20;  // CGA 2-bit pixels
inline constexpr uint8_t kMiscGraphics = 0x01;   // alphanumeric mode disabled
inline constexpr uint8_t kMiscChainOddEven = 0x02;
inline constexpr uint8_t kMiscMapShift = 2;      // memory map select, bits 2-3
inline constexpr uint8_t kMiscMapMask = 0x0C;
}  // namespace gc

namespace ac {
inline constexpr uint8_t kPaletteCount = 0x10;
inline constexpr uint8_t kModeControl = 0x10;
inline constexpr uint8_t kOverscan = 0x11;
inline constexpr uint8_t kPlaneEnable = 0x12;
inline constexpr uint8_t kPanning = 0x13;
inline constexpr uint8_t kColourSelect = 0x14;
inline constexpr uint8_t kCount = 0x15;
inline constexpr uint8_t kIndexMask = 0x1F;
inline constexpr uint8_t kPaletteAddressSource = 0x20;  // clear: the display is blanked

inline constexpr uint8_t kModeGraphics = 0x01;
inline constexpr uint8_t kModeMono = 0x02;           // monochrome attributes (underline)
inline constexpr uint8_t kModeLineGraphics = 0x04;   // 9th column copies codes C0-DF
inline constexpr uint8_t kModeBlink = 0x08;          // attribute bit 7 blinks, else bright back
inline constexpr uint8_t kModeEightBit = 0x40;       // 256 colours, two dot clocks a pixel
inline constexpr uint8_t kModePaletteBits54 = 0x80;  // bits 5-4 from colour select
}  // namespace ac

struct Dac {
  uint8_t mask = 0xFF;
  uint8_t writeIndex = 0;
  uint8_t readIndex = 0;
  uint8_t component = 0;  // 0 red, 1 green, 2 blue of the entry being read or written
  bool reading = false;
  std::array<std::array<uint8_t, 3>, 256> colour{};  // 6-bit red, green, blue

  static constexpr uint8_t kComponentMask = 0x3F;
  static constexpr uint8_t kStateWrite = 0x00;
  static constexpr uint8_t kStateRead = 0x03;
};

// The registers of the 6845 cards beside their CRT controller: the mode control and
// colour select of the CGA (the Hercules has its mode control at 3B8 and a configuration
// switch at 3BF), the Tandy's video gate array behind an index at 3DA and data at 3DE.
// The Amstrad's plane ports 3DD and 3DE are the map mask and the read map of the planes.
namespace crt {
inline constexpr uint16_t kModeColour = 0x3D8;
inline constexpr uint16_t kColourSelect = 0x3D9;
inline constexpr uint16_t kGateIndex = 0x3DA;  // Tandy, write; read: the status
inline constexpr uint16_t kPlaneWriteMask = 0x3DD;
inline constexpr uint16_t kGateData = 0x3DE;   // Tandy; the Amstrad's plane read select
inline constexpr uint16_t kPlaneRead = 0x3DE;
inline constexpr uint16_t kModeMono = 0x3B8;
inline constexpr uint16_t kHerculesConfig = 0x3BF;

inline constexpr uint8_t kModeGraphics = 0x02;
inline constexpr uint8_t kModeNoColour = 0x04;  // 320 x 200: the third palette
inline constexpr uint8_t kModeVideoOn = 0x08;
inline constexpr uint8_t kModeHighRes = 0x10;   // 640 dots, one bit a pixel
inline constexpr uint8_t kModeBlink = 0x20;
inline constexpr uint8_t kModePage1 = 0x80;     // Hercules: show the second 32 KB

inline constexpr uint8_t kSelectColour = 0x0F;  // background (320), foreground (640)
inline constexpr uint8_t kSelectIntense = 0x10;
inline constexpr uint8_t kSelectPalette1 = 0x20;

inline constexpr uint8_t kConfigGraphics = 0x01;  // Hercules: graphics may be switched on

inline constexpr uint8_t kGateCount = 0x20;
inline constexpr uint8_t kGateBorder = 0x02;
inline constexpr uint8_t kGateModeControl2 = 0x03;
inline constexpr uint8_t kGateSixteenColours = 0x10;  // in mode control 2: 4 bits a pixel
inline constexpr uint8_t kGatePalette = 0x10;         // the 16 palette registers
inline constexpr uint8_t kGateMask = 0x1F;

enum class Card : uint8_t { none, cga, tandy, amstrad, hercules };
}  // namespace crt

struct CrtRegisters {
  crt::Card card = crt::Card::none;
  uint8_t mode = 0;
  uint8_t colourSelect = 0;
  uint8_t herculesConfig = 0;
  uint8_t gateIndex = 0;
  std::array<uint8_t, crt::kGateCount> gate{};
};

struct Registers {
  uint8_t misc = 0;
  uint8_t seqIndex = 0;
  std::array<uint8_t, seq::kCount> seq{};
  uint8_t crtcIndex = 0;
  std::array<uint8_t, crtc::kCount> crtc{};
  uint8_t gcIndex = 0;
  std::array<uint8_t, gc::kCount> gc{};
  uint8_t acIndex = 0;      // with the palette address source bit
  bool acExpectsData = false;  // the attribute flip-flop
  std::array<uint8_t, ac::kCount> ac{};
  Dac dac;
  CrtRegisters crt;
  // A Super-VGA card's extended mode of two 4-bit pixels a byte, set by its own register.
  bool packedNibbles = false;
};

}  // namespace machine::vga
