// The save requester's name rules: what the name field becomes as a DOS name.
#pragma once

#include <cstddef>

// The field less everything from its first dot, cut to 8 characters, "." and the
// extension after it; false (nothing written) for a name DOS would not take: empty,
// starting with a dot, or holding a space or one of " * + , / : ; < > = ? [ ] \ ` |.
bool saveNameFromField(const char* field, const char* extension, char* out, size_t size);
// The name without its extension, for the name field.
void nameStem(const char* name, char* out, size_t size);
