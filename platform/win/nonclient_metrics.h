// SystemParametersInfoW for the non-client metrics: the sizes and fonts of captions, menus, status bars
// and message boxes, with the values of the standard Windows scheme.
#pragma once

#include <cstddef>

#include "platform/win/logfont.h"
#include "platform/win/types.h"

inline constexpr UINT SPI_GETNONCLIENTMETRICS = 0x0029;

// Stored as 500 bytes, little-endian (the layout without the padded border width):
//    0 cbSize (u32, 500)   4 iBorderWidth   8 iScrollWidth  12 iScrollHeight  16 iCaptionWidth
//   20 iCaptionHeight (i32 each, pixels)   24 lfCaptionFont (LOGFONTW, 92 bytes)
//  116 iSmCaptionWidth  120 iSmCaptionHeight  124 lfSmCaptionFont
//  216 iMenuWidth  220 iMenuHeight  224 lfMenuFont  316 lfStatusFont  408 lfMessageFont
struct NONCLIENTMETRICSW {
  UINT cbSize;
  INT iBorderWidth;
  INT iScrollWidth;
  INT iScrollHeight;
  INT iCaptionWidth;
  INT iCaptionHeight;
  LOGFONTW lfCaptionFont;
  INT iSmCaptionWidth;
  INT iSmCaptionHeight;
  LOGFONTW lfSmCaptionFont;
  INT iMenuWidth;
  INT iMenuHeight;
  LOGFONTW lfMenuFont;
  LOGFONTW lfStatusFont;
  LOGFONTW lfMessageFont;
};
static_assert(sizeof(NONCLIENTMETRICSW) == 500);
static_assert(offsetof(NONCLIENTMETRICSW, lfMenuFont) == 224);

// Only SPI_GETNONCLIENTMETRICS is answered: it fills the structure at pvParam when both uiParam and its
// cbSize are 500, and answers FALSE (the structure untouched) otherwise. The values never depend on the
// desktop, so what is laid out from them is the same everywhere.
BOOL SystemParametersInfoW(UINT uiAction, UINT uiParam, void* pvParam, UINT fWinIni);
