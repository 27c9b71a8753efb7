// The bank drivers of the card-specific Super-VGA cards, by card kind (svga_cards.h).
#pragma once

#include "display/bank_select.h"

// Kinds 0-2 and 4-6; kind 3 has no card and an empty driver.
BankDriver cardBankDriver(int kind);
