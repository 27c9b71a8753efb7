#include "page/page_file.h"

#include <algorithm>
#include <cstring>

#include "page/page_document.h"
#include "platform/dos.h"
#include "platform/fatal_exit.h"
#include "raster/memory_primitives.h"
#include "raster/raster_address.h"
#include "raster/scratch.h"

PageFileState pageFile;

namespace {

// Before the scratch segment exists (the first page of a run), the fill writes from a small
// block of its own.
constexpr uint32_t kOwnFillBytes = 4096;

bool failed(int32_t result) { return lastCriticalError() != 0 || result < 0; }

[[noreturn]] void fillFailure() {
  pageFileDelete();
  fatalExit(kFatalPageFileWrite);
}

[[noreturn]] void windowFailure() { fatalExit(kFatalPageWindow); }

bool abortPressed() { return pageHooks.abortPressed && pageHooks.abortPressed(); }

// The far buffer the fill writes from.
struct FillBuffer {
  uint16_t segment = 0;
  uint32_t bytes = 0;
  bool own = false;
  explicit FillBuffer(uint32_t needed) {
    if (scratch.segment && scratch.bytes >= needed) {
      segment = scratch.segment;
      bytes = scratch.bytes;
      return;
    }
    bytes = std::max(needed, kOwnFillBytes);
    segment = dosAlloc(bytes);
    own = true;
  }
  ~FillBuffer() {
    if (own) dosFree(segment);
  }
  FillBuffer(const FillBuffer&) = delete;
  FillBuffer& operator=(const FillBuffer&) = delete;
};

uint8_t fillByte(int colour, int plane) { return uint8_t(colourPattern[colour & 0xFF][plane]); }

void writeOrFail(FarPtr from, uint32_t count) {
  if (count == 0) return;
  const int32_t put = dosWriteFar(pageFile.handle, from, uint16_t(count));
  if (failed(put) || uint32_t(put) != count) fillFailure();
}

// One plane: the file is one run of the colour's byte, written a buffer at a time.
int fillOnePlane(const FillBuffer& buffer, int colour) {
  const uint32_t chunk = std::min<uint32_t>(buffer.bytes, 0xFFF0);
  farFillBytes(FarPtr{buffer.segment, 0}, fillByte(colour, 0), chunk);
  for (uint32_t done = 0; done < pageFile.size; done += chunk) {
    if (abortPressed()) return PAGE_FILE_INTERRUPTED;
    writeOrFail(FarPtr{buffer.segment, 0}, std::min(chunk, pageFile.size - done));
  }
  return PAGE_FILE_OK;
}

// Several planes: one file row, written once a picture row.
int fillPlanes(const FillBuffer& buffer, int colour, int planes, int rows) {
  for (int p = 0; p < planes; ++p)
    farFillBytes(FarPtr{buffer.segment, uint16_t(p * pageFile.planeRowBytes)}, fillByte(colour, p),
                 pageFile.planeRowBytes);
  for (int row = 0; row < rows; ++row) {
    if (abortPressed()) return PAGE_FILE_INTERRUPTED;
    writeOrFail(FarPtr{buffer.segment, 0}, pageFile.stride);
  }
  return PAGE_FILE_OK;
}

// The file position of the transfers, so that consecutive pieces need no seek.
struct FileCursor {
  uint32_t at = UINT32_MAX;
  void seek(uint32_t offset) {
    if (offset == at) return;
    if (failed(dosSeek(pageFile.handle, int32_t(offset), DOS_SEEK_SET))) windowFailure();
    at = offset;
  }
  void move(FarPtr memory, uint32_t count, bool write) {
    const int32_t done = write ? dosWriteFar(pageFile.handle, memory, uint16_t(count))
                               : dosReadFar(pageFile.handle, memory, uint16_t(count));
    if (failed(done) || uint32_t(done) != count) windowFailure();
    at += count;
  }
};

// Rows read many at a time into a DOS block and copied out row by row and plane by plane,
// for a window whose rows cover little of the file's: one read for many short pieces lying
// close together. Made when first needed, freed with the transfer.
constexpr uint32_t kGatherBytes = 32768;
constexpr int kGatherGap = 2048;  // most unwanted bytes between two pieces worth reading

struct Gather {
  uint16_t block = 0;
  int rows = 0;  // whole file rows the block holds; 0 once it proved impossible
  bool tried = false;
  Gather() = default;
  ~Gather() { dosFree(block); }
  Gather(const Gather&) = delete;
  Gather& operator=(const Gather&) = delete;
  bool ready() {
    if (!tried) {
      tried = true;
      rows = int(kGatherBytes / pageFile.stride);
      block = rows > 0 ? dosAlloc(uint32_t(rows) * pageFile.stride) : 0;
    }
    return block != 0;
  }
};

// Where one transfer piece lies: rows [row, row + n) at memory row `local`, `bytes` of
// every plane row from memoryX in the page and fileX in the file.
struct Piece {
  int row, local, n;
  int memoryX, fileX, bytes;
};

uint16_t memoryOffset(const Piece& piece, int k) {
  const Raster& page = picture.page;
  return uint16_t(page.dataOffset + uint32_t(piece.local + k) * page.rowBytes + piece.memoryX);
}

void transferRows(FileCursor& file, const Piece& piece, bool write) {
  Raster& page = picture.page;
  for (int k = 0; k < piece.n; ++k) {
    for (int p = 0; p < page.planeCount; ++p) {
      selectPlane(page, p);
      file.seek(uint32_t(piece.row + k) * pageFile.stride + uint32_t(p) * pageFile.planeRowBytes + uint32_t(piece.fileX));
      file.move(FarPtr{page.planeSeg[p], memoryOffset(piece, k)}, uint32_t(piece.bytes), write);
    }
  }
}

void readGathered(FileCursor& file, const Piece& piece, const Gather& gather) {
  Raster& page = picture.page;
  for (int k = 0; k < piece.n; k += gather.rows) {
    const int rows = std::min(gather.rows, piece.n - k);
    file.seek(uint32_t(piece.row + k) * pageFile.stride);
    file.move(FarPtr{gather.block, 0}, uint32_t(rows) * pageFile.stride, false);
    for (int p = 0; p < page.planeCount; ++p) {
      selectPlane(page, p);
      for (int j = 0; j < rows; ++j) {
        const uint32_t from = uint32_t(j) * pageFile.stride + uint32_t(p) * pageFile.planeRowBytes + uint32_t(piece.fileX);
        farCopy(FarPtr{page.planeSeg[p], memoryOffset(piece, k + j)}, FarPtr{gather.block, uint16_t(from)},
                uint32_t(piece.bytes));
      }
    }
  }
}

// Rows [row, row + n) of r, all in the page block where `local` is row's place.
void transferPiece(FileCursor& file, Gather& gather, const Rect& r, int row, int local, int n, bool write) {
  Raster& page = picture.page;
  const Rect& window = picture.pageWindow;
  if (r.w == picture.pictureWidth && page.planeCount == 1 && page.rowBytes == pageFile.planeRowBytes) {
    file.seek(uint32_t(row) * pageFile.stride);
    const uint16_t off = uint16_t(page.dataOffset + uint32_t(local) * page.rowBytes);
    file.move(FarPtr{page.planeSeg[0], off}, uint32_t(n) * pageFile.stride, write);
    return;
  }
  const int shift = pixelLayout.log2PixelsPerByte;
  const int memoryX = (r.x - window.x) >> shift;
  const int fileX = r.x >> shift;
  const int bytes = std::min({int(rowBytes(r.w)), page.rowBytes - memoryX, pageFile.planeRowBytes - fileX});
  const Piece piece{row, local, n, memoryX, fileX, bytes};
  const bool near = pageFile.planeRowBytes - bytes <= kGatherGap;
  if (!write && near && n > 1 && gather.ready()) readGathered(file, piece, gather);
  else transferRows(file, piece, write);
}

}  // namespace

void pageFileSetDrive(uint8_t drive) { pageFile.drive = drive; }

int pageFileFill(int colour) {
  if (pageFile.handle < 0) return PAGE_FILE_FAILED;
  if (failed(dosSeek(pageFile.handle, 0, DOS_SEEK_SET))) fillFailure();
  const int planes = picture.page.planeCount;
  const FillBuffer buffer(planes == 1 ? 1 : pageFile.stride);
  if (!buffer.segment) return PAGE_FILE_FAILED;
  if (planes == 1) return fillOnePlane(buffer, colour);
  return fillPlanes(buffer, colour, planes, int(pageFile.size / pageFile.stride));
}

int pageFileCreate(int pictureWidth, int pictureHeight) {
  Raster& page = picture.page;
  pageFileDelete();
  pageFile.planeRowBytes = rowBytes(pictureWidth);
  pageFile.stride = uint32_t(pageFile.planeRowBytes) * uint32_t(page.planeCount);
  pageFile.size = pageFile.stride * uint32_t(pictureHeight);
  pageFile.reshaped = 0;
  pageFile.forceWriteBack = 0;
  rasterReset(page);
  pageAliasRefresh();

  std::strcpy(pageFile.name, kPageFileName);
  pageFile.name[0] = char('a' + pageFile.drive);
  const uint64_t space = dosFreeDiskSpace(uint8_t(pageFile.drive + 1));
  lastCriticalError();
  if (space < 2 * uint64_t(pageFile.size)) return PAGE_FILE_FAILED;
  const int handle = dosCreate(pageFile.name);
  if (failed(handle)) {
    if (handle >= 0) dosClose(handle);
    lastCriticalError();
    return PAGE_FILE_FAILED;
  }
  pageFile.handle = handle;
  picture.pageOnDisk = 1;

  const int filled = pageFileFill(picture.backgroundColour);
  if (filled != PAGE_FILE_OK) {
    pageFileDelete();
    return filled;
  }
  picture.pageWindow = Rect{0, 0, page.bounds.w, page.bounds.h};
  pageFileTransfer(picture.pageWindow, false);
  pageAliasRefresh();
  return PAGE_FILE_OK;
}

void pageFileTransfer(const Rect& rect, bool write) {
  Rect r;
  if (pageFile.handle < 0 || !rectIntersect(&r, rect, &picture.pageWindow)) windowFailure();
  Raster& page = picture.page;
  FileCursor file;
  Gather gather;
  for (int row = r.y; row < r.y + r.h;) {
    const int pageRow = row - picture.pageWindow.y;
    const int local = mapRow(page, pageRow);
    const int n = std::min(r.y + r.h - row, rowsLeftInBlock(page, pageRow));
    transferPiece(file, gather, r, row, local, n, write);
    row += n;
  }
}

void pageFileDelete() {
  picture.pageOnDisk = 0;
  if (pageFile.handle < 0) return;
  dosClose(pageFile.handle);
  pageFile.handle = -1;
  dosDelete(pageFile.name);
  lastCriticalError();
}
