#include "host/typed_keys.h"

#include "fonts/cp437.h"

namespace host {

namespace {

constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kLastAscii = 0x7E;
constexpr int kFirstHighCode = 0x80;
constexpr char32_t kBadSequence = 0xFFFFFFFF;

// The next code point of `utf8` from `at`, moving `at` past it; kBadSequence for a byte
// that starts no valid sequence (which is skipped alone).
char32_t nextCodePoint(std::string_view utf8, size_t& at) {
  const auto lead = uint8_t(utf8[at++]);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || lead > 0xF4 || at + size_t(extra) > utf8.size()) return kBadSequence;
  char32_t c = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    const auto next = uint8_t(utf8[at + size_t(i)]);
    if ((next & 0xC0) != 0x80) return kBadSequence;
    c = c << 6 | (next & 0x3F);
  }
  at += size_t(extra);
  return c;
}

// The key's own characters, plain and shifted, mean Alt held; anything else is the
// layout's third level (AltGr).
bool typesItsOwnCharacter(const KeyPress& press, char32_t c) {
  if (!press.row) return false;
  return keyCode({press.row, 0}).ascii == c || keyCode({press.row, kShiftBit}).ascii == c;
}

// The key by the layout's character or name when the PC table has it, else by its place.
KeyPress pcKey(const WindowKey& key) {
  KeyPress press = key.press;
  if (!press.row) keyAtScan(key.scan, press);
  return press;
}

}  // namespace

int cp437Code(char32_t c) {
  if (c >= kFirstPrintable && c <= kLastAscii) return int(c);
  for (int code = kFirstHighCode; code < 256; ++code) {
    if (kCp437Unicode[code] == c) return code;
  }
  return -1;
}

KeyCode TypedKeys::keyDown(const WindowKey& key) {
  const bool combination = (key.flags & (kCtrlBit | kAltBit)) && !key.rightAltOnly;
  if (key.named || combination) {
    awaiting_ = Awaiting::Dropped;
    return keyCode(pcKey(key), key.flags);
  }
  scan_ = key.scan;
  awaiting_ = key.rightAltOnly ? Awaiting::AltOrText : Awaiting::Text;
  press_ = pcKey(key);
  combination_ = keyCode(press_, key.flags);
  return {};
}

std::vector<KeyCode> TypedKeys::text(std::string_view utf8) {
  const Awaiting was = awaiting_;
  awaiting_ = Awaiting::Nothing;
  if (was == Awaiting::Dropped || utf8.empty()) return {};
  size_t first = 0;
  if (was == Awaiting::AltOrText && typesItsOwnCharacter(press_, nextCodePoint(utf8, first))) {
    if (combination_.scan == 0) return {};
    return {combination_};
  }
  std::vector<KeyCode> out;
  uint8_t scan = was == Awaiting::Nothing ? 0 : scan_;
  for (size_t at = 0; at < utf8.size();) {
    const int code = cp437Code(nextCodePoint(utf8, at));
    if (code >= 0) out.push_back({scan, uint8_t(code)});
    scan = 0;
  }
  return out;
}

}  // namespace host
