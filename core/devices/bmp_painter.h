// BmpPainter: the operations on DIB sections that the picture device and the GDI+ helpers share.
#pragma once

#include "platform/win/types.h"

class CBitmap;

class BmpPainter {
 public:
  virtual ~BmpPainter() = default;

  // Moves each target pixel toward the source pixel over it (the source placed at x, y of the target)
  // by intensity / 256: 0 changes nothing, 256 copies. Source pixels of the key colour (0xRRGGBB) are
  // left out. Both must be DIB sections of 16 (5-5-5, or the masks they were made with), 24 or 32 bits;
  // each channel blends in the target's own depth, and a 32-bit pixel's fourth byte stays. Rows count
  // from the top of each picture, however it stores them. Answers the last target row blended, -1 when
  // none was or either picture is not a DIB section. Call GdiFlush first if either was drawn on.
  static int BlendIndirect(CBitmap* target, CBitmap* source, int x, int y, int intensity, COLORREF key);
  // Replace the bitmap's GDI object by a new bottom-up DIB section of that size: 32 bits, or 32 bits with
  // red, green, blue and alpha masks and every alpha byte 0. When the section cannot be made (a size of
  // 0 or less, or too large) the bitmap is left without a GDI object.
  static void Create32BitDIBSection(CBitmap& bitmap, int width, int height);
  static void CreateARGBDIBSection(CBitmap& bitmap, int width, int height);
};
