// CDC: the two-handle device context over the flat calls.
#include "platform/gdi/dc.h"

#include <cmath>

#include "platform/gdi/printer_dc.h"

namespace {

// Applies a state change to the output handle (when it is a different one) and the attribute handle;
// the attribute handle's answer counts, as in MFC.
template <class F>
auto Both(const CDC& dc, F f) {
  // Two calls are made only when the handles differ, so a shared context never gets a relative
  // change such as an offset twice. The attribute handle comes last: a lambda that writes the old
  // value into a captured variable runs for both handles, and the attribute context's value is the
  // one that stays.
  if (dc.m_hDC && dc.m_hDC != dc.m_hAttribDC) {
    auto out = f(dc.m_hDC);
    // With no attribute handle the output's answer is the only one there is. With both handles
    // null, f still runs once, on a null handle.
    if (!dc.m_hAttribDC) return out;
  }
  return f(dc.m_hAttribDC);
}

}  // namespace

CDC::~CDC() {
  // Handles put in with SetOutputDC or SetAttribDC do not set owned_, so they outlive this object;
  // whoever set them must delete them.
  if (owned_) DeleteDC();
}

BOOL CDC::CreateOnTarget(std::shared_ptr<gdi::Target> target) {
  return Attach(gdi::CreateDC(std::move(target)));
}

BOOL CDC::CreateDC(const wchar_t* driver, const wchar_t* device, const wchar_t* port, const void* dm) {
  return Attach(::CreateDCW(driver, device, port, static_cast<const DEVMODEW*>(dm)));
}

int CDC::Escape(int escape, int inputBytes, LPCSTR input, LPVOID out) const {
  return ::Escape(m_hAttribDC, escape, inputBytes, input, out);
}

BOOL CDC::CreateCompatibleDC(CDC* dc) { return Attach(::CreateCompatibleDC(dc ? dc->m_hDC : nullptr)); }

BOOL CDC::Attach(HDC dc) {
  // A null dc, as from a failed creation, turns into FALSE here for the Create calls. An object
  // that already has an output handle refuses a second one until Detach or DeleteDC has cleared
  // it.
  if (!dc || m_hDC) return FALSE;
  m_hDC = m_hAttribDC = dc;
  owned_ = true;
  return TRUE;
}

// The caller takes over the output handle and must delete it. An attribute handle set separately
// is dropped without being returned, so its holder needs its own copy.
HDC CDC::Detach() {
  HDC dc = m_hDC;
  m_hDC = m_hAttribDC = nullptr;
  owned_ = false;
  return dc;
}

BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  // Detach clears the members and owned_ before the handle is deleted, so the destructor finds
  // nothing left to delete a second time.
  return ::DeleteDC(Detach());
}

int CDC::SaveDC() {
  // Both contexts push their state, but only the attribute context's level is answered. Passing
  // that level to RestoreDC suits the output context too as long as both have been saved equally
  // often.
  return Both(*this, [](HDC h) { return ::SaveDC(h); });
}

BOOL CDC::RestoreDC(int saved) {
  BOOL ok = TRUE;
  if (m_hDC && m_hDC != m_hAttribDC) ok = ::RestoreDC(m_hDC, saved);
  // The call stands to the left of && so that the attribute context is restored even when the
  // output's restore failed. Unlike the setters, the result is a success only if each restore that
  // ran succeeded.
  if (m_hAttribDC) ok = ::RestoreDC(m_hAttribDC, saved) && ok;
  return ok;
}

int CDC::SetMapMode(int mode) {
  return Both(*this, [&](HDC h) { return ::SetMapMode(h, mode); });
}

CPoint CDC::SetWindowOrg(int x, int y) {
  CPoint previous;
  // Each context fills previous in turn, so the attribute context's old origin is returned. The
  // other mapping setters and MoveTo rely on the same order.
  Both(*this, [&](HDC h) { return ::SetWindowOrgEx(h, x, y, &previous); });
  return previous;
}

CPoint CDC::OffsetWindowOrg(int dx, int dy) {
  CPoint previous;
  Both(*this, [&](HDC h) { return ::OffsetWindowOrgEx(h, dx, dy, &previous); });
  return previous;
}

CPoint CDC::SetViewportOrg(int x, int y) {
  CPoint previous;
  Both(*this, [&](HDC h) { return ::SetViewportOrgEx(h, x, y, &previous); });
  return previous;
}

CPoint CDC::OffsetViewportOrg(int dx, int dy) {
  CPoint previous;
  Both(*this, [&](HDC h) { return ::OffsetViewportOrgEx(h, dx, dy, &previous); });
  return previous;
}

CSize CDC::SetWindowExt(int x, int y) {
  CSize previous;
  Both(*this, [&](HDC h) { return ::SetWindowExtEx(h, x, y, &previous); });
  return previous;
}

CSize CDC::SetViewportExt(int x, int y) {
  CSize previous;
  Both(*this, [&](HDC h) { return ::SetViewportExtEx(h, x, y, &previous); });
  return previous;
}

// The mapping getters ask the attribute context, the same one whose old values the setters return,
// so a value read here can be handed back to a setter to restore it.
CPoint CDC::GetWindowOrg() const { CPoint p; ::GetWindowOrgEx(m_hAttribDC, &p); return p; }
CPoint CDC::GetViewportOrg() const { CPoint p; ::GetViewportOrgEx(m_hAttribDC, &p); return p; }
CSize CDC::GetWindowExt() const { CSize s; ::GetWindowExtEx(m_hAttribDC, &s); return s; }
CSize CDC::GetViewportExt() const { CSize s; ::GetViewportExtEx(m_hAttribDC, &s); return s; }

// Sizes scale without the origins.
void CDC::LPtoDP(LPSIZE size) const {
  const CSize w = GetWindowExt(), v = GetViewportExt();
  // The product is taken in double, so large sizes do not overflow a LONG, and lround rounds
  // halves away from zero. With a window extent of 1440 and a viewport extent of 96, 720 becomes
  // 720 * 96 / 1440 = 48. Extents of opposite sign give a negative result.
  size->cx = static_cast<LONG>(std::lround(double(size->cx) * v.cx / w.cx));
  size->cy = static_cast<LONG>(std::lround(double(size->cy) * v.cy / w.cy));
}

void CDC::DPtoLP(LPSIZE size) const {
  const CSize w = GetWindowExt(), v = GetViewportExt();
  // The inverse ratio: with the same extents, 48 becomes 48 * 1440 / 96 = 720. Rounding in LPtoDP
  // can make a round trip inexact, since 7 logical units give 0 pixels and come back as 0.
  size->cx = static_cast<LONG>(std::lround(double(size->cx) * w.cx / v.cx));
  size->cy = static_cast<LONG>(std::lround(double(size->cy) * w.cy / v.cy));
}

namespace {
// Shared by pens, brushes and fonts. The cast to T holds because selecting an object answers the
// previous one of the same kind. A null object changes nothing and answers null, so restoring with
// a null pointer leaves the current selection in place.
template <class T>
T* SelectInto(const CDC& dc, CGdiObject* object) {
  if (!object) return nullptr;
  HGDIOBJ previous = Both(dc, [&](HDC h) { return ::SelectObject(h, object->m_hObject); });
  return previous ? static_cast<T*>(CGdiObject::FromHandle(previous)) : nullptr;
}
}  // namespace

CPen* CDC::SelectObject(CPen* pen) { return SelectInto<CPen>(*this, pen); }
CBrush* CDC::SelectObject(CBrush* brush) { return SelectInto<CBrush>(*this, brush); }
CFont* CDC::SelectObject(CFont* font) { return SelectInto<CFont>(*this, font); }

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  if (!bitmap) return nullptr;
  // Both is not used here, so the previous bitmap comes from the output context and must be
  // selected back through the same handle.
  HGDIOBJ previous = ::SelectObject(m_hDC, bitmap->m_hObject);
  return previous ? CBitmap::FromHandle(previous) : nullptr;
}

CPalette* CDC::SelectPalette(CPalette* palette, BOOL forceBackground) {
  if (!palette) return nullptr;
  HPALETTE previous = ::SelectPalette(m_hDC, palette->m_hObject, forceBackground);
  return previous ? CPalette::FromHandle(previous) : nullptr;
}

// One index range covers pens, brushes and fonts, so the replaced object comes back as the base
// type and the caller casts it to the kind it selected.
CGdiObject* CDC::SelectStockObject(int index) {
  HGDIOBJ stock = ::GetStockObject(index);
  if (!stock) return nullptr;
  HGDIOBJ previous = Both(*this, [&](HDC h) { return ::SelectObject(h, stock); });
  return previous ? CGdiObject::FromHandle(previous) : nullptr;
}

COLORREF CDC::SetTextColor(COLORREF c) { return Both(*this, [&](HDC h) { return ::SetTextColor(h, c); }); }
COLORREF CDC::SetBkColor(COLORREF c) { return Both(*this, [&](HDC h) { return ::SetBkColor(h, c); }); }
int CDC::SetBkMode(int mode) { return Both(*this, [&](HDC h) { return ::SetBkMode(h, mode); }); }
UINT CDC::SetTextAlign(UINT align) { return Both(*this, [&](HDC h) { return ::SetTextAlign(h, align); }); }
int CDC::SetStretchBltMode(int mode) { return Both(*this, [&](HDC h) { return ::SetStretchBltMode(h, mode); }); }
int CDC::SetPolyFillMode(int mode) { return Both(*this, [&](HDC h) { return ::SetPolyFillMode(h, mode); }); }
int CDC::SetROP2(int mode) { return Both(*this, [&](HDC h) { return ::SetROP2(h, mode); }); }

// The brush origin is kept on the output context alone, where brushes paint, and GetBrushOrg reads
// it from there rather than from the attribute context.
CPoint CDC::SetBrushOrg(int x, int y) {
  CPoint previous;
  ::SetBrushOrgEx(m_hDC, x, y, &previous);
  return previous;
}

CPoint CDC::GetBrushOrg() const { CPoint p; ::GetBrushOrgEx(m_hDC, &p); return p; }

CPoint CDC::MoveTo(int x, int y) {
  CPoint previous;
  Both(*this, [&](HDC h) { return ::MoveToEx(h, x, y, &previous); });
  return previous;
}

CPoint CDC::GetCurrentPosition() const { CPoint p; ::GetCurrentPositionEx(m_hAttribDC, &p); return p; }

BOOL CDC::LineTo(int x, int y) {
  // GetCurrentPosition asks the attribute context, so its position is moved to the end of the line
  // by hand. The output context moves its own position in the flat LineTo, and nothing is drawn on
  // the attribute context.
  if (m_hAttribDC && m_hAttribDC != m_hDC) ::MoveToEx(m_hAttribDC, x, y, nullptr);
  return ::LineTo(m_hDC, x, y);
}

// An opaque text call with no characters paints just the rectangle in the background colour, so
// neither the selected brush nor the pen is used or changed.
void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
  ::SetBkColor(m_hDC, color);
  ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  const RECT r{x, y, x + cx, y + cy};
  FillSolidRect(&r, color);
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
  const RECT r{x, y, x + width, y + height};
  // Any other rop leaves brush null, and the call answers FALSE without painting. The brush is
  // passed straight to FillRect, so the selection stays as it was.
  HGDIOBJ brush = nullptr;
  if (rop == PATCOPY) brush = ::GetCurrentObject(m_hDC, OBJ_BRUSH);
  else if (rop == WHITENESS) brush = ::GetStockObject(WHITE_BRUSH);
  else if (rop == BLACKNESS) brush = ::GetStockObject(BLACK_BRUSH);
  return brush && ::FillRect(m_hDC, &r, static_cast<HBRUSH>(brush));
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight) {
  const int x = rect->left, y = rect->top, cx = rect->right - rect->left, cy = rect->bottom - rect->top;
  // The top and left strips stop one pixel short, leaving the shared corners to the other colour.
  // For a box of 10 by 10 at 0,0 the top strip covers x 0 to 8, and the right strip then takes x 9
  // over its full height.
  FillSolidRect(x, y, cx - 1, 1, topLeft);
  FillSolidRect(x, y, 1, cy - 1, topLeft);
  FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);
  FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);
}

BOOL CDC::FillRgn(CRgn* region, CBrush* brush) {
  return region && brush && ::FillRgn(m_hDC, region->m_hObject, brush->m_hObject);
}

// Measured on the attribute context, so layout follows the device being imitated.
// GetOutputTextExtent measures on the output context instead, and the two can differ when the
// handles do.
CSize CDC::GetTextExtent(const wchar_t* text, int count) const {
  CSize size;
  ::GetTextExtentPoint32W(m_hAttribDC, text, count, &size);
  return size;
}

CSize CDC::GetOutputTextExtent(const CString& text) const {
  CSize size;
  ::GetTextExtentPoint32W(m_hDC, text.GetString(), text.GetLength(), &size);
  return size;
}

int CDC::SelectClipRgn(CRgn* region) {
  // A null region becomes a null handle, which removes the clip region. In the overload with a
  // mode it does so for RGN_COPY only and is an error for the other modes.
  HRGN h = region ? region->m_hObject : nullptr;
  return Both(*this, [&](HDC dc) { return ::SelectClipRgn(dc, h); });
}

int CDC::SelectClipRgn(CRgn* region, int mode) {
  HRGN h = region ? region->m_hObject : nullptr;
  return Both(*this, [&](HDC dc) { return ::ExtSelectClipRgn(dc, h, mode); });
}

int CDC::IntersectClipRect(int l, int t, int r, int b) {
  // The rectangle is logical, so each context converts it with its own mapping, and the pixels
  // clipped can differ between the two. A region given to SelectClipRgn is in device pixels and is
  // not converted.
  return Both(*this, [&](HDC dc) { return ::IntersectClipRect(dc, l, t, r, b); });
}

int CDC::ExcludeClipRect(int l, int t, int r, int b) {
  return Both(*this, [&](HDC dc) { return ::ExcludeClipRect(dc, l, t, r, b); });
}
