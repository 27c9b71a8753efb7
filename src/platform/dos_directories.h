// Drives and directories as texts: reading the current place, going back to one, and the
// single floppy drive that answers to both A: and B:. Directory texts have the form
// "c:\path\" in lower case (the root is "c:\").
#pragma once

#include <cstdint>

inline constexpr int kDirectoryTextBytes = 80;
// A DOS path of the current directory with its leading backslash ("\" for the root).
inline constexpr int kDosPathText = 66;

// The drive (0 = A:) of a text that starts with a drive letter and a colon; -1 without.
int drivePrefix(const char* text);
bool currentDrivePath(char* out);  // out holds kDosPathText bytes
// The current drive and its current directory; false when DOS refuses.
bool readCurrentDirectory(char* out);  // out holds kDirectoryTextBytes bytes
// Selects the text's drive and changes to its directory; 0 on success.
int changeToDirectory(const char* directory);
// With one floppy drive, A: and B: are the same drive: the letter (0 or 1) it stands for
// now; every other drive is itself.
uint8_t singleFloppyDrive(uint8_t drive);
// The current drive, mapped so.
void selectSingleFloppyDrive();
