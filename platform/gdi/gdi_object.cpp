// The MFC-style owners of GDI handles and their FromHandle wrappers.
#include "platform/gdi/gdi_object.h"

#include <cmath>

#include "platform/gdi/bitmaps.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/objects_private.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/region_calls.h"

namespace gdi {

// Connects the owner classes to the global GDI calls: a Create method makes a handle through the
// global function and passes it to Attach, and the destructor gives it back through DeleteObject.
// FromHandle goes the other way, from a bare handle to a wrapper stored in the object's own
// temporary field, so repeated lookups give the same wrapper. Such a wrapper must be dropped here,
// with its handle cleared first, because its destructor would otherwise delete the handle like any
// owner's.
void DropTemporaryWrapper(CGdiObject* wrapper) {
  if (!wrapper) return;
  wrapper->m_hObject = nullptr;  // the handle is going; the wrapper must not delete it again
  delete wrapper;
}

}  // namespace gdi

// Does nothing for an owner that is empty or was detached, since DeleteObject returns early on a
// null handle.
CGdiObject::~CGdiObject() { DeleteObject(); }

// An owner holds one handle at a time, so Detach or DeleteObject must come before a second Attach
// or Create. A null handle is refused too, which is how a failed creation becomes FALSE in the
// Create methods.
BOOL CGdiObject::Attach(HGDIOBJ object) {
  if (!object || m_hObject) return FALSE;
  m_hObject = object;
  return TRUE;
}

// Ownership passes to the caller; the destructor then finds nothing to delete.
HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  m_hObject = nullptr;
  return h;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  // Detach clears the member before the global call runs, so the object no longer names the handle
  // whatever that call answers.
  return ::DeleteObject(Detach());
}

BOOL CGdiObject::CreateStockObject(int index) { return Attach(::GetStockObject(index)); }

int CGdiObject::GetObject(int size, LPVOID buffer) const { return ::GetObjectW(m_hObject, size, buffer); }

UINT CGdiObject::GetObjectType() const { return ::GetObjectType(m_hObject); }

// Makes the wrapper on first use and finds it again in the object afterwards. Liveness is checked
// first because the next step reads the object's memory.
template <class T>
T* CGdiObject::Wrap(HGDIOBJ object) {
  if (!gdi::IsLive(object)) return nullptr;
  if (!object->temporary) {
    T* wrapper = new T;
    wrapper->m_hObject = object;
    object->temporary = wrapper;
  }
  // The cast relies on T following from the object's type, as FromHandle's switch arranges; asking
  // with another T for the same handle would cast to the wrong class.
  return static_cast<T*>(object->temporary);
}

// A null or dead handle needs no case of its own: whichever branch it takes, Wrap answers null.
CGdiObject* CGdiObject::FromHandle(HGDIOBJ object) {
  switch (::GetObjectType(object)) {
    case OBJ_PEN: return Wrap<CPen>(object);
    case OBJ_BRUSH: return Wrap<CBrush>(object);
    case OBJ_FONT: return Wrap<CFont>(object);
    case OBJ_REGION: return Wrap<CRgn>(object);
    case OBJ_BITMAP: return Wrap<CBitmap>(object);
    case OBJ_PAL: return Wrap<CPalette>(object);
    default: return Wrap<CGdiObject>(object);
  }
}

namespace {
template <class T>
T* FromHandleOf(HGDIOBJ h, UINT type) {
  // The type is compared before the cast, so a brush handle given to CPen::FromHandle yields null
  // and not a brush seen as a pen.
  return ::GetObjectType(h) == type ? static_cast<T*>(CGdiObject::FromHandle(h)) : nullptr;
}
}  // namespace

BOOL CPen::CreatePen(int style, int width, COLORREF color) { return Attach(::CreatePen(style, width, color)); }
BOOL CPen::CreatePenIndirect(const LOGPEN* pen) { return Attach(::CreatePenIndirect(pen)); }
CPen* CPen::FromHandle(HPEN pen) { return FromHandleOf<CPen>(pen, OBJ_PEN); }

BOOL CBrush::CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
BOOL CBrush::CreateHatchBrush(int hatch, COLORREF color) { return Attach(::CreateHatchBrush(hatch, color)); }
BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* brush) { return Attach(::CreateBrushIndirect(brush)); }
CBrush* CBrush::FromHandle(HBRUSH brush) { return FromHandleOf<CBrush>(brush, OBJ_BRUSH); }

BOOL CFont::CreateFontIndirect(const LOGFONTW* font) { return Attach(::CreateFontIndirectW(font)); }

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, const wchar_t* face) {
  // Positional initialisation: the arguments must stay in the field order of LOGFONTW.
  LOGFONTW lf{height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
              outPrecision, clipPrecision, quality, pitchAndFamily, {}};
  SetFaceName(lf, face ? face : L"");
  return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int pointSize, const wchar_t* face, CDC* dc) {
  // A missing context, or one without a handle, counts as 96 dots per inch.
  const int dpi = dc && dc->GetSafeHdc() ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
  LOGFONTW lf{};
  // Tenths of a point to pixels at 72 points per inch: 120 at 96 dpi gives 12 * 96 / 72 = 16,
  // stored as -16. The minus sign asks for a character height, without internal leading, where a
  // positive value would mean the cell height.
  lf.lfHeight = -static_cast<LONG>(std::lround(pointSize / 10.0 * dpi / 72.0));
  lf.lfCharSet = DEFAULT_CHARSET;
  SetFaceName(lf, face ? face : L"");
  return CreateFontIndirect(&lf);
}

CFont* CFont::FromHandle(HFONT font) { return FromHandleOf<CFont>(font, OBJ_FONT); }

BOOL CRgn::CreateRectRgn(int l, int t, int r, int b) { return Attach(::CreateRectRgn(l, t, r, b)); }
BOOL CRgn::CreateRectRgnIndirect(const RECT* rect) { return Attach(::CreateRectRgnIndirect(rect)); }
BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode) {
  return Attach(::CreatePolygonRgn(points, count, fillMode));
}
void CRgn::SetRectRgn(int l, int t, int r, int b) { ::SetRectRgn(m_hObject, l, t, r, b); }
int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode) {
  // The result goes into the region this object already holds, and a null source is passed on as a
  // null handle.
  return ::CombineRgn(m_hObject, a ? a->m_hObject : nullptr, b ? b->m_hObject : nullptr, mode);
}
int CRgn::OffsetRgn(int dx, int dy) { return ::OffsetRgn(m_hObject, dx, dy); }
int CRgn::GetRgnBox(LPRECT box) const { return ::GetRgnBox(m_hObject, box); }
BOOL CRgn::PtInRegion(int x, int y) const { return ::PtInRegion(m_hObject, x, y); }
BOOL CRgn::EqualRgn(const CRgn* other) const { return other && ::EqualRgn(m_hObject, other->m_hObject); }
CRgn* CRgn::FromHandle(HRGN region) { return FromHandleOf<CRgn>(region, OBJ_REGION); }

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  return Attach(::CreateCompatibleBitmap(dc ? dc->m_hDC : nullptr, width, height));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
  return Attach(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}
CBitmap* CBitmap::FromHandle(HBITMAP bitmap) { return FromHandleOf<CBitmap>(bitmap, OBJ_BITMAP); }

BOOL CPalette::CreateHalftonePalette(CDC* dc) { return Attach(::CreateHalftonePalette(dc ? dc->m_hDC : nullptr)); }

int CPalette::GetEntryCount() const {
  WORD entries = 0;
  // For a palette, GetObject delivers a 16-bit entry count, hence the WORD; a failed call counts
  // as 0 entries.
  return GetObject(sizeof entries, &entries) ? entries : 0;
}

CPalette* CPalette::FromHandle(HPALETTE palette) { return FromHandleOf<CPalette>(palette, OBJ_PAL); }
