// Results of the IFF layer: negative codes, or a positive chunk id (iff_ids.h).
#pragma once

#include <cstdint>

using IffResult = int32_t;

namespace iff {
inline constexpr IffResult Ok = 0;
inline constexpr IffResult EndOfGroup = -1;   // no more chunks in this group
inline constexpr IffResult Done = -2;         // reading finished at the BODY
inline constexpr IffResult DosError = -3;     // a DOS read, write or seek failed
inline constexpr IffResult NotIff = -4;
inline constexpr IffResult NoFile = -5;       // no file handle
inline constexpr IffResult ClientError = -6;  // asked for something this layer cannot do
inline constexpr IffResult BadForm = -7;      // unknown FORM, no BMHD, undecodable BODY
inline constexpr IffResult ShortChunk = -8;   // chunk shorter than the bytes asked for
inline constexpr IffResult BadIff = -9;       // damaged structure
inline constexpr IffResult HamPicture = -10;  // hold-and-modify pixels, which we cannot show
}  // namespace iff

// Second line of the failure alert for a result ("" for Ok, EndOfGroup, Done and ids).
const char* iffResultMessage(IffResult result);
