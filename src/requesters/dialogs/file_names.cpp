/*
 * Turns the text of a name field into a DOS name with the wanted extension, and a name back into
 * its stem.
 */
#include "requesters/dialogs/file_names.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr int kStemChars = 8;
constexpr char kRefused[] = "\" *+,/:;<>=?[]\\`|";
}  // namespace

bool saveNameFromField(const char* field, const char* extension, char* out, size_t size) {
  if (field[0] == '.') return false;
  const size_t dot = std::strcspn(field, ".");
  const int stem = int(dot < size_t(kStemChars) ? dot : size_t(kStemChars));
  if (stem == 0) return false;
  // Only the kept characters are checked: "landscape.x" with "lbm" becomes "landscap.lbm",
  // whatever the ninth character is.
  for (int i = 0; i < stem; ++i) {
    if (std::strchr(kRefused, field[i])) return false;
  }
  std::snprintf(out, size, "%.*s.%s", stem, field, extension);
  return true;
}

void nameStem(const char* name, char* out, size_t size) {
  std::snprintf(out, size, "%.*s", int(std::strcspn(name, ".")), name);
}
