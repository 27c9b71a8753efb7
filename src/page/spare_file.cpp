/*
 * Keeps the spare page's pixels in one DOS file, whose handle and name live in sparePage. Creation
 * fills the file to its full length, after which a raster of the same shape can be written over it
 * or exchanged with it. Both walk the raster through forEachPiece, which pairs each stretch of
 * memory with its file offset. Filling and exchanging need the scratch segment.
 */
#include "page/spare_file.h"

#include <algorithm>
#include <cstring>

#include "page/spare_page.h"
#include "platform/dos.h"
#include "raster/memory_primitives.h"
#include "raster/raster_address.h"
#include "raster/scratch.h"

namespace {

// The file holds at most a plane of 8,000,000 bytes per plane; pieces stay below 64 KB.
constexpr uint32_t kLargestPiece = 0xFFF0;

bool failed(int32_t result) { return lastCriticalError() != 0 || result < 0; }

bool seekTo(uint32_t offset) {
  return !failed(dosSeek(sparePage.spareFile, int32_t(offset), DOS_SEEK_SET));
}

// A short count is a failure too, since DOS reports a full disk by writing fewer bytes. The count
// is passed in 16 bits, so callers keep pieces at or below kLargestPiece.
bool writeAll(FarPtr from, uint32_t count) {
  const int32_t put = dosWriteFar(sparePage.spareFile, from, uint16_t(count));
  return !failed(put) && uint32_t(put) == count;
}

bool readAll(FarPtr into, uint32_t count) {
  const int32_t got = dosReadFar(sparePage.spareFile, into, uint16_t(count));
  return !failed(got) && uint32_t(got) == count;
}

uint32_t pieceBytes() { return std::min(scratch.bytes, kLargestPiece); }

// Every plane of r, block by block, in pieces of at most `most` bytes: fn(memory, file
// offset, bytes) answers false to stop.
template <class Fn>
bool forEachPiece(Raster& r, uint32_t most, Fn fn) {
  const uint32_t planeBytes = rasterPlaneBytes(r);
  for (int p = 0; p < r.planeCount; ++p) {
    for (int first = 0; first < r.bounds.h;) {
      const int rows = rowsLeftInBlock(r, first);
      const uint32_t blockBytes = uint32_t(rows) * r.rowBytes;
      // Plane 1, row 100, with 80-byte rows and 32000-byte planes lies at 32000 + 8000 = 40000.
      const uint32_t fileAt = uint32_t(p) * planeBytes + uint32_t(first) * r.rowBytes;
      for (uint32_t done = 0; done < blockBytes;) {
        // A block of 40000 bytes with a limit of 32768 goes as 32768 and then 7232.
        const uint32_t n = std::min(most, blockBytes - done);
        // A copy through the scratch may map other blocks: the block is mapped each time.
        const FarPtr at = rowAddress(r, first, p);
        if (!fn(FarPtr{at.seg, uint16_t(at.off + done)}, fileAt + done, n)) return false;
        done += n;
      }
      first += rows;
    }
  }
  return true;
}

// The planes in the colour's bytes, written a scratch segment at a time.
bool fill(const Raster& like, int colour) {
  const uint32_t planeBytes = rasterPlaneBytes(like);
  const uint32_t chunk = pieceBytes();
  for (int p = 0; p < like.planeCount; ++p) {
    farFillBytes(FarPtr{scratch.segment, 0}, uint8_t(colourPattern[colour & 0xFF][p]), chunk);
    for (uint32_t done = 0; done < planeBytes; done += chunk) {
      if (!writeAll(FarPtr{scratch.segment, 0}, std::min(chunk, planeBytes - done))) return false;
    }
  }
  return true;
}

}  // namespace

int spareFileCreate(int drive, const Raster& like, int colour) {
  spareFileDelete();
  if (!scratch.segment) return 1;
  std::strcpy(sparePage.spareFileName, kSpareFileName);
  sparePage.spareFileName[0] = char('a' + drive);
  const uint64_t space = dosFreeDiskSpace(uint8_t(drive + 1));
  lastCriticalError();
  // Multiplied in 64 bits, so that several large planes cannot overflow the comparison.
  if (space < uint64_t(rasterPlaneBytes(like)) * uint64_t(like.planeCount)) return 1;
  const int handle = dosCreate(sparePage.spareFileName);
  if (failed(handle)) {
    if (handle >= 0) dosClose(handle);
    lastCriticalError();
    return 1;
  }
  // Stored before the fill, because writeAll and the clean-up after a failed fill both take the
  // handle from here.
  sparePage.spareFile = handle;
  if (fill(like, colour)) return 0;
  spareFileDelete();
  return 1;
}

int spareFileWrite(Raster& r) {
  if (!seekTo(0)) return 1;
  // Pieces come in file order, so one seek to the start is enough and the offset goes unused. The
  // bytes are written straight from raster memory.
  const bool done = forEachPiece(r, kLargestPiece, [](FarPtr memory, uint32_t, uint32_t n) {
    return writeAll(memory, n);
  });
  return done ? 0 : 1;
}

int spareFileExchange(Raster& r) {
  if (!scratch.segment) return 1;
  const FarPtr staging{scratch.segment, 0};
  const bool done = forEachPiece(r, pieceBytes(), [&](FarPtr memory, uint32_t at, uint32_t n) {
    // After the exchange the scratch holds the raster's old pixels. The read has moved the file
    // position on, so a second seek returns to the piece before they are written. A failure ends
    // the pass without undoing earlier pieces.
    if (!seekTo(at) || !readAll(staging, n)) return false;
    farExchange(staging, memory, n);
    return seekTo(at) && writeAll(staging, n);
  });
  return done ? 0 : 1;
}

void spareFileDelete() {
  if (sparePage.spareFile < 0) return;
  dosClose(sparePage.spareFile);
  sparePage.spareFile = -1;
  dosDelete(sparePage.spareFileName);
  lastCriticalError();
}
