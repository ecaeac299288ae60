// The flat GDI object calls: creating pens, brushes and fonts, stock objects, GetObject and DeleteObject.
#pragma once

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/gdi_types.h"

// Pen widths are in logical units; 0 (and 1 at 1:1) is one device pixel whatever the mapping.
HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
// lfHeight is in logical units of the device context the font is selected into.
HFONT CreateFontIndirectW(const LOGFONTW* font);
HGDIOBJ GetStockObject(int index);
// FALSE for a handle that names no live object; stock objects are never deleted. An object still
// selected into a device context lives on until it is deselected.
BOOL DeleteObject(HGDIOBJ object);
// Copies the object's description (LOGPEN, LOGBRUSH, LOGFONTW, BITMAP) into buffer; with a null buffer
// answers the size needed; 0 on failure or a too small buffer.
int GetObjectW(HGDIOBJ object, int size, LPVOID buffer);
// OBJ_PEN, OBJ_BRUSH, ... or 0.
DWORD GetObjectType(HGDIOBJ object);
