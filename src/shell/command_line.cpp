#include "shell/command_line.h"

#include "platform/fatal_exit.h"

// Scanning runs from the front over the leading options, then from the back over the
// trailing ones; what lies between is positional.
//
// A trailing "-f" takes the word AFTER it, exactly like a leading one: the backward scan
// recognises the pair "-f NAME" at the end of the line, and the trailing group is then
// read forwards with the same rules as the leading group. So "k -f pic.lbm" loads
// pic.lbm in format k, and the positional words are never shifted by the option.

namespace {

bool isOption(const char* word) { return word[0] == '-'; }

char optionLetter(const char* word) {
  const char c = word[1];
  return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool isFileOption(const char* word) { return isOption(word) && optionLetter(word) == 'f'; }

// Reads the options of argv[first..last); answers the fatal message or nullptr.
const char* readOptions(char** argv, int first, int last, CommandLine& out) {
  for (int i = first; i < last; ++i) {
    switch (optionLetter(argv[i])) {
      case 'e':
        out.emsSwitch = false;
        break;
      case 'k':
        out.kerning = !out.kerning;
        break;
      case 'f':
        if (i + 1 >= last) return kFatalFileNameExpected;
        out.initialFile = argv[++i];
        break;
      default:
        break;  // other letters mean nothing to this program
    }
  }
  return nullptr;
}

// End (exclusive) of the leading option group starting at argv[1].
int leadingEnd(int argc, char** argv) {
  int i = 1;
  while (i < argc && isOption(argv[i])) i += isFileOption(argv[i]) ? 2 : 1;
  return i < argc ? i : argc;
}

// Start of the trailing option group, which lies at or after `limit`.
int trailingStart(char** argv, int limit, int argc) {
  int j = argc;
  while (j > limit) {
    if (isOption(argv[j - 1])) {
      --j;
    } else if (j - 2 >= limit && isFileOption(argv[j - 2])) {
      j -= 2;
    } else {
      break;
    }
  }
  return j;
}

int formatIndexOf(const char* word) {
  if (word[0] == '\0' || word[1] != '\0') return -1;
  const char c = word[0];
  if (c >= 'a' && c <= 'w') return c - 'a';
  if (c >= 'A' && c <= 'W') return c - 'A';
  return -1;
}

}  // namespace

const char* parseCommandLine(int argc, char** argv, CommandLine& out) {
  out = CommandLine{};
  const int lead = leadingEnd(argc, argv);
  if (const char* error = readOptions(argv, 1, lead, out)) return error;
  const int trail = trailingStart(argv, lead, argc);
  if (const char* error = readOptions(argv, trail, argc, out)) return error;

  if (lead < trail) {
    out.formatIndex = formatIndexOf(argv[lead]);
    if (out.formatIndex < 0) return kFatalFormatLetter;
  }
  if (lead + 1 < trail) out.homeArgument = argv[lead + 1];
  return nullptr;
}
