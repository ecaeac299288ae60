// The stored DIB headers, blend and raster-operation values of the bitmap calls.
#pragma once

#include "platform/win/types.h"

inline constexpr DWORD BI_RGB = 0;
inline constexpr DWORD BI_BITFIELDS = 3;
inline constexpr UINT DIB_RGB_COLORS = 0;
inline constexpr DWORD CBM_INIT = 4;

// Raster operations.
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr DWORD SRCPAINT = 0x00EE0086;
inline constexpr DWORD SRCAND = 0x008800C6;
inline constexpr DWORD SRCINVERT = 0x00660046;
inline constexpr DWORD PATCOPY = 0x00F00021;
inline constexpr DWORD WHITENESS = 0x00FF0062;
inline constexpr DWORD BLACKNESS = 0x00000042;

// Stored as 40 bytes, little-endian: biSize (u32) 0, biWidth (i32) 4, biHeight (i32, negative = rows
// top-down) 8, biPlanes (u16) 12, biBitCount (u16) 14, biCompression (u32) 16, biSizeImage (u32) 20,
// biXPelsPerMeter (i32) 24, biYPelsPerMeter (i32) 28, biClrUsed (u32) 32, biClrImportant (u32) 36.
struct BITMAPINFOHEADER {
  DWORD biSize;
  LONG biWidth;
  LONG biHeight;
  WORD biPlanes;
  WORD biBitCount;
  DWORD biCompression;
  DWORD biSizeImage;
  LONG biXPelsPerMeter;
  LONG biYPelsPerMeter;
  DWORD biClrUsed;
  DWORD biClrImportant;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

// Stored as 124 bytes: the 40 of BITMAPINFOHEADER, then red, green, blue and alpha masks (u32 each)
// 40..55, colour space type (u32) 56, end points (nine i32) 60..95, three gammas (u32) 96..107,
// intent 108, profile data 112, profile size 116, reserved 120 (u32 each).
struct BITMAPV5HEADER {
  DWORD bV5Size;
  LONG bV5Width;
  LONG bV5Height;
  WORD bV5Planes;
  WORD bV5BitCount;
  DWORD bV5Compression;
  DWORD bV5SizeImage;
  LONG bV5XPelsPerMeter;
  LONG bV5YPelsPerMeter;
  DWORD bV5ClrUsed;
  DWORD bV5ClrImportant;
  DWORD bV5RedMask;
  DWORD bV5GreenMask;
  DWORD bV5BlueMask;
  DWORD bV5AlphaMask;
  DWORD bV5CSType;
  LONG bV5Endpoints[9];
  DWORD bV5GammaRed;
  DWORD bV5GammaGreen;
  DWORD bV5GammaBlue;
  DWORD bV5Intent;
  DWORD bV5ProfileData;
  DWORD bV5ProfileSize;
  DWORD bV5Reserved;
};
static_assert(sizeof(BITMAPV5HEADER) == 124);

// Stored as 4 bytes: blue, green, red, reserved.
struct RGBQUAD {
  BYTE rgbBlue, rgbGreen, rgbRed, rgbReserved;
};
static_assert(sizeof(RGBQUAD) == 4);

// Stored as 4 bytes: red, green, blue, flags (the order of a logical palette's entries).
struct PALETTEENTRY {
  BYTE peRed, peGreen, peBlue, peFlags;
};
static_assert(sizeof(PALETTEENTRY) == 4);

// A header followed by its colour table or, with BI_BITFIELDS after a 40-byte header, three masks.
struct BITMAPINFO {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD bmiColors[1];
};

inline constexpr BYTE AC_SRC_OVER = 0;
inline constexpr BYTE AC_SRC_ALPHA = 1;
// Stored as 4 bytes: operation, flags, constant alpha (0..255), alpha format.
struct BLENDFUNCTION {
  BYTE BlendOp;
  BYTE BlendFlags;
  BYTE SourceConstantAlpha;
  BYTE AlphaFormat;
};
static_assert(sizeof(BLENDFUNCTION) == 4);
