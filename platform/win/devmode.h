// DEVMODEW: a printer's device mode, the printer settings a document keeps and the tiled preview adjusts.
#pragma once

#include <cstddef>

#include "platform/win/types.h"

inline constexpr int CCHDEVICENAME = 32;
inline constexpr int CCHFORMNAME = 32;

// 220 bytes, little-endian, no padding, in the member order of the Win32 structure (the display forms
// of its unions are not used here):
//    0 dmDeviceName (32 UTF-16 units, zero-terminated unless all 32 are used)
//   64 dmSpecVersion  66 dmDriverVersion  68 dmSize  70 dmDriverExtra (u16 each)   72 dmFields (u32)
//   76 dmOrientation  78 dmPaperSize  80 dmPaperLength  82 dmPaperWidth  84 dmScale  86 dmCopies
//   88 dmDefaultSource  90 dmPrintQuality  92 dmColor  94 dmDuplex  96 dmYResolution  98 dmTTOption
//  100 dmCollate (i16 each)
//  102 dmFormName (32 UTF-16 units, as the device name)
//  166 dmLogPixels (u16)  168 dmBitsPerPel  172 dmPelsWidth  176 dmPelsHeight  180 dmDisplayFlags
//  184 dmDisplayFrequency  188 dmICMMethod  192 dmICMIntent  196 dmMediaType  200 dmDitherType
//  204 dmReserved1  208 dmReserved2  212 dmPanningWidth  216 dmPanningHeight (u32 each)
// A driver's private bytes (dmDriverExtra of them) may follow the structure in the block that holds it.
struct DEVMODEW {
  char16_t dmDeviceName[CCHDEVICENAME];
  WORD dmSpecVersion;
  WORD dmDriverVersion;
  WORD dmSize;
  WORD dmDriverExtra;
  DWORD dmFields;
  SHORT dmOrientation;
  SHORT dmPaperSize;
  SHORT dmPaperLength;
  SHORT dmPaperWidth;
  SHORT dmScale;
  SHORT dmCopies;
  SHORT dmDefaultSource;
  SHORT dmPrintQuality;
  SHORT dmColor;
  SHORT dmDuplex;
  SHORT dmYResolution;
  SHORT dmTTOption;
  SHORT dmCollate;
  char16_t dmFormName[CCHFORMNAME];
  WORD dmLogPixels;
  DWORD dmBitsPerPel;
  DWORD dmPelsWidth;
  DWORD dmPelsHeight;
  DWORD dmDisplayFlags;
  DWORD dmDisplayFrequency;
  DWORD dmICMMethod;
  DWORD dmICMIntent;
  DWORD dmMediaType;
  DWORD dmDitherType;
  DWORD dmReserved1;
  DWORD dmReserved2;
  DWORD dmPanningWidth;
  DWORD dmPanningHeight;
};
static_assert(sizeof(DEVMODEW) == 220);
static_assert(offsetof(DEVMODEW, dmFields) == 72);
static_assert(offsetof(DEVMODEW, dmCollate) == 100);
static_assert(offsetof(DEVMODEW, dmFormName) == 102);
static_assert(offsetof(DEVMODEW, dmBitsPerPel) == 168);
static_assert(offsetof(DEVMODEW, dmPanningHeight) == 216);
