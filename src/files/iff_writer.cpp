/*
 * Builds nested IFF chunks through an IffGroup, which tracks the file position, the open chunk and
 * the bytes written into it. A chunk takes iffPutChunkHeader, then iffWriteBytes calls, then
 * iffPutChunkEnd, and a group has at most one chunk open at a time. A nested group counts on its
 * own from the parent's position; iffCloseWriteGroup adds its bytes to the parent, so the inner
 * group must close before the parent's chunk ends.
 */
#include "files/iff_writer.h"

#include "files/byte_order.h"
#include "files/file_channel.h"
#include "files/iff_ids.h"
#include "platform/dos.h"

namespace {
bool known(int32_t size) { return size != SIZE_UNKNOWN; }

IffResult writeRaw(IffGroup& group, const void* data, uint16_t count) {
  return fbufWrite(group.file, data, count) == count ? iff::Ok : iff::DosError;
}

IffResult seekBy(IffGroup& group, int32_t offset) {
  return fbufSeek(group.file, offset, DOS_SEEK_CUR) < 0 ? iff::DosError : iff::Ok;
}

// Goes back to the size field of the open chunk, writes the real size, comes back.
IffResult patchSize(IffGroup& group) {
  uint8_t size[4];
  putBe32(size, uint32_t(group.bytesSoFar));
  // The size field sits 4 bytes before the data, so after 100 data bytes this seeks back 104;
  // writing the size moves on 4, and the seek by 100 returns to the end.
  IffResult r = seekBy(group, -(group.bytesSoFar + 4));
  if (r == iff::Ok) r = writeRaw(group, size, 4);
  if (r == iff::Ok) r = seekBy(group, group.bytesSoFar);
  return r;
}
}  // namespace

IffResult iffOpenWrite(int file, IffGroup& group, int32_t limit) {
  group = IffGroup{};
  group.file = file;
  group.bound = limit;
  if (fbufSeek(file, 0, DOS_SEEK_SET) < 0) return iff::DosError;
  // With an even limit and chunks starting at even positions, a pad byte always fits: data ending
  // at an odd position stops at least one byte short of the limit.
  if (known(limit) && (limit & 1)) return iff::ClientError;
  return iff::Ok;
}

IffResult iffPutChunkHeader(IffGroup& group, IffResult id, int32_t size) {
  if (group.chunkId != 0 || !iffIdValid(id)) return iff::ClientError;
  if (group.parent == nullptr &&
      ((id != ID_FORM && id != ID_LIST && id != ID_CAT) || group.position != 0))
    return iff::ClientError;
  if (known(size) && size < 0) return iff::ClientError;
  // The 64-bit sum keeps a huge size from wrapping past the bound check.
  const int64_t end = int64_t(group.position) + 8 + (known(size) ? size : 0);
  if (known(group.bound) && end > group.bound) return iff::ClientError;
  uint8_t header[8];
  iffIdToBytes(id, header);
  putBe32(header + 4, uint32_t(size));
  if (writeRaw(group, header, 8) != iff::Ok) return iff::DosError;
  group.position += 8;
  group.bytesSoFar = 0;
  group.chunkId = id;
  group.chunkSize = size;
  return iff::Ok;
}

IffResult iffWriteBytes(IffGroup& group, const void* data, int32_t count) {
  // writeRaw takes a 16-bit count, so longer data must come in several calls.
  if (group.chunkId == 0 || count < 0 || count > 0xFFFF) return iff::ClientError;
  if (known(group.bound) && int64_t(group.position) + count > group.bound)
    return iff::ClientError;
  if (known(group.chunkSize) && int64_t(group.bytesSoFar) + count > group.chunkSize)
    return iff::ClientError;
  if (count > 0 && writeRaw(group, data, uint16_t(count)) != iff::Ok) return iff::DosError;
  group.position += count;
  group.bytesSoFar += count;
  return iff::Ok;
}

IffResult iffPutChunkEnd(IffGroup& group) {
  if (group.chunkId == 0) return iff::ClientError;
  if (!known(group.chunkSize)) {
    if (patchSize(group) != iff::Ok) return iff::DosError;
  } else if (group.chunkSize != group.bytesSoFar) {
    return iff::ClientError;
  }
  // The pad moves position but not bytesSoFar, which has already served as the size: 5 data bytes
  // give size 5 and take 6 bytes in the file.
  if (group.bytesSoFar & 1) {
    const uint8_t pad = 0;
    if (writeRaw(group, &pad, 1) != iff::Ok) return iff::DosError;
    ++group.position;
  }
  group.chunkId = 0;
  return iff::Ok;
}

IffResult iffPutChunk(IffGroup& group, IffResult id, int32_t size, const void* data) {
  if (!known(size)) return iff::ClientError;
  IffResult r = iffPutChunkHeader(group, id, size);
  if (r == iff::Ok) r = iffWriteBytes(group, data, size);
  if (r == iff::Ok) r = iffPutChunkEnd(group);
  return r;
}

IffResult iffOpenWriteGroup(IffGroup& parent, IffGroup& group) {
  if (parent.chunkId == 0 || (parent.position & 1)) return iff::ClientError;
  int32_t bound = parent.bound;
  // The nested group may fill what is left of a sized chunk: size 100 with its 4-byte subtype
  // written, at position 12, gives 12 + 96 = 108.
  if (known(parent.chunkSize))
    bound = parent.position + (parent.chunkSize - parent.bytesSoFar);
  if (known(bound) && (bound & 1)) return iff::ClientError;
  group = IffGroup{};
  group.parent = &parent;
  group.file = parent.file;
  group.position = parent.position;
  group.bound = bound;
  return iff::Ok;
}

IffResult iffStartGroup(IffGroup& parent, IffResult groupId, int32_t size, IffResult subtype,
                        IffGroup& newGroup) {
  uint8_t type[4];
  iffIdToBytes(subtype, type);
  IffResult r = iffPutChunkHeader(parent, groupId, size);
  if (r == iff::Ok) r = iffWriteBytes(parent, type, 4);
  if (r == iff::Ok) r = iffOpenWriteGroup(parent, newGroup);
  return r;
}

IffResult iffCloseWriteGroup(IffGroup& group) {
  if (group.chunkId != 0) return iff::ClientError;
  if (group.parent == nullptr) return fbufFlush(group.file) < 0 ? iff::DosError : iff::Ok;
  group.parent->bytesSoFar += group.position - group.parent->position;
  group.parent->position = group.position;
  return iff::Ok;
}

IffResult iffEndGroup(IffGroup& group) {
  if (group.parent == nullptr) return iff::ClientError;
  // Closing first brings the parent's bytesSoFar up to date, which patchSize needs both as the
  // size and as the seek distance.
  const IffResult r = iffCloseWriteGroup(group);
  return r != iff::Ok ? r : iffPutChunkEnd(*group.parent);
}
