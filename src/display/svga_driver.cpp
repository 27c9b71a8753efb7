// The extra-VGA formats through a card's own driver: the card table's BIOS mode for the
// format (the Video 7 sets it through its own call), then the card kind's bank registers.
#include "display/adapter_drivers.h"
#include "display/screen_geometry.h"
#include "display/svga_banks.h"
#include "display/svga_cards.h"
#include "display/vga_io.h"
#include "platform/video_bios.h"

namespace {

constexpr uint8_t kMode1024x768 = 0x38;  // the one card kind that has it
constexpr uint8_t kTridentVersion = 0x0B;
constexpr uint8_t kMapMask = 0x0C;
constexpr uint8_t kMap64kAtA000 = 0x04;

// 0 when the card has no mode for the format.
uint8_t cardMode(int format) {
  const int hw = hardwareFormat(format);
  // The ATI's 1024 x 768 mode has 4-bit pixels: it has no 2-colour form.
  if (format == FMT_SVGA_1024x768x2 && svgaCard == kSvgaCardAti) return 0;
  if (hw == FMT_SVGA_1024x768) return svgaKind(svgaCard) == kSvgaKindTseng4000 ? kMode1024x768 : 0;
  return svgaCardRow(svgaCard).modes[hw - FMT_SVGA_800x600x16];
}

}  // namespace

int cardModeSet(int format) {
  const uint8_t mode = cardMode(format);
  if (mode == 0) return 0;
  const int kind = svgaKind(svgaCard);
  if (kind == kSvgaKindVideo7) {
    videoSetModeVideo7(mode);
  } else if (!biosModeSetVerified(mode)) {
    return 0;
  }
  bankDriver = cardBankDriver(kind);
  return 1;
}

// Reading SR 0B switches the Trident to its extended registers; GC 6 bits 2-3 = 01 map
// 64 KB at A000.
void tridentExtendedRegisters() {
  seqRead(kTridentVersion);
  gcWrite(GC_MISC, uint8_t((gcRead(GC_MISC) & ~kMapMask) | kMap64kAtA000));
}
