// The 60-byte narrow font record that text and axis appearance records store a pooled font in.
#pragma once

#include <cstdint>

#include "core/foundations/attribute_pool.h"
#include "platform/win/logfont.h"

class Stream;

// Stored as 60 bytes, little-endian (heights and widths in points, as pooled fonts keep them):
//   0 height (i32)  4 width (i32)  8 escapement (i32)  12 orientation (i32)  16 weight (i32)
//  20 italic  21 underline  22 strike-out  23 charset  24 out precision  25 clip precision  26 quality
//  27 pitch and family (one byte each)
//  28 face name (32 bytes, Windows-1252, cut to 31 bytes and zero-terminated on writing; on reading it
//     ends at its first zero or after 32 bytes)
inline constexpr int kFontRecordBytes = 60;

// Byte counts; a short transfer throws CReadWriteException with font unchanged.
uint64_t ReadFontRecord(LOGFONTW& font, Stream* stream);
uint64_t WriteFontRecord(const LOGFONTW& font, Stream* stream);

// A presence byte (any non-zero value counts on reading) and, when present, the font record; a font
// read goes into the pool under id, an absent one leaves id as it is.
uint64_t ReadPresentFont(CAttributePool<LOGFONTW>& pool, CAttributePool<LOGFONTW>::CAttributeID& id, Stream* stream);
uint64_t WritePresentFont(const LOGFONTW* font, Stream* stream);
