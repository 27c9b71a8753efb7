// Reading IFF files chunk by chunk through the file channel.
#pragma once

#include <cstdint>

#include "files/iff_group.h"

IffResult iffOpenRead(int file, IffGroup& group);
// A nested group over the rest of the parent's current chunk.
IffResult iffOpenGroup(IffGroup& parent, IffGroup& group);
void iffCloseGroup(IffGroup& group);
// The next chunk's id, or a negative result.
IffResult iffNextChunk(IffGroup& group);
// The same inside a FORM, where a PROP is damage.
IffResult iffNextFormChunk(IffGroup& group);
IffResult iffReadBytes(IffGroup& group, void* dest, int32_t count);
// Opens the file and hands its first chunk to the matching handler.
IffResult iffReadFile(int file, const IffReadHandlers& handlers);
