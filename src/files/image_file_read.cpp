/*
 * Loads a picture by collecting its chunks into one static reader and decoding the pixels last.
 * readImageFile resets that state and has iffReadFile call readForm, whose loop passes each chunk
 * to readChunk until a result is negative. At the BODY, atPicture checks the header, fills the
 * caller's descriptor and returns Done, which leaves that chunk current for readBody. Chunks after
 * the BODY are not read. Because the state is shared, one read must finish before the next begins.
 */
#include <algorithm>
#include <cstring>

#include "files/body_read.h"
#include "files/byte_order.h"
#include "files/file_channel.h"
#include "files/iff_chunks.h"
#include "files/iff_ids.h"
#include "files/iff_reader.h"
#include "files/image_file.h"
#include "raster/pixel_layout.h"
#include "raster/raster_address.h"

ImagePreviewHooks imagePreviewHooks;

namespace {
// The reader's state for the one file being read.
struct ImageReader {
  ImageFileInfo* info = nullptr;
  PaletteEntry* paletteOut = nullptr;
  ImageHeaderCheck headerCheck = nullptr;
  ThumbnailRect* thumbRect = nullptr;
  bool chunky = false;
  bool headerSeen = false;
  bool tinySeen = false;
  bool ham = false;  // a CAMG asked for hold-and-modify
  BitmapHeader header;
  int cmapCount = 0;
  int rangesRead = 0;
  PaletteEntry palette[PALETTE_SIZE] = {};
  IffResult lastResult = iff::Ok;
};
ImageReader reader;

// The width is passed in because a TINY has its own, while planes, masking and compression come
// from the BMHD.
BodyFormat bodyFormat(int width) {
  return BodyFormat{width, reader.header.nPlanes, reader.header.masking,
                    reader.header.compression};
}

IffResult decode(IffGroup& group, const BodyFormat& format, const BodyTarget& target) {
  return reader.chunky ? readPbmBody(group, format, target)
                       : readIlbmBody(group, format, target);
}

IffResult readBmhd(IffGroup& group) {
  uint8_t bytes[BMHD_BYTES];
  const IffResult r = iffReadBytes(group, bytes, BMHD_BYTES);
  if (r != iff::Ok) return r;
  bitmapHeaderFromFile(bytes, reader.header);
  reader.headerSeen = true;
  return iff::Ok;
}

IffResult readCmap(IffGroup& group) {
  // Colours past the layout's colourCount are left unread: a 768-byte chunk holds 256 colours, of
  // which a 16-colour layout takes 16. PALETTE_SIZE must be at least colourCount.
  const int count = std::min<int32_t>(group.chunkSize / 3, pixelLayout.colourCount);
  for (int i = 0; i < count; ++i) {
    uint8_t rgb[3];
    const IffResult r = iffReadBytes(group, rgb, 3);
    if (r != iff::Ok) return r;
    reader.palette[i] = colourFromFile(rgb[0], rgb[1], rgb[2], i);
  }
  reader.cmapCount = count;
  reader.info->flags |= IMF_CMAP_READ;
  return iff::Ok;
}

IffResult readGrab(IffGroup& group) {
  uint8_t bytes[GRAB_BYTES];
  const IffResult r = iffReadBytes(group, bytes, GRAB_BYTES);
  if (r != iff::Ok) return r;
  grabFromFile(bytes, reader.info->handleX, reader.info->handleY);
  reader.info->flags |= IMF_HANDLE;
  return iff::Ok;
}

IffResult readCrng(IffGroup& group) {
  ImageFileInfo& info = *reader.info;
  // Once the caller's table is full, or when there is none, further ranges are ignored without an
  // error.
  if (info.ranges == nullptr || reader.rangesRead >= info.rangeCount) return iff::Ok;
  uint8_t bytes[CRNG_BYTES];
  const IffResult r = iffReadBytes(group, bytes, CRNG_BYTES);
  if (r != iff::Ok) return r;
  cycleRangeFromFile(bytes, info.ranges[reader.rangesRead++]);
  return iff::Ok;
}

// Only the hold-and-modify bit of the display mode matters: such pixels are not colours.
IffResult readCamg(IffGroup& group) {
  constexpr uint32_t kHoldAndModify = 0x800;
  uint8_t bytes[4];
  // A CAMG too short to hold the mode is ignored instead of failing the load.
  if (group.chunkSize < 4) return iff::Ok;
  const IffResult r = iffReadBytes(group, bytes, 4);
  if (r != iff::Ok) return r;
  if (getBe32(bytes) & kHoldAndModify) reader.ham = true;
  return iff::Ok;
}

IffResult readMvps(IffGroup& group) {
  if (reader.info->perspective == nullptr) return iff::Ok;
  uint8_t bytes[MVPS_BYTES];
  const IffResult r = iffReadBytes(group, bytes, MVPS_BYTES);
  if (r != iff::Ok) return r;
  perspectiveFromFile(bytes, *reader.info->perspective);
  return iff::Ok;
}

// Runs at a TINY and again at the BODY, so a handle from a GRAB between them is clamped too.
void headerIntoInfo() {
  ImageFileInfo& info = *reader.info;
  const BitmapHeader& h = reader.header;
  info.x = h.x;
  info.y = h.y;
  info.xAspect = h.xAspect;
  info.yAspect = h.yAspect;
  info.pageWidth = h.pageWidth;
  info.pageHeight = h.pageHeight;
  info.masking = h.masking;
  // The descriptor holds 8 bits: colours past 255 are clamped like any past the last index.
  info.transparentColour = uint8_t(std::min<int>(h.transparentColour, 255));
  info.planes = h.nPlanes;
  info.width = int16_t(h.w);
  info.height = int16_t(h.h);
  // Compared as unsigned, a negative handle counts as huge and lands on the far edge: -1 is 65535,
  // so with w = 320 it becomes 320.
  if (uint16_t(info.handleX) > h.w) info.handleX = int16_t(h.w);
  if (uint16_t(info.handleY) > h.h) info.handleY = int16_t(h.h);
}

// The TINY rows straight onto the screen at the requested rectangle.
IffResult drawThumbnail(IffGroup& group) {
  uint8_t size[4];
  const IffResult r = iffReadBytes(group, size, 4);
  if (r != iff::Ok) return r;
  ThumbnailRect& rect = *reader.thumbRect;
  // The caller's rectangle is cut down to the stored size and keeps it on return: 80 wide with a
  // 60-wide TINY becomes 60.
  rect.w = int16_t(std::min<int>(rect.w, getBe16(size)));
  rect.h = int16_t(std::min<int>(rect.h, getBe16(size + 2)));
  // The hook gets the reader's own entries, so a change it makes there can also reach paletteOut.
  if (imagePreviewHooks.showPalette) imagePreviewHooks.showPalette(reader.palette);
  Raster* screen = imagePreviewHooks.screen;
  if (screen == nullptr || rect.x < 0 || rect.y < 0) return iff::Ok;
  // Rounded down to a whole byte: with 8 pixels per byte, x = 13 becomes 8.
  const int x = rect.x / pixelLayout.pixelsPerByte * pixelLayout.pixelsPerByte;
  const int rows = std::min<int>(rect.h, screen->bounds.h - rect.y);
  const int width = std::min<int>(rect.w, screen->bounds.w - x);
  if (rows <= 0 || width <= 0) return iff::Ok;
  // The format keeps the stored width even when the target is clipped, since the rows in the file
  // have that length.
  BodyFormat format = bodyFormat(getBe16(size));
  // writeThumbnail stores no mask rows in a TINY, whatever the BMHD says of the BODY.
  format.masking = MASK_NONE;
  const BodyTarget target{screen, x, rect.y, rows, width, 0};
  const Rect area{rect.x, rect.y, rect.w, rect.h};
  if (rasterAdapterHooks.pointerHide) rasterAdapterHooks.pointerHide(area);
  decode(group, format, target);  // a damaged thumbnail only spoils the preview
  if (rasterAdapterHooks.pointerShow) rasterAdapterHooks.pointerShow();
  return iff::Ok;
}

// A header without pixels would load as an empty picture and HAM as wrong colours.
IffResult pictureRefusal() {
  const BitmapHeader& h = reader.header;
  // An ILBM with no colour planes still has content when it carries a mask plane.
  const bool maskOnly = !reader.chunky && h.masking == MASK_PLANE;
  if (h.w == 0 || h.h == 0 || (h.nPlanes == 0 && !maskOnly)) return iff::BadForm;
  return reader.ham ? iff::HamPicture : iff::Ok;
}

IffResult atPicture(IffGroup& group, IffResult id) {
  if (!reader.headerSeen) return iff::BadForm;
  const IffResult refusal = pictureRefusal();
  if (refusal != iff::Ok) return refusal;
  headerIntoInfo();
  if (id == ID_TINY) {
    reader.tinySeen = true;
    return reader.thumbRect ? drawThumbnail(group) : iff::Ok;
  }
  // No TINY came before this BODY, so no palette of this file was shown; the hook puts the
  // program's own back.
  if (!reader.tinySeen && imagePreviewHooks.restorePalette) imagePreviewHooks.restorePalette();
  // An abandoned load ends as BadIff, so the caller sees a failure and paletteOut stays untouched.
  if (reader.headerCheck && reader.headerCheck(*reader.info, reader.header)) return iff::BadIff;
  return iff::Done;
}

IffResult readChunk(IffGroup& group, IffResult id) {
  if (id == ID_BMHD) return readBmhd(group);
  if (id == ID_CMAP) return readCmap(group);
  if (id == ID_GRAB) return readGrab(group);
  if (id == ID_CRNG) return readCrng(group);
  if (id == ID_MVPS) return readMvps(group);
  if (id == ID_CAMG) return readCamg(group);
  if (id == ID_BODY || id == ID_TINY) return atPicture(group, id);
  return iff::Ok;
}

IffResult readBody(IffGroup& group) {
  Raster& raster = *reader.info->raster;
  const BitmapHeader& h = reader.header;
  const BodyTarget target{&raster, 0, 0, std::min<int>(h.h, raster.bounds.h), h.w,
                          reader.info->mask};
  return decode(group, bodyFormat(h.w), target);
}

IffResult readForm(IffGroup& file) {
  if (file.subtype != ID_PBM && file.subtype != ID_ILBM) return iff::BadForm;
  reader.chunky = file.subtype == ID_PBM;
  IffGroup form;
  IffResult r = iffOpenGroup(file, form);
  while (r >= 0) {
    r = iffNextFormChunk(form);
    if (r > 0) r = readChunk(form, r);
  }
  // The chunks ran out before a BODY, so there is no picture.
  if (r == iff::EndOfGroup) r = iff::BadForm;
  // Only cmapCount entries are copied; the rest of paletteOut keeps its old colours.
  if (r == iff::Done && reader.paletteOut)
    std::memcpy(reader.paletteOut, reader.palette, size_t(reader.cmapCount) * sizeof(PaletteEntry));
  if (r == iff::Done && reader.headerCheck && reader.info->raster) {
    const IffResult body = readBody(form);
    // After a good body r stays Done, the one result readImageFile counts as success.
    if (body != iff::Ok) r = body;
  }
  iffCloseGroup(form);
  return r;
}

// Fills the other two handler slots, so only a file that reaches readForm can load.
IffResult notAPicture(IffGroup&) { return iff::BadForm; }

const IffReadHandlers kPictureHandlers{readForm, notAPicture, notAPicture};
}  // namespace

bool readImageFile(int file, ImageFileInfo& info, PaletteEntry* paletteOut,
                   ImageHeaderCheck headerCheck, ThumbnailRect* thumbRect) {
  reader = ImageReader{};
  reader.info = &info;
  reader.paletteOut = paletteOut;
  reader.headerCheck = headerCheck;
  reader.thumbRect = thumbRect;
  // A file without a GRAB thus reports handle 0, 0. The flags are not reset here: bits set before
  // the call are still set after it.
  info.handleX = 0;
  info.handleY = 0;
  fbufBegin(FBUF_READ);
  reader.lastResult = iffReadFile(file, kPictureHandlers);
  fbufEnd(file);
  reader.chunky = false;
  return reader.lastResult != iff::Done;
}

IffResult takeReadResult() {
  const IffResult r = reader.lastResult;
  reader.lastResult = iff::Ok;
  return r;
}
