// Super-VGA banks: which 64 KB of video memory the A000 window shows, and the rows that
// straddle two banks, which are assembled in a spare bank so they read as one run of
// bytes (16-bit offsets wrap from the end of the spare bank to its start).
#pragma once

#include <cstdint>

// The card's bank registers, installed by the mode set. mapRead and mapWrite are null on
// cards with one window for both.
struct BankDriver {
  void (*map)(int bank) = nullptr;
  void (*mapRead)(int bank) = nullptr;
  void (*mapWrite)(int bank) = nullptr;
};
extern BankDriver bankDriver;

inline constexpr int kStraddleBufferBytes = 512;

struct BankParams {
  int rowBytes = 0;
  int spareBank = 0;
  bool spareVisible = false;  // the spare bank also holds pixels of the screen
};
extern BankParams bankParams;
extern uint8_t straddleBuffer[kStraddleBufferBytes];

// The spare bank of an extra-VGA format (hardware format 17..22) and whether it is seen.
BankParams bankParamsFor(int hardwareFormat, int rowBytes);

// For RF_BANKED screens: makes a bank (with its straddle bit) current; a no-op otherwise.
void bankSelect(uint8_t bank);
// Separate read and write banks (one window reads, the other writes); on cards with one
// window both select the bank for either use.
void bankSelectRead(uint8_t bank);
void bankSelectWrite(uint8_t bank);
// Bytes of the row that straddles the end of bank n that lie in bank n.
int straddleBelow(int bank, int rowBytes);
