// The flat device-context calls: creation, SaveDC/RestoreDC, capabilities, mapping, attributes, selection.
#pragma once

#include <memory>

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/gdi_types.h"
#include "platform/gdi/target.h"

namespace gdi {
// A device context drawing on target (shared: the target lives while any context uses it).
HDC CreateDC(std::shared_ptr<Target> target);
// The target a context draws on; null for an invalid handle.
Target* TargetOf(HDC dc);
// What drawing through another interface needs of a context: its cairo context (device pixels) and
// the matrix from its logical units to device pixels. False for an invalid handle.
bool ViewOf(HDC dc, cairo_t** context, cairo_matrix_t* logicalToDevice);
}  // namespace gdi

// A memory context with the resolution of dc (the screen's 96 dpi for null), drawing on a 1 x 1 picture
// until a bitmap is selected into it.
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);

// Answers the new depth (1 for the first save), 0 on failure.
int SaveDC(HDC dc);
// saved > 0: back to the state that SaveDC answered with that number; saved < 0: that many states back.
BOOL RestoreDC(HDC dc, int saved);

int GetDeviceCaps(HDC dc, int index);

int SetMapMode(HDC dc, int mode);  // the previous mode, 0 on failure
int GetMapMode(HDC dc);
BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous);
BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous);
BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, LPPOINT previous);
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT previous);
BOOL SetWindowExtEx(HDC dc, int x, int y, LPSIZE previous);
BOOL SetViewportExtEx(HDC dc, int x, int y, LPSIZE previous);
BOOL GetWindowOrgEx(HDC dc, LPPOINT origin);
BOOL GetViewportOrgEx(HDC dc, LPPOINT origin);
BOOL GetWindowExtEx(HDC dc, LPSIZE extent);
BOOL GetViewportExtEx(HDC dc, LPSIZE extent);
BOOL LPtoDP(HDC dc, LPPOINT points, int count);
BOOL DPtoLP(HDC dc, LPPOINT points, int count);

// Colour and mode setters answer the previous value (CLR_INVALID or 0 on failure).
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
UINT SetTextAlign(HDC dc, UINT align);  // GDI_ERROR on failure
UINT GetTextAlign(HDC dc);
inline constexpr UINT GDI_ERROR = 0xFFFFFFFF;
int SetStretchBltMode(HDC dc, int mode);
int GetStretchBltMode(HDC dc);
int SetPolyFillMode(HDC dc, int mode);
int GetPolyFillMode(HDC dc);
// How pens and shape interiors combine with the pixels under them (R2_COPYPEN, R2_NOT, R2_XORPEN,
// R2_NOTXORPEN); text, fills of rectangles and regions, and block transfers are not affected.
int SetROP2(HDC dc, int rop);
int GetROP2(HDC dc);
BOOL SetBrushOrgEx(HDC dc, int x, int y, LPPOINT previous);  // device pixels
BOOL GetBrushOrgEx(HDC dc, LPPOINT origin);
BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous);
BOOL GetCurrentPositionEx(HDC dc, LPPOINT position);

// A pen, brush or font: answers the object it replaces. A region: becomes the clip region (a copy) and
// the region type is answered in place of a handle. Null on failure.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HGDIOBJ GetCurrentObject(HDC dc, UINT type);
