/*
 * Switches the adapter to a screen format and checks that its memory can hold it. modeSet corrects
 * the BIOS equipment word, drops the old bank driver and hands over to the routine for the
 * adapter. memoryCheck probes by writing through bankDriver.map, so it needs a mapping installed
 * and overwrites a few words of video memory.
 */
#include "display/mode_set.h"

#include "display/adapter_drivers.h"
#include "display/bank_select.h"
#include "display/screen_geometry.h"
#include "display/svga_cards.h"
#include "platform/bios.h"
#include "platform/machine_link.h"

namespace {

constexpr uint16_t kEquipmentDisplay = 0x0030;
constexpr uint16_t kEquipmentColour80 = 0x0020;
constexpr uint16_t kEquipmentMono = 0x0030;
constexpr uint16_t kSegA000 = 0xA000;

void setEquipmentDisplay(int format) {
  const uint16_t display = format == FMT_HERCULES ? kEquipmentMono : kEquipmentColour80;
  // Replaces only bits 4 and 5, the display type: 0x0031 becomes 0x0021 for a colour format.
  biosSetEquipmentWord(uint16_t((biosEquipmentWord() & ~kEquipmentDisplay) | display));
}

bool needs512k(int format) {
  return format == FMT_SVGA_640x480 || format == FMT_SVGA_800x600 ||
         format == FMT_SVGA_1024x768 || (format == FMT_SVGA_640x400 && svgaCard == kSvgaCardTsengStb);
}

}  // namespace

int modeSet(int format) {
  setEquipmentDisplay(format);
  // Dropped before any branch, so a mode that installs no mapping leaves map null, which
  // videoMemoryHolds512k answers with false.
  bankDriver = BankDriver{};
  if (format == FMT_HERCULES) return herculesModeSet();
  if (format == FMT_AMSTRAD) return amstradModeSet();
  if (!isExtraVga(format)) return biosModeSet(format);
  return svgaCard == kSvgaCardVesa ? vesaModeSet(format) : cardModeSet(format);
}

bool videoMemoryHolds512k() {
  if (!bankDriver.map) return false;
  bankDriver.map(3);
  pokeWord(kSegA000, 0, 0x1234);
  // Where bank numbers wrap after four, bank 7 is bank 3 again, and this zero wipes out the
  // marker.
  bankDriver.map(7);
  pokeWord(kSegA000, 0, 0);
  bankDriver.map(3);
  if (peekWord(kSegA000, 0) != 0x1234) return false;
  pokeWord(kSegA000, 4, 0x1235);
  pokeWord(kSegA000, 6, 0x1236);
  return peekWord(kSegA000, 4) == 0x1235 && peekWord(kSegA000, 6) == 0x1236;
}

// Only the card-specific drivers are checked; the VESA BIOS refuses a mode its memory
// cannot hold.
int memoryCheck(int format) {
  if (svgaCard == kSvgaCardVesa || !isExtraVga(format)) return 1;
  if (svgaCard == kSvgaCardTrident) tridentExtendedRegisters();
  if (!needs512k(hardwareFormat(format))) return 1;
  return videoMemoryHolds512k() ? 1 : 0;
}
