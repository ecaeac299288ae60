// The flat drawing calls: lines, outlined shapes and fills, all in logical units with GDI's pixel rules.
#pragma once

#include "platform/gdi/gdi_types.h"

// From the current position to (x, y), which becomes the current position; the end pixel is not drawn.
BOOL LineTo(HDC dc, int x, int y);
BOOL Polyline(HDC dc, const POINT* points, int count);
// Filled with the brush by the polygon fill mode, outlined with the pen.
BOOL Polygon(HDC dc, const POINT* points, int count);
// The shapes cover left <= x < right, top <= y < bottom: a one-pixel pen draws on the outermost pixels
// and the brush fills inside; with the null pen the brush alone covers one pixel less to the right and bottom.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
// The brush over left <= x < right, top <= y < bottom; no pen, current brush untouched.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// The region's rectangles are logical units here (as GDI has it for painting, unlike clipping).
BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush);
