/*
 * Turns a PCL bitmap soft font into a one-colour font record, a spacing table and a glyph strip in
 * DOS memory. loadSoftFont reads the file into a temporary block and hands the bytes to
 * readSoftFont, which walks the escape sequences twice, with one Scan carrying results from the
 * first pass to the second. Pass 1 checks and measures, so that pass 2 can size the strip at the
 * descriptor and then copy bitmaps into it. Characters that do not fit are left out and reported
 * with FONT_DROPPED; other failures free the strip and leave the caller's record alone.
 */
#include "text/soft_font.h"

#include <algorithm>
#include <cstring>

#include "platform/dos.h"
#include "platform/machine_link.h"

namespace {

constexpr uint8_t kEsc = 27;
constexpr size_t kTruncatedTail = 20;  // a truncated file's scan stops this near its end
constexpr int kSoftChars = 128;        // characters above 127 are ignored
constexpr uint32_t kCharHeader = 16;
constexpr int kNameBytes = 16;

enum SequenceKind : uint8_t { SEQ_DESCRIPTOR, SEQ_CHARACTER, SEQ_CODE };

struct Sequence {
  SequenceKind kind;
  uint32_t count;  // the number before the sequence's last letter
  size_t data;     // where its data bytes start
};

struct CharInfo {
  bool present;
  uint16_t width;
  int16_t left;
  uint8_t advance;
};

struct Scan {
  const uint8_t* data;
  size_t size;
  bool truncated;
  int code;  // the character code for the next character data, -1 none
  uint16_t baseline, cellWidth, cellHeight, quarterHeight;
  char name[kNameBytes + 1];
  CharInfo chars[kSoftChars];
  // Pass 2: the strip being filled.
  Font record;
  uint8_t* strip;
  bool dropped;
};

uint16_t be16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }

bool isDigit(uint8_t c) { return c >= '0' && c <= '9'; }

// 1: a sequence was read; 0: the scan ends here; -1: bad contents.
int endOrBad(const Scan& s) { return s.truncated ? 0 : -1; }

int sequenceKind(uint8_t a, uint8_t b, SequenceKind& kind) {
  if (a == ')' && b == 's') kind = SEQ_DESCRIPTOR;
  else if (a == '(' && b == 's') kind = SEQ_CHARACTER;
  else if (a == '*' && b == 'c') kind = SEQ_CODE;
  else return -1;
  return 1;
}

// Zero bytes between sequences are skipped, and pos moves past a sequence only when it is
// complete. For ESC ( s 20 W at pos 0 the data starts at 6 and pos becomes 26; ESC * c 65 E has no
// data, so pos becomes 6 and the number itself is the result.
int nextSequence(const Scan& s, size_t& pos, Sequence& out) {
  while (pos < s.size && s.data[pos] == 0) ++pos;
  if (pos >= s.size) return 0;
  if (s.truncated && s.size - pos < kTruncatedTail) return 0;
  const uint8_t* p = s.data + pos;
  const size_t left = s.size - pos;
  if (p[0] != kEsc) return -1;
  if (left < 3) return endOrBad(s);
  if (sequenceKind(p[1], p[2], out.kind) < 0) return -1;
  size_t i = 3;
  uint32_t n = 0;
  for (; i < left && isDigit(p[i]); ++i) {
    n = n * 10 + uint32_t(p[i] - '0');
    // Checked after each digit, so n cannot wrap however many digits follow.
    if (n > 0xFFFF) return -1;
  }
  if (i >= left) return endOrBad(s);
  const uint8_t end = out.kind == SEQ_CODE ? 'E' : 'W';
  if (i == 3 || p[i] != end) return -1;
  ++i;
  out.count = n;
  out.data = pos + i;
  if (out.kind == SEQ_CODE) {
    pos += i;
    return 1;
  }
  // Data reaching past the buffer just ends the scan of a truncated file, but is an error in a
  // complete one.
  if (n > left - i) return endOrBad(s);
  pos += i + n;
  return 1;
}

// A descriptor field, 0 when the descriptor is too short to hold it.
uint16_t field(const uint8_t* d, uint32_t n, uint32_t at) { return at + 2 <= n ? be16(d + at) : 0; }

int readDescriptor(Scan& s, const uint8_t* d, uint32_t n) {
  if (n < 2 || n < be16(d)) return FONT_BAD_CONTENTS;
  s.baseline = field(d, n, 6);
  s.cellWidth = field(d, n, 8);
  s.cellHeight = field(d, n, 10);
  s.quarterHeight = field(d, n, 18);
  // Clearing one byte more than the longest name keeps a full 16-byte name terminated.
  std::memset(s.name, 0, sizeof s.name);
  constexpr uint32_t kNameAt = 48;
  const uint32_t nameBytes = n > kNameAt ? std::min<uint32_t>(kNameBytes, n - kNameAt) : 0;
  std::memcpy(s.name, d + kNameAt, nameBytes);
  for (int k = int(nameBytes) - 1; k >= 0 && (s.name[k] == ' ' || s.name[k] == 0); --k) s.name[k] = 0;
  // Characters measured before this descriptor are forgotten, so the last descriptor in the file
  // decides the font.
  std::memset(s.chars, 0, sizeof s.chars);
  return FONT_OK;
}

// The character data's code when the data is to be used, else -1.
int characterCode(Scan& s, const uint8_t* d, uint32_t n) {
  const int code = s.code;
  // A code serves one block of character data; a second block without a new code is ignored.
  s.code = -1;
  if (code < 0 || n < kCharHeader || d[1] != 0 || d[2] != 14 || code >= kSoftChars) return -1;
  return code;
}

uint32_t bitmapRowBytes(uint16_t width) { return (uint32_t(width) + 7) / 8; }

int measureCharacter(Scan& s, const uint8_t* d, uint32_t n) {
  const int code = characterCode(s, d, n);
  if (code < 0) return FONT_OK;
  const uint16_t width = be16(d + 10);
  const uint16_t height = be16(d + 12);
  if (width > 255) return FONT_TOO_WIDE;
  // The exact size lets copyCharacter read its rows without checking n again: 10 pixels by 12 rows
  // need 16 + 2 * 12 = 40 bytes.
  if (n != kCharHeader + bitmapRowBytes(width) * height) return FONT_BAD_CONTENTS;
  CharInfo& c = s.chars[code];
  c.present = true;
  c.width = width;
  c.left = int16_t(be16(d + 6));
  // The advance is at least the glyph's width and must fit a byte: a word of 100 gives 25, but a
  // 30-pixel glyph raises that to 30.
  c.advance = uint8_t(std::min<int>(255, std::max<int>(be16(d + 14) / 4, width)));
  return FONT_OK;
}

// Characters from code 0 up while they fit in the strip; the rest are dropped.
int placeCharacters(Scan& s) {
  // Rounded down to an even number of bytes per row, because buildStrip rounds its rows up to one.
  const int most = int((kFontBufferBytes / s.cellHeight) & ~1u) * 8;
  int x = 0;
  for (int c = 0; c < kSoftChars; ++c) {
    CharInfo& ch = s.chars[c];
    if (!ch.present) continue;
    if (x + ch.width > most) {
      // Everything from the first misfit on goes, even a narrower character that would still have
      // fitted.
      for (int k = c; k < kSoftChars; ++k) s.chars[k].present = false;
      s.dropped = true;
      break;
    }
    x += ch.width;
  }
  return x;
}

// Runs after placement, so dropped characters do not count. The space gets no strip columns, which
// keeps the placed width valid. A font with a character at code 32 or below is left as it is.
void addSpace(Scan& s) {
  int lowest = kSoftChars, largest = 0, least = 0x7FFF;
  for (int c = kSoftChars - 1; c >= 0; --c) {
    if (!s.chars[c].present) continue;
    lowest = c;
    largest = std::max<int>(largest, s.chars[c].advance);
    least = std::min<int>(least, s.chars[c].left);
  }
  if (lowest <= ' ') return;
  const CharInfo& i = s.chars[uint8_t('i')];
  const CharInfo& capitalI = s.chars[uint8_t('I')];
  CharInfo& space = s.chars[uint8_t(' ')];
  space = CharInfo{true, 0, int16_t(lowest == kSoftChars ? 0 : least), 0};
  if (i.present) space.advance = i.advance;
  else if (capitalI.present) space.advance = capitalI.advance;
  else space.advance = uint8_t(largest / 2);
}

// A glyph's columns run from its location to the next one. An absent character therefore leaves x
// unchanged and has width 0, and the locations from 128 up hold the strip's end.
void fillRecord(Scan& s, FontSpacing* spacing, uint16_t rowBytes, uint16_t seg) {
  Font& f = s.record;
  f = Font{};
  std::memcpy(f.name, s.name, sizeof s.name);
  f.nominalSize = uint16_t(s.quarterHeight / 4);
  f.rowBytes = rowBytes;
  f.height = s.cellHeight;
  f.baseline = s.baseline;
  f.stripSeg = seg;
  f.bitsPerPixel = 1;
  // Left offsets are stored relative to the leftmost glyph, so they are not negative: lefts of -2
  // and 1 become 0 and 3.
  int least = 0x7FFF;
  for (const CharInfo& c : s.chars) {
    if (c.present) least = std::min<int>(least, c.left);
  }
  uint16_t x = 0;
  for (int c = 0; c < kFontLocations; ++c) {
    f.location[c] = x;
    if (c >= kSoftChars) continue;
    const CharInfo& ch = s.chars[c];
    spacing[c] = ch.present ? FontSpacing{ch.advance, uint8_t(std::min(255, ch.left - least))}
                            : FontSpacing{0, 0};
    if (ch.present) x = uint16_t(x + ch.width);
  }
  for (int c = kSoftChars; c < kFontLocations; ++c) spacing[c] = FontSpacing{0, 0};
}

int buildStrip(Scan& s, FontSpacing* spacing) {
  if (s.cellHeight == 0) return FONT_BAD_CONTENTS;
  const int width = placeCharacters(s);
  addSpace(s);
  // Whole 16-bit words, at least one: 16 pixels take 2 bytes a row, 17 take 4.
  const uint32_t rowBytes = std::max<uint32_t>(2, ((uint32_t(width) + 7) / 8 + 1) & ~1u);
  const uint32_t bytes = rowBytes * s.cellHeight;
  // Placement already keeps wider rows within the buffer, so this catches a cell too high for even
  // two bytes a row.
  if (bytes > kFontBufferBytes) return FONT_BAD_CONTENTS;
  dosFree(s.record.stripSeg);
  // Zeroed before the new allocation, so that if it fails readSoftFont does not free the old block
  // a second time.
  s.record.stripSeg = 0;
  const uint16_t seg = dosAlloc(bytes);
  if (seg == 0) return FONT_NO_MEMORY;
  s.strip = farPointer(seg, 0);
  std::memset(s.strip, 0, bytes);
  fillRecord(s, spacing, uint16_t(rowBytes), seg);
  return FONT_OK;
}

void copyCharacter(Scan& s, const uint8_t* d, uint32_t n) {
  const int code = characterCode(s, d, n);
  // Characters ahead of the first descriptor find no strip yet, and dropped ones have no columns
  // in it.
  if (code < 0 || !s.strip || !s.chars[code].present) return;
  const uint16_t width = be16(d + 10);
  const uint16_t height = be16(d + 12);
  // With a baseline of 30, a word of 22 puts the first row at 8. A glyph that would leave the cell
  // above or below is skipped whole.
  const int top = int(s.baseline) - int16_t(be16(d + 8));
  if (top < 0 || top + height > s.cellHeight) return;
  const int columns = std::min(width, s.cellWidth);
  const int at = s.record.location[code];
  const uint8_t* bits = d + kCharHeader;
  for (int r = 0; r < height; ++r) {
    const uint8_t* row = bits + uint32_t(r) * bitmapRowBytes(width);
    uint8_t* out = s.strip + uint32_t(top + r) * s.record.rowBytes;
    for (int x = 0; x < columns; ++x) {
      if (!((row[x >> 3] >> (7 - (x & 7))) & 1)) continue;
      const int column = at + x;
      // The leftmost pixel is the high bit: column 13 is mask 0x04 in byte 1.
      out[column >> 3] = uint8_t(out[column >> 3] | (0x80 >> (column & 7)));
    }
  }
}

// One pass over all sequences; pass 2 builds and fills the strip.
int scanPass(Scan& s, int pass, FontSpacing* spacing) {
  size_t pos = 0;
  bool sawDescriptor = false;
  s.code = -1;
  Sequence q;
  int step;
  while ((step = nextSequence(s, pos, q)) > 0) {
    const uint8_t* d = s.data + q.data;
    int result = FONT_OK;
    if (q.kind == SEQ_CODE) {
      s.code = int(q.count);
    } else if (q.kind == SEQ_DESCRIPTOR) {
      sawDescriptor = true;
      result = pass == 1 ? readDescriptor(s, d, q.count) : buildStrip(s, spacing);
    } else if (pass == 1) {
      result = measureCharacter(s, d, q.count);
    } else {
      copyCharacter(s, d, q.count);
    }
    if (result != FONT_OK) return result;
  }
  if (step < 0 || !sawDescriptor) return FONT_BAD_CONTENTS;
  return FONT_OK;
}

}  // namespace

int readSoftFont(const uint8_t* data, size_t size, bool truncated, Font& record,
                 FontSpacing* spacing) {
  // Static, so only one call may run at a time. It is cleared on entry so that a failure frees
  // only a strip made by this call.
  static Scan s;
  s = Scan{};
  s.data = data;
  s.size = size;
  s.truncated = truncated;
  int result = scanPass(s, 1, spacing);
  if (result == FONT_OK) result = scanPass(s, 2, spacing);
  if (result != FONT_OK) {
    dosFree(s.record.stripSeg);
    return result;
  }
  record = s.record;
  return s.dropped ? FONT_DROPPED : FONT_OK;
}

int loadSoftFont(const char* path, Font& record, FontSpacing* spacing) {
  const int handle = dosOpen(path, DOS_READ);
  if (lastCriticalError() != 0 || handle < 0) return FONT_NOT_READ;
  const int32_t size = dosSeek(handle, 0, DOS_SEEK_END);
  const bool placed = size >= 0 && dosSeek(handle, 0, DOS_SEEK_SET) == 0;
  const uint32_t bytes = placed ? std::min<uint32_t>(uint32_t(size), kFontBufferBytes) : 0;
  // At least one byte is asked for, so an empty file still gets a block and is rejected for its
  // contents, not for lack of memory.
  const uint16_t seg = placed ? dosAlloc(std::max<uint32_t>(bytes, 1)) : 0;
  const bool read = seg != 0 && dosReadFar(handle, FarPtr{seg, 0}, uint16_t(bytes)) == int32_t(bytes);
  dosClose(handle);
  const bool failed = lastCriticalError() != 0 || !read;
  if (failed) {
    dosFree(seg);
    return placed && seg == 0 ? FONT_NO_MEMORY : FONT_NOT_READ;
  }
  const int result = readSoftFont(farPointer(seg, 0), bytes, uint32_t(size) > kFontBufferBytes,
                                  record, spacing);
  dosFree(seg);
  return result;
}
