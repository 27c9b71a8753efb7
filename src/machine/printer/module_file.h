// The printer module files PRINTER0.BIN .. PRINTER3.BIN and the driver records of
// PRDRIVER.PSF, as this machine's native printer modules read them. The program loads a
// module file whole at offset 0 of a DOS block and far-calls the entry offsets; the
// machine cannot run the machine code a real module holds, so the file carries a header
// naming one of its native modules, which serves those calls (module_host.h).
//
// File layout:
//   0   4  far pointer to the program's byte-output routine (filled by the program)
//   4  24  eight entry stubs of 3 bytes (RETF NOP NOP), at the entry offsets below
//  28   4  signature "QPNM"
//  32  12  the native module's name, NUL-padded
//  44   4  reserved
//  48  32  the capabilities record, written when the module is set up
//  80      end of the file
//
// Registers of the calls (values in, results out):
//   setup (4):        DS:BX the driver record, CX its length -> DX:AX the capabilities
//   start pass (7), reset pass (10), eject (22): nothing
//   work size (13):   -> AX bytes of work area wanted (0 = none)
//   work area (16):   ES:BX the work area
//   band (19):        DS:SI three far pointers to the plane buffers, AX rows in the band,
//                     BX pins, CX bytes per row, DX left skip in bytes
//   skip (25):        AX rows of paper to skip
// Every byte for the printer goes through the byte routine: AL the byte -> AX the print
// status (0 printing, 255 stop after this band, anything else: stop at once).
#pragma once

#include <cstdint>

namespace machine::printer {

inline constexpr uint16_t kByteRoutineAt = 0;
enum : uint16_t {
  kEntrySetup = 4,
  kEntryStartPass = 7,
  kEntryResetPass = 10,
  kEntryWorkSize = 13,
  kEntryWorkArea = 16,
  kEntryBand = 19,
  kEntryEject = 22,
  kEntrySkip = 25,
};
inline constexpr uint16_t kFirstEntry = kEntrySetup;
inline constexpr uint16_t kLastEntry = kEntrySkip;
inline constexpr uint16_t kEntryStride = 3;
inline constexpr uint8_t kEntryStub[kEntryStride] = {0xCB, 0x90, 0x90};

inline constexpr uint16_t kSignatureAt = 28;
inline constexpr char kSignature[4] = {'Q', 'P', 'N', 'M'};
inline constexpr uint16_t kNameAt = 32;
inline constexpr uint16_t kNameBytes = 12;
inline constexpr uint16_t kCapabilitiesAt = 48;
inline constexpr uint16_t kCapabilitiesBytes = 32;
inline constexpr uint16_t kModuleFileBytes = 80;

// Capabilities record fields (offsets into it).
enum : uint16_t {
  kCapHorizontalDpi = 0,  // 16-bit
  kCapVerticalDpi = 2,    // 16-bit
  kCapWidthEighths = 7,   // printable width in eighths of an inch
  kCapColour = 14,        // non-zero: prints in colour
  kCapTopMargin = 16,     // 1/128 inch; 0 = the program assumes half an inch at the bottom
  kCapLeftMargin = 17,    // 1/128 inch
  kCapPins = 20,          // rows printed in one pass
};

// The driver records of our modules: what each byte means to them. Byte 30 is the module
// number the program reads; the program hands the rest over unread.
enum : uint16_t {
  kRecHorizontalDpi = 0,  // 16-bit
  kRecVerticalDpi = 2,    // 16-bit
  kRecWidthEighths = 4,
  kRecColour = 5,
  kRecTopMargin = 6,
  kRecLeftMargin = 7,
  kRecPins = 8,
  kRecGraphicsMode = 9,   // ESC/P: the bit-image mode of ESC *
  kRecFeedUnits = 10,     // 16-bit; ESC/P: units per inch of the ESC J paper feed
  kRecModuleNumber = 30,
};
inline constexpr uint16_t kDriverRecordBytes = 32;

// The native modules a module file can name.
inline constexpr char kPostScriptName[] = "postscript";
inline constexpr char kPclName[] = "pcl";
inline constexpr char kEscpName[] = "escp";

}  // namespace machine::printer
