// Logical palettes: making them, reading their entries, selecting and realizing them on a context.
#pragma once

#include "platform/gdi/bitmap_types.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/gdi_types.h"

// A palette's description as its maker hands it over: version 0x300, then palNumEntries entries (the
// array runs on past its one declared element).
struct LOGPALETTE {
  WORD palVersion;
  WORD palNumEntries;
  PALETTEENTRY palPalEntry[1];
};

inline constexpr WORD kLogPaletteVersion = 0x300;

// Null for another version or no entries.
HPALETTE CreatePalette(const LOGPALETTE* palette);
// The 256 colours that stand for any picture: the 6 x 6 x 6 cube in steps of 51, then 40 greys from
// black to white. Null for an invalid context.
HPALETTE CreateHalftonePalette(HDC dc);
// Copies up to count entries from start; answers how many were copied. With entries null answers
// the palette's number of entries.
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);

// Every surface here is true colour: a palette selected into a context is kept there (GetCurrentObject
// with OBJ_PAL answers it) and changes no colour drawn. Answers the palette replaced; null on failure.
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
// Maps no entry into a system palette, there being none: answers 0, or GDI_ERROR for an invalid
// context.
UINT RealizePalette(HDC dc);

class CPalette : public CGdiObject {
 public:
  BOOL CreatePalette(const LOGPALETTE* palette) { return Attach(::CreatePalette(palette)); }
  BOOL CreateHalftonePalette(CDC* dc);
  int GetEntryCount() const;
  UINT GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const {
    return ::GetPaletteEntries(m_hObject, start, count, entries);
  }
  operator HPALETTE() const { return m_hObject; }
  static CPalette* FromHandle(HPALETTE palette);
};
