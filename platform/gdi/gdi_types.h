// The GDI handles and the value structures that describe pens, brushes, bitmaps and text metrics.
#pragma once

#include "platform/win/logfont.h"
#include "platform/win/types.h"

// Handles point at objects of this layer; a handle that names no live object is refused by every call.
struct gdi_object;
struct gdi_device;
using HGDIOBJ = gdi_object*;
using HPEN = gdi_object*;
using HBRUSH = gdi_object*;
using HFONT = gdi_object*;
using HRGN = gdi_object*;
using HBITMAP = gdi_object*;
using HPALETTE = gdi_object*;
using HDC = gdi_device*;

// In memory only: 16 bytes. lopnStyle (u32) 0, lopnWidth (POINT, x is the width) 4, lopnColor 12.
struct LOGPEN {
  UINT lopnStyle;
  POINT lopnWidth;
  COLORREF lopnColor;
};
static_assert(sizeof(LOGPEN) == 16);

// lbHatch is pointer-sized, as the interface defines it: 16 bytes here.
struct LOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  ULONG_PTR lbHatch;
};

// The picture description GetObject gives for a bitmap; bmBits points at the pixels of a DIB section.
struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
};

// 60 bytes with UTF-16 character fields, in logical units of the device context that measured them.
struct TEXTMETRICW {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  LONG tmOverhang;
  LONG tmDigitizedAspectX;
  LONG tmDigitizedAspectY;
  char16_t tmFirstChar;
  char16_t tmLastChar;
  char16_t tmDefaultChar;
  char16_t tmBreakChar;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
};
static_assert(sizeof(TEXTMETRICW) == 60);

using LPRECT = RECT*;
using LPCRECT = const RECT*;
using LPPOINT = POINT*;
using LPSIZE = SIZE*;
