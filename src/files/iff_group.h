// One open IFF group (the whole file, or a FORM, LIST, CAT or PROP inside it). Reader and
// writer share the record.
#pragma once

#include <cstdint>

#include "files/iff_result.h"

struct IffGroup;

// Called with the group whose current chunk is a group header.
using IffGroupHandler = IffResult (*)(IffGroup& group);

struct IffReadHandlers {
  IffGroupHandler form = nullptr;
  IffGroupHandler list = nullptr;
  IffGroupHandler cat = nullptr;
};

// A chunk or bound size not known yet; patched when the chunk is finished.
inline constexpr int32_t SIZE_UNKNOWN = int32_t(0x80000001u);

struct IffGroup {
  IffGroup* parent = nullptr;
  const IffReadHandlers* handlers = nullptr;  // reader only
  int file = 0;
  int32_t position = 0;  // file offset of the next byte
  int32_t bound = 0;     // where the group ends
  IffResult chunkId = 0;  // 0: no chunk open
  int32_t chunkSize = 0;
  int32_t bytesSoFar = 0;
  IffResult subtype = 0;  // type after a FORM, LIST, CAT or PROP header (reader)
};
