/*
 * Keeps one DOS memory block between the callers and the file. fbufBegin obtains the block and
 * sets the mode, reads, seeks and writes then work through it, and fbufEnd writes out what is
 * pending and frees it. When reading, index runs up to fill and the block is refilled once they
 * meet; when writing, index alone counts the pending bytes.
 */
#include "files/file_channel.h"

#include <algorithm>
#include <cstring>

#include "platform/dos.h"

FileBuffer fileBuffer;

namespace {
constexpr uint16_t kSizes[] = {16384, 8192, 4096, 2048, 1024, 512};
constexpr uint32_t kKeepFree = 4096;
constexpr int kNoSpace = 28;

// Every DOS call is followed by the critical-error test; an error makes it a failure.
int32_t checked(int32_t result) {
  const uint16_t critical = lastCriticalError();
  if (critical == 0) return result;
  fileBuffer.criticalError = critical;
  return -1;
}

uint8_t* bufferBytes() { return farPointer(fileBuffer.segment, 0); }
FarPtr bufferFar() { return FarPtr{fileBuffer.segment, 0}; }

// A size is kept only when 4 KB of DOS memory stays free beside it.
void obtainBuffer() {
  // Sizes run downward, so the first that passes is the largest usable one. If 16384 bytes can be
  // had but 4096 more cannot, that block goes back and 8192 is tried. When no size passes, segment
  // stays 0 and the channel runs unbuffered.
  for (const uint16_t size : kSizes) {
    const uint16_t segment = dosAlloc(size);
    if (segment == 0) continue;
    const uint16_t test = dosAlloc(kKeepFree);
    if (test != 0) {
      dosFree(test);
      fileBuffer.segment = segment;
      fileBuffer.size = size;
      return;
    }
    dosFree(segment);
  }
}

// Overwrites the block from its start, so it may run only when index equals fill. End of file and
// failure both leave the buffer empty.
int refill(int file) {
  const int32_t got = checked(dosReadFar(file, bufferFar(), fileBuffer.size));
  fileBuffer.index = 0;
  fileBuffer.fill = got > 0 ? uint16_t(got) : 0;
  return int(got);
}
}  // namespace

void fbufBegin(uint8_t mode) {
  fileBuffer.mode = mode;
  if (fileBuffer.segment == 0) obtainBuffer();
  fileBuffer.index = 0;
  fileBuffer.fill = 0;
  fileBuffer.lastErrno = 0;
}

void fbufEnd(int file) {
  // Pending bytes exist only in the block, so they are written before it is freed.
  if (fileBuffer.mode == FBUF_WRITE) fbufFlush(file);
  dosFree(fileBuffer.segment);
  fileBuffer.segment = 0;
  fileBuffer.size = 0;
  fileBuffer.index = 0;
  fileBuffer.fill = 0;
}

int fbufRead(int file, void* dest, uint16_t n) {
  // A large read skips the block only when nothing is unread in it; otherwise those earlier bytes
  // must be delivered first.
  if (fileBuffer.segment == 0 || (fileBuffer.index == fileBuffer.fill && n >= fileBuffer.size))
    return int(checked(dosRead(file, dest, n)));
  auto* out = static_cast<uint8_t*>(dest);
  uint16_t copied = 0;
  while (copied < n) {
    if (fileBuffer.index == fileBuffer.fill) {
      const int got = refill(file);
      // End of file or an error here gives 0 or -1, not the count copied so far, so callers
      // compare the result with n.
      if (got <= 0) return got;
    }
    const uint16_t k = std::min<uint16_t>(uint16_t(n - copied),
                                          uint16_t(fileBuffer.fill - fileBuffer.index));
    std::memcpy(out + copied, bufferBytes() + fileBuffer.index, k);
    fileBuffer.index = uint16_t(fileBuffer.index + k);
    copied = uint16_t(copied + k);
  }
  return n;
}

int fbufReadByte(int file, uint8_t* dest) {
  if (fileBuffer.segment == 0 || fileBuffer.index == fileBuffer.fill)
    return fbufRead(file, dest, 1);
  *dest = bufferBytes()[fileBuffer.index++];
  return 1;
}

int fbufReadSpan(int file, const uint8_t** bytes) {
  static uint8_t single = 0;
  if (fileBuffer.segment == 0) {
    *bytes = &single;
    return int(checked(dosRead(file, &single, 1)));
  }
  if (fileBuffer.index == fileBuffer.fill) {
    const int got = refill(file);
    if (got <= 0) return got;
  }
  *bytes = bufferBytes() + fileBuffer.index;
  return fileBuffer.fill - fileBuffer.index;
}

// n must not exceed the span handed out: past fill, the index == fill tests would no longer see an
// empty buffer.
void fbufTake(uint16_t n) {
  if (fileBuffer.segment) fileBuffer.index = uint16_t(fileBuffer.index + n);
}

void fbufPrefetch(int file, uint16_t n) {
  // The read lands at the start of the block and would overwrite unread bytes.
  if (fileBuffer.segment == 0 || fileBuffer.index != fileBuffer.fill) return;
  const int32_t got =
      checked(dosReadFar(file, bufferFar(), std::min<uint16_t>(fileBuffer.size, n)));
  fileBuffer.index = 0;
  fileBuffer.fill = got > 0 ? uint16_t(got) : 0;
}

int fbufFlush(int file) {
  if (fileBuffer.mode != FBUF_WRITE || fileBuffer.segment == 0) return 0;
  const uint16_t pending = fileBuffer.index;
  fileBuffer.index = 0;
  if (pending == 0) return 0;
  const int32_t written = checked(dosWriteFar(file, bufferFar(), pending));
  return written == pending ? pending : -1;
}

int32_t fbufSeek(int file, int32_t offset, int whence) {
  if (fileBuffer.mode == FBUF_WRITE) {
    // Pending bytes belong at the old file position, so they go out before it moves.
    if (fbufFlush(file) < 0) return -1;
    return checked(dosSeek(file, offset, whence));
  }
  // DOS stands at the end of the buffered data, ahead of the caller by the unread bytes. With fill
  // 2048 and index 100, unread is 1948: a step of 50 only moves index to 150, while a step of 3000
  // becomes a DOS seek of 1052.
  const int32_t unread = fileBuffer.fill - fileBuffer.index;
  if (whence == DOS_SEEK_CUR && offset >= 0 && offset < 65536 && offset <= unread) {
    fileBuffer.index = uint16_t(fileBuffer.index + offset);
    return 0;
  }
  fileBuffer.index = 0;
  fileBuffer.fill = 0;
  if (whence == DOS_SEEK_CUR) offset -= unread;
  return checked(dosSeek(file, offset, whence));
}

int fbufWrite(int file, const void* src, uint16_t n) {
  if (fileBuffer.segment == 0 || (fileBuffer.index == 0 && n >= fileBuffer.size)) {
    const int32_t written = checked(dosWrite(file, src, n));
    if (written == n) return n;
    if (written >= 0) fileBuffer.lastErrno = kNoSpace;
    return -1;
  }
  const auto* in = static_cast<const uint8_t*>(src);
  uint16_t done = 0;
  while (done < n) {
    const uint16_t k = std::min<uint16_t>(uint16_t(n - done),
                                          uint16_t(fileBuffer.size - fileBuffer.index));
    std::memcpy(bufferBytes() + fileBuffer.index, in + done, k);
    fileBuffer.index = uint16_t(fileBuffer.index + k);
    done = uint16_t(done + k);
    // Flushing as soon as the block is full leaves room for the next pass, so k is at least 1.
    if (fileBuffer.index == fileBuffer.size && fbufFlush(file) < 0) return -1;
  }
  return n;
}
