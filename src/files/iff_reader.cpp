/*
 * Walks the chunks of nested IFF groups through the buffered channel. iffReadFile treats the whole
 * file as the root group, reads its first header and calls the handler for that kind. A handler
 * can open a child group on the current chunk, step through it with iffNextChunk, take data with
 * iffReadBytes and close it again. Each group tracks its own file position and how much of its
 * chunk is used, and closing a child passes its progress to the parent.
 */
#include "files/iff_reader.h"

#include "files/byte_order.h"
#include "files/file_channel.h"
#include "files/iff_ids.h"
#include "platform/dos.h"

namespace {
constexpr uint16_t kPrefetch = 2048;

bool isGroupId(IffResult id) { return id == ID_FORM || id == ID_LIST || id == ID_CAT; }

// The rest of the current chunk and its pad byte.
bool skipChunkRest(IffGroup& group) {
  // A chunk of 5 bytes with 2 read leaves 3 plus 1 pad byte, so 4 are skipped.
  const int32_t rest = group.chunkSize - group.bytesSoFar + (group.chunkSize & 1);
  if (rest <= 0) return true;
  if (fbufSeek(group.file, rest, DOS_SEEK_CUR) < 0) return false;
  group.position += rest;
  return true;
}

IffResult readHeader(IffGroup& group) {
  const int32_t remaining = group.bound - group.position;
  group.chunkSize = 0;
  if (remaining == 0) return iff::EndOfGroup;
  // One to seven bytes cannot hold a header, and a negative count means the position has passed
  // the bound.
  if (remaining < 8) {
    if (remaining > 0) group.chunkSize = remaining;
    return iff::BadIff;
  }
  uint8_t header[8];
  const int got = fbufRead(group.file, header, 8);
  if (got < 0) return iff::DosError;
  if (got < 8) return iff::BadIff;
  const IffResult id = iffIdFromBytes(header);
  const int32_t size = int32_t(getBe32(header + 4));
  // Tested before the id and size checks, so a file that starts with something else is reported as
  // NotIff rather than BadIff.
  if (group.parent == nullptr && !isGroupId(id)) return iff::NotIff;
  group.position += 8;
  if (!iffIdValid(id)) return iff::BadIff;
  // With 100 bytes remaining, a size of 93 is refused because only 92 follow the header. Sizes
  // with the top bit set arrive here as negative.
  if (size < 0 || size > remaining - 8) {
    group.chunkSize = remaining - 8;
    return iff::BadIff;
  }
  group.chunkSize = size;
  group.chunkId = id;
  if (!isGroupId(id) && id != ID_PROP) return id;
  uint8_t subtype[4];
  // Reading through iffReadBytes counts the subtype as used, so a child group starts just after
  // it. This needs chunkSize set first.
  const IffResult r = iffReadBytes(group, subtype, 4);
  if (r != iff::Ok) return r;
  group.subtype = iffIdFromBytes(subtype);
  return id;
}
}  // namespace

IffResult iffOpenRead(int file, IffGroup& group) {
  group = IffGroup{};
  group.file = file;
  if (file <= 0) return iff::NoFile;
  const int32_t length = fbufSeek(file, 0, DOS_SEEK_END);
  if (length < 0 || fbufSeek(file, 0, DOS_SEEK_SET) < 0) return iff::DosError;
  group.bound = length;
  if (length < 8) return iff::NotIff;
  return iff::Ok;
}

IffResult iffOpenGroup(IffGroup& parent, IffGroup& group) {
  group = IffGroup{};
  group.parent = &parent;
  group.handlers = parent.handlers;
  group.file = parent.file;
  group.position = parent.position;
  // For a FORM of 100 bytes whose subtype has been read, the child ends 96 bytes past the current
  // position.
  group.bound = parent.position + (parent.chunkSize - parent.bytesSoFar);
  if (group.bound > parent.bound || (group.bound & 1)) return iff::BadIff;
  return iff::Ok;
}

void iffCloseGroup(IffGroup& group) {
  if (group.parent == nullptr) return;
  // The parent is charged with what the child consumed, so its next iffNextChunk skips only the
  // rest. The child must be closed before the parent moves on.
  group.parent->bytesSoFar += group.position - group.parent->position;
  group.parent->position = group.position;
}

IffResult iffNextChunk(IffGroup& group) {
  // The skip relies on the old chunk's size and count, so it comes before the reset below.
  const bool skipped = skipChunkRest(group);
  group.chunkId = iff::BadIff;
  group.subtype = 0;
  group.bytesSoFar = 0;
  if (!skipped) return iff::BadIff;
  const IffResult id = readHeader(group);
  group.chunkId = id;
  return id;
}

IffResult iffNextFormChunk(IffGroup& group) {
  const IffResult id = iffNextChunk(group);
  return id == ID_PROP ? iff::BadIff : id;
}

IffResult iffReadBytes(IffGroup& group, void* dest, int32_t count) {
  // The channel takes 16-bit counts, so larger reads must be split by the caller.
  if (count < 0 || count > 0xFFFF) return iff::ClientError;
  if (count > group.chunkSize - group.bytesSoFar) return iff::ShortChunk;
  if (count == 0) return iff::Ok;
  const int got = fbufRead(group.file, dest, uint16_t(count));
  if (got < 0) return iff::DosError;
  if (got < count) return iff::BadIff;
  group.position += count;
  group.bytesSoFar += count;
  return iff::Ok;
}

IffResult iffReadFile(int file, const IffReadHandlers& handlers) {
  IffGroup group;
  IffResult result = iffOpenRead(file, group);
  if (result != iff::Ok) return result;
  group.handlers = &handlers;
  // Comes after iffOpenRead, whose seeks empty the buffer and leave the file at its start;
  // prefetching works only on an empty buffer.
  fbufPrefetch(file, kPrefetch);
  result = iffNextChunk(group);
  IffGroupHandler handler = nullptr;
  if (result == ID_FORM) handler = handlers.form;
  if (result == ID_LIST) handler = handlers.list;
  if (result == ID_CAT) handler = handlers.cat;
  if (handler != nullptr) result = handler(group);
  iffCloseGroup(group);
  // Chunk ids are positive. One left here, for instance because no handler was set for the group,
  // means no picture was read.
  return result > 0 ? iff::NotIff : result;
}
