// DOS file-name rules: 8.3 names in upper case, the characters DOS allows, the
// 11-character directory form that wildcards match against, and the aliases that give a
// host name which is no DOS name a DOS name of its own.
#pragma once

#include <string>
#include <string_view>

namespace machine::dosname {

// Letters, digits and the punctuation DOS allows in names. Bytes above 0x7F are refused:
// they would reach the host as names in no known encoding.
bool legalChar(char c);

// A name as DOS takes it from a program: upper case, the name cut to 8 and the extension
// to 3 characters, a trailing dot dropped. "?" and "*" are kept only when `wildcards`.
// False for names DOS refuses. "." and ".." are not names here.
bool normalize(std::string_view in, bool wildcards, std::string& out);

// Whether a host name is a DOS name as it stands (case aside); such names map to
// themselves in upper case.
bool isDosName(std::string_view host);

// "NAME.EXT" as the 8 + 3 characters of a directory entry; "*" fills its field with "?".
// "." and ".." keep their dots in the name field.
std::string directoryForm(std::string_view name);
// Both in directory form; "?" in the pattern matches any character.
bool matches(std::string_view pattern, std::string_view name);

// The alias "BASE~N.EXT" of a host name: its letters in upper case without the
// characters DOS refuses, the base cut to leave room for "~N".
std::string alias(std::string_view host, unsigned n);

// The host name that DOS creates for a new name: the same name in lower case.
std::string hostNameFor(std::string_view dosName);

}  // namespace machine::dosname
