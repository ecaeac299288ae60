// The flat bitmap calls: DIB sections, compatible bitmaps, reading DIB bits, and packed DIB blocks.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/bitmap_types.h"
#include "platform/gdi/gdi_types.h"

// What GetObject gives for a DIB section when the buffer holds this much: its BITMAP, its header (a
// negative biHeight for rows stored top-down, the image size in bytes), the three masks of a bit-field
// DIB, and the file-mapping handle and offset (always null and 0 here).
struct DIBSECTION {
  BITMAP dsBm;
  BITMAPINFOHEADER dsBmih;
  DWORD dsBitfields[3];
  void* dshSection;
  DWORD dsOffset;
};

// A bitmap whose pixels, in the layout info describes (1, 4 or 8 bits with the colour table that follows
// the header, 16, 24 or 32 bits, either row order, BI_RGB or BI_BITFIELDS, 40- or 124-byte header), are
// the caller's to read and write through *bits. Drawing on a colour-table section keeps the nearest
// colour of its table. Call GdiFlush after drawing on it before touching the bytes. Null (and *bits null)
// for a header this layer does not take.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, void* section, DWORD offset);
// A 32-bit bitmap of the device's kind, black.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// A one-bit bitmap (planes and bitsPerPixel both 1; null for any other form), from rows of bits padded
// to 16 bits when bits is given, else all 0 (black). Blocks copied between it and a colour context
// convert: see BitBlt.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
// A compatible bitmap of the header's size, filled from bits when init is CBM_INIT (info may describe
// any depth the packed form has, colour tables of 1, 4 and 8 bits among them).
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage);
// With bits null and info's biBitCount 0: fills the header with the bitmap's own format. Otherwise copies
// lines rows, from start (counted from the bottom), converted to info's format (24 or 32 bits, the row
// order of info's height sign) into bits; answers the rows copied, 0 on failure.
int GetDIBits(HDC dc, HBITMAP bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage);
// Copies up to count entries, from start, of the colour table of the section selected into the memory
// context; answers how many were copied (0 for a picture without a table).
UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colors);
// Writes GDI's drawing on selected bitmaps back to their bytes.
BOOL GdiFlush();

namespace bytes {
class ByteReader;
}

namespace gdi {
// The packed form clipboards and files carry: a 40-byte header (with three masks for BI_BITFIELDS, or
// the colour table of 1, 4 and 8 bits) and the rows, in the bitmap's own format and row order.
std::vector<uint8_t> PackDib(HBITMAP bitmap);
// A DIB section from a packed block; null when the block is malformed or shorter than its header says.
// Rows of 1, 4 or 8 bits become a 32-bit section of their colour table's colours.
HBITMAP UnpackDib(const void* block, size_t length);
// The same, but a section of the block's own depth: 1, 4 and 8 bits keep their colour table.
HBITMAP UnpackDibSection(const void* block, size_t length);
// A bitmap file ("BM", the file header's offset of the rows, then a packed DIB's header and colour table)
// read through the reader, which bounds it, as a section of the file's own depth.
// Null for anything malformed or shorter than its headers say; the reader is then left anywhere.
HBITMAP ReadBitmapFile(bytes::ByteReader& file);
}  // namespace gdi
