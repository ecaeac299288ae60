// CDC: a device context with an output handle (where drawing goes) and an attribute handle (what
// measuring and mapping queries ask), as MFC has it; state setters go to both.
#pragma once

#include <memory>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc_clip.h"
#include "platform/gdi/dc_draw.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/dc_text.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/pixels.h"
#include "platform/gdi/region_calls.h"
#include "platform/win/cstring.h"
#include "platform/win/rect.h"

class CDC {
 public:
  CDC() = default;
  virtual ~CDC();  // deletes a context this CDC created or attached
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC m_hDC = nullptr;
  HDC m_hAttribDC = nullptr;
  BOOL m_bPrinting = FALSE;  // set by the print loop

  // Makes both handles a new context on target: a window, a picture in memory, a PDF, a printer page.
  BOOL CreateOnTarget(std::shared_ptr<gdi::Target> target);
  BOOL CreateCompatibleDC(CDC* dc);
  // A printer context of the device with dm's settings (platform/gdi/printer_dc.h).
  BOOL CreateDC(const wchar_t* driver, const wchar_t* device, const wchar_t* port, const void* dm);
  BOOL DeleteDC();
  BOOL Attach(HDC dc);
  HDC Detach();
  void SetAttribDC(HDC dc) { m_hAttribDC = dc; }
  void SetOutputDC(HDC dc) { m_hDC = dc; }
  void ReleaseAttribDC() { m_hAttribDC = nullptr; }
  void ReleaseOutputDC() { m_hDC = nullptr; }
  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }
  BOOL IsPrinting() const { return m_bPrinting; }

  int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hAttribDC, index); }
  // Escapes ask the device, so they go to the attribute context (the printer, in a preview).
  int Escape(int escape, int inputBytes, LPCSTR input, LPVOID out) const;
  virtual int SaveDC();
  virtual BOOL RestoreDC(int saved);

  // Mapping. The setters are virtual so that a DC whose output stands for another device (a print
  // preview's) can keep its output's mapping in step with its attribute context's.
  virtual int SetMapMode(int mode);
  int GetMapMode() const { return ::GetMapMode(m_hAttribDC); }
  virtual CPoint SetWindowOrg(int x, int y);
  CPoint SetWindowOrg(POINT p) { return SetWindowOrg(p.x, p.y); }
  virtual CPoint OffsetWindowOrg(int dx, int dy);
  virtual CPoint SetViewportOrg(int x, int y);
  CPoint SetViewportOrg(POINT p) { return SetViewportOrg(p.x, p.y); }
  virtual CPoint OffsetViewportOrg(int dx, int dy);
  virtual CSize SetWindowExt(int x, int y);
  CSize SetWindowExt(SIZE s) { return SetWindowExt(s.cx, s.cy); }
  virtual CSize SetViewportExt(int x, int y);
  CSize SetViewportExt(SIZE s) { return SetViewportExt(s.cx, s.cy); }
  CPoint GetWindowOrg() const;
  CPoint GetViewportOrg() const;
  CSize GetWindowExt() const;
  CSize GetViewportExt() const;
  void LPtoDP(LPPOINT points, int count = 1) const { ::LPtoDP(m_hAttribDC, points, count); }
  void LPtoDP(LPRECT rect) const { ::LPtoDP(m_hAttribDC, reinterpret_cast<LPPOINT>(rect), 2); }
  void LPtoDP(LPSIZE size) const;
  void DPtoLP(LPPOINT points, int count = 1) const { ::DPtoLP(m_hAttribDC, points, count); }
  void DPtoLP(LPRECT rect) const { ::DPtoLP(m_hAttribDC, reinterpret_cast<LPPOINT>(rect), 2); }
  void DPtoLP(LPSIZE size) const;

  // Objects. The answers are the objects replaced (FromHandle wrappers unless owned elsewhere).
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  int SelectObject(CRgn* region) { return SelectClipRgn(region); }
  // Into the output context only: a memory context's picture.
  CBitmap* SelectObject(CBitmap* bitmap);
  CGdiObject* SelectStockObject(int index);
  // Into the output context, as a record that changes no colour (platform/gdi/palette.h).
  CPalette* SelectPalette(CPalette* palette, BOOL forceBackground);
  UINT RealizePalette() { return ::RealizePalette(m_hDC); }
  CPen* GetCurrentPen() const { return CPen::FromHandle(::GetCurrentObject(m_hAttribDC, OBJ_PEN)); }
  CBrush* GetCurrentBrush() const { return CBrush::FromHandle(::GetCurrentObject(m_hAttribDC, OBJ_BRUSH)); }
  CFont* GetCurrentFont() const { return CFont::FromHandle(::GetCurrentObject(m_hAttribDC, OBJ_FONT)); }

  // Attributes.
  COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const { return ::GetTextColor(m_hAttribDC); }
  COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
  int SetBkMode(int mode);
  int GetBkMode() const { return ::GetBkMode(m_hAttribDC); }
  UINT SetTextAlign(UINT align);
  UINT GetTextAlign() const { return ::GetTextAlign(m_hAttribDC); }
  int SetStretchBltMode(int mode);
  int GetStretchBltMode() const { return ::GetStretchBltMode(m_hAttribDC); }
  int SetPolyFillMode(int mode);
  int SetROP2(int mode);
  int GetROP2() const { return ::GetROP2(m_hAttribDC); }
  CPoint SetBrushOrg(int x, int y);
  CPoint SetBrushOrg(POINT p) { return SetBrushOrg(p.x, p.y); }
  CPoint GetBrushOrg() const;

  // Output.
  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
  CPoint GetCurrentPosition() const;
  BOOL LineTo(int x, int y);
  BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
  BOOL Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
  BOOL Rectangle(LPCRECT r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
  BOOL RoundRect(int l, int t, int r, int b, int w, int h) { return ::RoundRect(m_hDC, l, t, r, b, w, h); }
  BOOL RoundRect(LPCRECT r, POINT corner) { return RoundRect(r->left, r->top, r->right, r->bottom, corner.x, corner.y); }
  BOOL Ellipse(int l, int t, int r, int b) { return ::Ellipse(m_hDC, l, t, r, b); }
  BOOL Ellipse(LPCRECT r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
  BOOL Polygon(const POINT* points, int count) { return ::Polygon(m_hDC, points, count); }
  BOOL Polyline(const POINT* points, int count) { return ::Polyline(m_hDC, points, count); }
  void FillRect(LPCRECT rect, CBrush* brush) { ::FillRect(m_hDC, rect, brush ? brush->m_hObject : nullptr); }
  // As in MFC, leaves the background colour set to color.
  void FillSolidRect(LPCRECT rect, COLORREF color);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
  // A one-pixel frame just inside the rectangle: topLeft on its top and left edges, bottomRight on its
  // right and bottom edges (which own the corners they share). Leaves the background colour changed.
  void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
  BOOL FillRgn(CRgn* region, CBrush* brush);
  // PATCOPY fills with the selected brush, WHITENESS and BLACKNESS with white and black (logical units).
  BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
  COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
  COLORREF SetPixel(int x, int y, COLORREF color) { return ::SetPixel(m_hDC, x, y, color); }

  // Block transfers from another context's pixels.
  BOOL BitBlt(int x, int y, int w, int h, CDC* source, int sx, int sy, DWORD rop) {
    return source && ::BitBlt(m_hDC, x, y, w, h, source->m_hDC, sx, sy, rop);
  }
  BOOL StretchBlt(int x, int y, int w, int h, CDC* source, int sx, int sy, int sw, int sh, DWORD rop) {
    return source && ::StretchBlt(m_hDC, x, y, w, h, source->m_hDC, sx, sy, sw, sh, rop);
  }
  BOOL AlphaBlend(int x, int y, int w, int h, CDC* source, int sx, int sy, int sw, int sh, BLENDFUNCTION blend) {
    return source && ::AlphaBlend(m_hDC, x, y, w, h, source->m_hDC, sx, sy, sw, sh, blend);
  }

  // Text.
  BOOL TextOut(int x, int y, const wchar_t* text, int count) { return ::TextOutW(m_hDC, x, y, text, count); }
  BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text.GetString(), text.GetLength()); }
  BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const wchar_t* text, UINT count, const INT* advances) {
    return ::ExtTextOutW(m_hDC, x, y, options, rect, text, count, advances);
  }
  BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, const INT* advances) {
    return ExtTextOut(x, y, options, rect, text.GetString(), static_cast<UINT>(text.GetLength()), advances);
  }
  int DrawText(const wchar_t* text, int count, LPRECT rect, UINT format) {
    return ::DrawTextW(m_hDC, text, count, rect, format);
  }
  int DrawText(const CString& text, LPRECT rect, UINT format) {
    return DrawText(text.GetString(), text.GetLength(), rect, format);
  }
  int DrawTextEx(const wchar_t* text, int count, LPRECT rect, UINT format, DRAWTEXTPARAMS* params) {
    return ::DrawTextExW(m_hDC, text, count, rect, format, params);
  }
  CSize GetTextExtent(const wchar_t* text, int count) const;
  CSize GetTextExtent(const CString& text) const { return GetTextExtent(text.GetString(), text.GetLength()); }
  CSize GetOutputTextExtent(const CString& text) const;
  BOOL GetTextMetrics(TEXTMETRICW* metrics) const { return ::GetTextMetricsW(m_hAttribDC, metrics); }
  BOOL GetCharWidth(UINT first, UINT last, INT* widths) const {
    return ::GetCharWidth32W(m_hAttribDC, first, last, widths);
  }

  // Clipping.
  int SelectClipRgn(CRgn* region);
  int SelectClipRgn(CRgn* region, int mode);
  int GetClipBox(LPRECT box) const { return ::GetClipBox(m_hDC, box); }
  int IntersectClipRect(int l, int t, int r, int b);
  int IntersectClipRect(LPCRECT r) { return IntersectClipRect(r->left, r->top, r->right, r->bottom); }
  int ExcludeClipRect(int l, int t, int r, int b);
  int ExcludeClipRect(LPCRECT r) { return ExcludeClipRect(r->left, r->top, r->right, r->bottom); }
  BOOL PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }
  BOOL RectVisible(LPCRECT r) const { return ::RectVisible(m_hDC, r); }

 private:
  bool owned_ = false;
};
