/*
 * Checks what a program finds in the BIOS data after power-on, for several video adapters, and
 * that the equipment word can be rewritten. Each machine is attached before the platform calls,
 * which then act on it.
 */
#include <gtest/gtest.h>

#include "machine/machine.h"
#include "platform/bios.h"
#include "platform/machine_link.h"

namespace {

TEST(BiosData, PowerOnStateFollowsTheHardware) {
  struct Case {
    const char* video;
    uint16_t videoBits;
    uint8_t model;
  } cases[] = {
      {"vga-vesa", 0x20, 0xFC}, {"ega", 0x20, 0xFC},    {"cga", 0x20, 0xFC},
      {"hercules", 0x30, 0xFC}, {"tandy", 0x20, 0xFF}, {"amstrad", 0x20, 0xFF},
  };
  for (const Case& c : cases) {
    machine::MachineConfig config;
    config.video = c.video;
    machine::Machine m(config);
    platformAttach(&m);
    const uint16_t equipment = biosEquipmentWord();
    EXPECT_EQ(equipment & 0x30, c.videoBits) << c.video;
    // Bit 0 says a floppy drive is present and bits 6 and 7 hold the number of drives less one, so
    // 0x01 means one.
    EXPECT_EQ(equipment & 0xC1, 0x01) << "one floppy drive";
    EXPECT_EQ(equipment, peekWord(0x40, 0x10));
    EXPECT_EQ(peekByte(0xF000, 0xFFFE), c.model) << c.video;
    EXPECT_EQ(conventionalMemoryKb(), 640);
    EXPECT_EQ(peekWord(0x40, 0x13), 640);
    EXPECT_EQ(peekByte(0x50, 0x04), 0) << "single drive stands for A:";
  }
}

TEST(BiosData, EquipmentWordCanBeChanged) {
  machine::Machine m;
  platformAttach(&m);
  const uint16_t saved = biosEquipmentWord();
  biosSetEquipmentWord(uint16_t((saved & ~0x30) | 0x30));
  EXPECT_EQ(biosEquipmentWord() & 0x30, 0x30);
  biosSetEquipmentWord(saved);
  EXPECT_EQ(biosEquipmentWord(), saved);
}

}  // namespace
