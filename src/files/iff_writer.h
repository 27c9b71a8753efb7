// Writing IFF files through the file channel. Sizes given as SIZE_UNKNOWN are patched in
// when the chunk ends; odd chunks get their pad byte.
#pragma once

#include <cstdint>

#include "files/iff_group.h"

IffResult iffOpenWrite(int file, IffGroup& group, int32_t limit);
// Chunk header, subtype, and the nested group over the new chunk.
IffResult iffStartGroup(IffGroup& parent, IffResult groupId, int32_t size, IffResult subtype,
                        IffGroup& newGroup);
IffResult iffOpenWriteGroup(IffGroup& parent, IffGroup& group);
IffResult iffCloseWriteGroup(IffGroup& group);
// Closes the group and ends the parent's chunk that holds it.
IffResult iffEndGroup(IffGroup& group);
IffResult iffPutChunk(IffGroup& group, IffResult id, int32_t size, const void* data);
IffResult iffPutChunkHeader(IffGroup& group, IffResult id, int32_t size);
IffResult iffWriteBytes(IffGroup& group, const void* data, int32_t count);
IffResult iffPutChunkEnd(IffGroup& group);
