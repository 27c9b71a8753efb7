// Start and home directories: reading the current place as text, going back to one.
// Directory texts have the form "c:\path\" in lower case (the root is "c:\").
#pragma once

// A DOS path of the current directory with its leading backslash ("\" for the root).
inline constexpr int kDosPathText = 66;
bool currentDrivePath(char* out);  // out holds kDosPathText bytes
// The current drive and its current directory; false when DOS refuses.
bool readCurrentDirectory(char* out);
// Selects the text's drive and changes to its directory; 0 on success.
int changeToDirectory(const char* directory);
// With one floppy drive, A: and B: are the same drive: select the letter it stands for.
void selectSingleFloppyDrive();
// The home directory from the command line's argument; the start directory when the
// argument is absent or names no directory. The current place is left unchanged.
void resolveHomeDirectory(const char* argument, const char* startDirectory, char* out);
