// The text screens of the format choice: the selection screen, the VGA card screen, the
// VESA notice and the warning for a format the hardware lacks. They read and update the
// remembered format and card (run state and videoChoice) and the preferences-dirty flag.
#pragma once

// The selection screen: answers the chosen format 0..22, or -1 when the user asked to
// leave the program (Esc or Ctrl-C).
int chooseFormatScreen();
// The card screen: a changed card is remembered and the preferences marked dirty.
void chooseCardScreen();

enum class WarningAnswer { GoOn, Exit, Reselect };
// The hardware lacks the format's mode: Enter goes on anyway, Esc or Ctrl-C leaves the
// program, any other key returns to the selection screen.
WarningAnswer formatWarning(int mode);

// The whole choice of the per-format start-up: the command line's letter unless this is
// a restart (p..w only when a card or a VESA BIOS can show them), else the selection
// screen; then the availability check with its warning. The choice becomes the current
// and the remembered format (dirty when it changed). Answers -1 when the user left: the
// caller restores the video state and returns to DOS with status 0.
int selectScreenFormat(bool restart);
