/*
 * Holds constant tables that lead from a card number to its chip and from the chip to its extended
 * BIOS modes. A caller first gets the chip with cardChip, then passes it to findCardMode with a
 * mode number. The number has a meaning only together with the chip: 0x5C is 800 x 600 on one and
 * 640 x 400 on another. All the tables have static storage, so the pointers handed out stay valid
 * for the whole run.
 */
#include "machine/video/card_catalogue.h"

#include <array>

#include "machine/video/svga_registers.h"

namespace machine::vga {

namespace {
// The adapter mask given to each mode below, which ties it to the superVga adapter alone.
constexpr uint16_t kCard = adapterBit(Adapter::superVga);

// Register sets for sizes and pixel forms that only this table uses, computed at compile time.
constexpr ModeRegisters k800x560x16 = superVgaRegisters(800, 560, PixelForm::planar);
constexpr ModeRegisters k1024x768x16Nibbles = superVgaRegisters(1024, 768, PixelForm::nibbles);
constexpr ModeRegisters k640x350x256 = superVgaRegisters(640, 350, PixelForm::packed);

// These helpers fix size, pixel form and register set together, so a chip's list states only its
// own mode number for each.
constexpr BiosMode planar800(uint8_t n) { return superVgaBiosMode(n, 800, 600, PixelForm::planar, &k800x600x16, kCard); }
constexpr BiosMode planar1024(uint8_t n) {
  return superVgaBiosMode(n, 1024, 768, PixelForm::planar, &k1024x768x16, kCard);
}
constexpr BiosMode packed350(uint8_t n) { return superVgaBiosMode(n, 640, 350, PixelForm::packed, &k640x350x256, kCard); }
constexpr BiosMode packed400(uint8_t n) { return superVgaBiosMode(n, 640, 400, PixelForm::packed, &k640x400x256, kCard); }
constexpr BiosMode packed480(uint8_t n) { return superVgaBiosMode(n, 640, 480, PixelForm::packed, &k640x480x256, kCard); }
constexpr BiosMode packed600(uint8_t n) { return superVgaBiosMode(n, 800, 600, PixelForm::packed, &k800x600x256, kCard); }

constexpr std::array kAmdekModes = {planar800(0x29)};
constexpr std::array kAtiVipModes = {superVgaBiosMode(0x53, 800, 560, PixelForm::planar, &k800x560x16, kCard)};
constexpr std::array kParadiseModes = {planar800(0x58), packed600(0x5C), planar1024(0x5D), packed400(0x5E),
                                       packed480(0x5F)};
// The last entry is written out in full because no other chip here has a mode with two pixels in a
// byte.
constexpr std::array kAtiModes = {planar800(0x54), packed400(0x61), packed480(0x62), packed600(0x63),
                                  superVgaBiosMode(kAtiNibbleMode, 1024, 768, PixelForm::nibbles,
                                                   &k1024x768x16Nibbles, kCard)};
constexpr std::array kEt3000Modes = {planar800(0x29), packed350(0x2D), packed480(0x2E), packed600(0x30),
                                     planar1024(0x37)};
constexpr std::array kEt4000Modes = {planar800(0x29), packed350(0x2D), packed480(0x2E), packed400(0x2F),
                                     packed600(0x30), planar1024(0x37),
                                     superVgaBiosMode(0x38, 1024, 768, PixelForm::packed, &k1024x768x256, kCard)};
constexpr std::array kTecmarModes = {planar800(0x16), packed350(0x1B), packed480(0x1C), planar1024(0x19),
                                     packed600(0x1D)};
constexpr std::array kTridentModes = {planar800(0x5B), packed400(0x5C), packed480(0x5D), packed600(0x5E),
                                      planar1024(0x5F)};
constexpr std::array kVideo7Modes = {planar800(0x62), planar1024(0x65), packed400(0x66), packed480(0x67),
                                     packed600(0x69)};

// A chip keeps a span over its mode array, not a copy, so the arrays must outlive the chips.
constexpr CardChip kAmdek{BankKind::paradise, false, kAmdekModes};
constexpr CardChip kAtiVip{BankKind::paradise, false, kAtiVipModes};
constexpr CardChip kParadise{BankKind::paradise, false, kParadiseModes};
// An empty mode list makes findCardMode answer nullptr for every number, while the bank kind still
// applies.
constexpr CardChip kCompaq{BankKind::paradise, false, {}};
constexpr CardChip kAti{BankKind::ati, false, kAtiModes};
constexpr CardChip kEt3000{BankKind::et3000, false, kEt3000Modes};
constexpr CardChip kEt4000{BankKind::et4000, false, kEt4000Modes};
// Shares the ET3000's bank kind but not its numbers: 800 x 600 in 16 colours is 0x16 here and 0x29
// there.
constexpr CardChip kTecmar{BankKind::et3000, false, kTecmarModes};
constexpr CardChip kTrident{BankKind::trident, false, kTridentModes};
constexpr CardChip kVideo7{BankKind::video7, true, kVideo7Modes};

// In the order of the card list, from b.
constexpr std::array<const CardChip*, 19> kCards = {
    &kAmdek,    &kParadise, &kAtiVip,   &kAti,    &kCompaq,  &kEt3000, &kEt3000,
    &kEt4000,   &kParadise, &kParadise, &kParadise, &kEt3000, &kEt3000, &kEt4000,
    &kTecmar,   &kTrident,  &kVideo7,   &kVideo7, &kEt3000,
};
}  // namespace

const CardChip* cardChip(int card) {
  // Card numbers start at 1 and the array at 0: card 1 (letter b) is entry 0 and card 19 (letter
  // t) is entry 18. The range test comes first, so 0, the answer for no card letter, gives
  // nullptr.
  return card >= 1 && card <= int(kCards.size()) ? kCards[size_t(card - 1)] : nullptr;
}

const BiosMode* findCardMode(const CardChip& chip, uint8_t number) {
  for (const BiosMode& mode : chip.modes) {
    if (mode.number == number) return &mode;
  }
  return nullptr;
}

}  // namespace machine::vga
