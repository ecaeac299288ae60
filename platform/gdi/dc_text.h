// The flat text calls: drawing and measuring text in the selected font, in logical units.
#pragma once

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/gdi_types.h"

// (x, y) is the reference point the text alignment names; with TA_UPDATECP the current position is used
// and moved past the text. In OPAQUE mode the text's cell is filled with the background colour first.
BOOL TextOutW(HDC dc, int x, int y, const wchar_t* text, int count);
// ETO_OPAQUE fills rect with the background colour, ETO_CLIPPED keeps the text inside rect. advances,
// when given, holds count widths: character i starts at the sum of the widths before it.
BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, const wchar_t* text, UINT count,
                 const INT* advances);

BOOL GetTextExtentPoint32W(HDC dc, const wchar_t* text, int count, LPSIZE size);
// extents[i] (when given) is the width of the first i + 1 characters; fit (when given) is how many of
// them lie within maxExtent.
BOOL GetTextExtentExPointW(HDC dc, const wchar_t* text, int count, int maxExtent, INT* fit, INT* extents,
                           LPSIZE size);
BOOL GetTextMetricsW(HDC dc, TEXTMETRICW* metrics);
// The advance of each character from first to last, measured alone.
BOOL GetCharWidth32W(HDC dc, UINT first, UINT last, INT* widths);

struct DRAWTEXTPARAMS {
  UINT cbSize;
  int iTabLength;
  int iLeftMargin;
  int iRightMargin;
  UINT uiLengthDrawn;
};

// Lays the text out in rect by the DT_ flags and draws it (DT_CALCRECT: only sizes rect). count -1 means
// up to the terminating zero. Answers the text's height (with DT_VCENTER or DT_BOTTOM: from rect's top
// to the bottom of the text), 0 on failure.
int DrawTextW(HDC dc, const wchar_t* text, int count, LPRECT rect, UINT format);
int DrawTextExW(HDC dc, const wchar_t* text, int count, LPRECT rect, UINT format, DRAWTEXTPARAMS* params);
