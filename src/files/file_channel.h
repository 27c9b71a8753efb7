// The one buffered file channel that every picture format reads and writes through. One
// file at a time; without a buffer every call goes straight to DOS. Counts are 16-bit and
// a failed DOS call (or a critical error during it) answers -1.
#pragma once

#include <cstdint>

struct FileBuffer {
  uint16_t segment = 0;  // DOS block of size bytes, 0 = unbuffered
  uint16_t size = 0;
  uint8_t mode = 0;      // FBUF_READ or FBUF_WRITE
  uint16_t index = 0;    // next byte in the buffer (pending bytes when writing)
  uint16_t fill = 0;     // valid bytes (reading)
  int lastErrno = 0;     // 28 after a direct write that ran out of disk space
  uint16_t criticalError = 0;  // the last critical-error code a call of the channel saw
};
extern FileBuffer fileBuffer;

enum : uint8_t { FBUF_READ = 0, FBUF_WRITE = 1 };

void fbufBegin(uint8_t mode);
void fbufEnd(int file);
int fbufRead(int file, void* dest, uint16_t n);
int fbufReadByte(int file, uint8_t* dest);
// The unread bytes of the read buffer, refilled when none are left, for a caller that
// takes them in place: their count (0 at the end of the file, -1 on a failed read) with
// *bytes at the first; fbufTake then consumes the ones used. Without a buffer the span is
// the one byte just read, already consumed.
int fbufReadSpan(int file, const uint8_t** bytes);
void fbufTake(uint16_t n);
void fbufPrefetch(int file, uint16_t n);
int fbufFlush(int file);
int32_t fbufSeek(int file, int32_t offset, int whence);
int fbufWrite(int file, const void* src, uint16_t n);
