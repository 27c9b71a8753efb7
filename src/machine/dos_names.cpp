/*
 * Converts file names between what a program or host passes in, the upper-case 8.3 text, and the
 * blank-padded 11-character form used for comparing. legalChar is the common character test:
 * normalize refuses a whole name over one bad character, while alias just drops it. directoryForm
 * neither checks characters nor changes case, so it relies on input already normalized, and
 * matches relies on both its arguments having gone through directoryForm. No function keeps state
 * between calls.
 */
#include "machine/dos_names.h"

#include <cstring>

namespace machine::dosname {

namespace {

constexpr size_t kNameLength = 8;
constexpr size_t kExtLength = 3;
constexpr char kPunctuation[] = "!#$%&'()-@^_`{}~";

char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
bool wildcard(char c) { return c == '?' || c == '*'; }

// Upper case, every character checked; false if one is refused.
bool field(std::string_view in, bool wildcards, std::string& out) {
  out.clear();
  for (char c : in) {
    if (!legalChar(c) && !(wildcards && wildcard(c))) return false;
    out += upper(c);
  }
  return true;
}

std::string cleaned(std::string_view in) {
  std::string out;
  for (char c : in) {
    if (legalChar(c)) out += upper(c);
  }
  return out;
}

// One field of the directory form: padded with blanks, "*" turning the rest into "?".
void appendField(std::string& out, std::string_view in, size_t width) {
  // With width 8, "AB*" stops at i = 2 and gets six "?", while "AB" gets six blanks. Characters
  // after a star or beyond the width are dropped.
  size_t i = 0;
  for (; i < in.size() && i < width; ++i) {
    if (in[i] == '*') break;
    out += in[i];
  }
  const char fill = i < in.size() && in[i] == '*' ? '?' : ' ';
  out.append(width - i, fill);
}

}  // namespace

bool legalChar(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  // strchr also finds the zero that ends the list, so a NUL character must be ruled out first.
  return c != '\0' && std::strchr(kPunctuation, c) != nullptr;
}

bool normalize(std::string_view in, bool wildcards, std::string& out) {
  // Just one dot goes: "A." becomes "A", while "." and ".." are left with an empty name part and
  // are refused below.
  if (!in.empty() && in.back() == '.') in.remove_suffix(1);
  const size_t dot = in.find('.');
  std::string_view name = in.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view{} : in.substr(dot + 1);
  if (name.empty() || ext.find('.') != std::string_view::npos) return false;
  std::string n, e;
  if (!field(name, wildcards, n) || !field(ext, wildcards, e)) return false;
  if (n.size() > kNameLength) n.resize(kNameLength);
  if (e.size() > kExtLength) e.resize(kExtLength);
  // out is written on success alone; a refused name leaves the caller's string as it was.
  out = e.empty() ? n : n + "." + e;
  return true;
}

bool isDosName(std::string_view host) {
  std::string norm;
  if (host.empty() || host.back() == '.' || !normalize(host, false, norm)) return false;
  return norm.size() == host.size();  // nothing was cut
}

std::string directoryForm(std::string_view name) {
  if (name == "." || name == "..") {
    std::string out(name);
    out.append(kNameLength + kExtLength - name.size(), ' ');
    return out;
  }
  const size_t dot = name.find('.');
  std::string out;
  appendField(out, name.substr(0, dot), kNameLength);
  appendField(out, dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1),
              kExtLength);
  return out;
}

bool matches(std::string_view pattern, std::string_view name) {
  if (pattern.size() != name.size()) return false;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // "?" matches padding too, so the pattern "A?" also finds the name "A".
    if (pattern[i] != '?' && pattern[i] != name[i]) return false;
  }
  return true;
}

std::string alias(std::string_view host, unsigned n) {
  while (!host.empty() && host.front() == '.') host.remove_prefix(1);
  // The last dot splits the name, and cleaned drops earlier ones. With n = 1, "My
  // Letter.final.text" has the base "MYLETTERFINAL", cut to 6 characters to leave room for "~1",
  // which gives "MYLETT~1.TEX".
  const size_t dot = host.rfind('.');
  std::string base = cleaned(host.substr(0, dot));
  std::string ext = dot == std::string_view::npos ? std::string{} : cleaned(host.substr(dot + 1));
  std::string tail(1, '~');
  tail += std::to_string(n);
  const size_t room = tail.size() < kNameLength ? kNameLength - tail.size() : 0;
  if (base.size() > room) base.resize(room);
  if (ext.size() > kExtLength) ext.resize(kExtLength);
  base += tail;
  return ext.empty() ? base : base + "." + ext;
}

std::string hostNameFor(std::string_view dosName) {
  std::string out(dosName);
  for (char& c : out) c = lower(c);
  return out;
}

}  // namespace machine::dosname
