/*
 * Turns the DOS current directory, which comes without a drive, into a full text, and goes back to
 * such a text later. Critical errors are looked up right after the DOS calls, since reading the
 * code also clears it.
 */
#include "platform/dos_directories.h"

#include <cstdio>
#include <cstring>

#include "platform/bios.h"
#include "platform/dos.h"

namespace {

constexpr int kDosPathBytes = 64;

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// "c:\" + path (without its leading backslash) + "\" unless the path is the root.
void formatDirectory(uint8_t drive, const char* path, char* out) {
  if (path[0] == '\\') ++path;
  int n = 0;
  out[n++] = char('a' + drive);
  out[n++] = ':';
  out[n++] = '\\';
  // Stops at 78 characters, which leaves room for the closing backslash and the NUL in the 80
  // bytes.
  for (; *path && n < kDirectoryTextBytes - 2; ++path) out[n++] = lower(*path);
  // For the root nothing was copied and the text already ends in its backslash, so "c:\" gets no
  // second one.
  if (out[n - 1] != '\\') out[n++] = '\\';
  out[n] = '\0';
}

}  // namespace

int drivePrefix(const char* text) {
  const char c = lower(text[0]);
  return c >= 'a' && c <= 'z' && text[1] == ':' ? c - 'a' : -1;
}

bool currentDrivePath(char* out) {
  char path[kDosPathBytes + 1] = {};
  const int result = dosGetCurrentDirectory(0, path);
  // The critical error is read first so that it is cleared even when the call itself failed.
  if (lastCriticalError() != 0 || result != 0) return false;
  out[0] = '\\';
  std::snprintf(out + 1, kDosPathText - 1, "%s", path[0] == '\\' ? path + 1 : path);
  return true;
}

bool readCurrentDirectory(char* out) {
  const uint8_t drive = dosGetDrive();
  char path[kDosPathText] = {};
  if (!currentDrivePath(path)) return false;
  formatDirectory(drive, path, out);
  return true;
}

int changeToDirectory(const char* directory) {
  const int prefix = drivePrefix(directory);
  if (prefix < 0) return 1;
  const auto drive = uint8_t(prefix);
  dosSetDrive(drive);
  // Selecting a drive that does not exist reports no error, so the drive is read back to see
  // whether the change took.
  if (dosGetDrive() != drive || lastCriticalError() != 0) return 1;
  // DOS wants no closing backslash except on the root.
  char path[kDirectoryTextBytes] = {};
  std::snprintf(path, sizeof path, "%s", directory + 2);
  const size_t length = std::strlen(path);
  // "c:\path\" is passed as "\path"; the length test keeps the lone backslash of the root.
  if (length > 1 && path[length - 1] == '\\') path[length - 1] = '\0';
  // A bare "c:" only selects the drive and keeps its current directory.
  if (path[0] == '\0') return 0;
  const int result = dosChangeDirectory(path);
  return (result != 0 || lastCriticalError() != 0) ? 1 : 0;
}

uint8_t singleFloppyDrive(uint8_t drive) {
  const uint16_t equipment = biosEquipmentWord();
  // Bit 0 says floppy drives are present; bits 6-7 hold their number less one, so zero there means
  // one.
  const bool oneFloppy = (equipment & 0x0001) && (equipment & 0x00C0) == 0;
  if (!oneFloppy || drive > 1) return drive;
  // DOS keeps the letter the single drive stands for at 0050:0004.
  return peekByte(0x0050, 0x0004) ? 1 : 0;
}

void selectSingleFloppyDrive() {
  const uint8_t drive = dosGetDrive();
  const uint8_t standsFor = singleFloppyDrive(drive);
  if (standsFor != drive) dosSetDrive(standsFor);
}
