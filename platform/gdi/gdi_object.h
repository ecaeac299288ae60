// CGdiObject and its families CPen, CBrush, CFont and CRgn: owners of GDI handles, as MFC has them.
#pragma once

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/gdi_types.h"

// Gives each kind of GDI object a class that adds typed creation and description calls to the one
// handle kept in CGdiObject. A default-constructed object is empty until a Create method or Attach
// fills it, and its destructor deletes what it still holds. The FromHandle functions return
// pointers the caller must not delete, since those wrappers belong to the handle.
class CDC;

// Owns its handle: the destructor deletes it. FromHandle answers the owner of a handle, or a
// wrapper that lives as long as the handle does and never deletes it.
class CGdiObject {
 public:
  CGdiObject() = default;
  // Virtual because temporary wrappers of derived classes are deleted through a CGdiObject
  // pointer.
  virtual ~CGdiObject();
  // Copying is barred because two owners of one handle would both delete it.
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  // Public, so it can be written directly, but that skips Attach's test for a handle already held.
  HGDIOBJ m_hObject = nullptr;
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  // Lends the handle to a GDI call; ownership stays here, so the result must not outlive this
  // object.
  operator HGDIOBJ() const { return m_hObject; }

  BOOL Attach(HGDIOBJ object);
  HGDIOBJ Detach();
  BOOL DeleteObject();
  BOOL CreateStockObject(int index);
  int GetObject(int size, LPVOID buffer) const;
  UINT GetObjectType() const;

  static CGdiObject* FromHandle(HGDIOBJ object);

 protected:
  // The wrapper FromHandle makes for a handle of this family.
  template <class T>
  static T* Wrap(HGDIOBJ object);
};

class CPen : public CGdiObject {
 public:
  CPen() = default;
  // The result of CreatePen is dropped here, so a failure shows as a null GetSafeHandle.
  CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
  BOOL CreatePen(int style, int width, COLORREF color);
  BOOL CreatePenIndirect(const LOGPEN* pen);
  int GetLogPen(LOGPEN* pen) const { return GetObject(sizeof(LOGPEN), pen); }
  // HPEN and HGDIOBJ are the same pointer type, as are the other object handles, so the compiler
  // does not stop a pen being passed where a brush is expected.
  operator HPEN() const { return m_hObject; }
  static CPen* FromHandle(HPEN pen);
};

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  // Explicit because COLORREF is a plain integer, which could otherwise turn into a brush
  // unnoticed.
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  CBrush(int hatch, COLORREF color) { CreateHatchBrush(hatch, color); }
  BOOL CreateSolidBrush(COLORREF color);
  BOOL CreateHatchBrush(int hatch, COLORREF color);
  BOOL CreateBrushIndirect(const LOGBRUSH* brush);
  int GetLogBrush(LOGBRUSH* brush) const { return GetObject(sizeof(LOGBRUSH), brush); }
  operator HBRUSH() const { return m_hObject; }
  static CBrush* FromHandle(HBRUSH brush);
};

class CFont : public CGdiObject {
 public:
  BOOL CreateFontIndirect(const LOGFONTW* font);
  BOOL CreateFontIndirectW(const LOGFONTW* font) { return CreateFontIndirect(font); }
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                  BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                  BYTE quality, BYTE pitchAndFamily, const wchar_t* face);
  // pointSize in tenths of a point; converted with dc's vertical resolution (the screen's without one).
  BOOL CreatePointFont(int pointSize, const wchar_t* face, CDC* dc = nullptr);
  int GetLogFont(LOGFONTW* font) const { return GetObject(sizeof(LOGFONTW), font); }
  operator HFONT() const { return m_hObject; }
  static CFont* FromHandle(HFONT font);
};

class CRgn : public CGdiObject {
 public:
  BOOL CreateRectRgn(int left, int top, int right, int bottom);
  BOOL CreateRectRgnIndirect(const RECT* rect);
  BOOL CreatePolygonRgn(const POINT* points, int count, int fillMode);
  // Reshapes the region already held, so one must have been created or attached first.
  void SetRectRgn(int left, int top, int right, int bottom);
  void SetRectRgn(const RECT* rect) { SetRectRgn(rect->left, rect->top, rect->right, rect->bottom); }
  int CombineRgn(const CRgn* a, const CRgn* b, int mode);
  // Copies the shape into this object's existing region; the two handles stay separate.
  int CopyRgn(const CRgn* source) { return CombineRgn(source, nullptr, RGN_COPY); }
  int OffsetRgn(int dx, int dy);
  int OffsetRgn(POINT p) { return OffsetRgn(p.x, p.y); }
  int GetRgnBox(LPRECT box) const;
  BOOL PtInRegion(int x, int y) const;
  BOOL PtInRegion(POINT p) const { return PtInRegion(p.x, p.y); }
  BOOL EqualRgn(const CRgn* other) const;
  operator HRGN() const { return m_hObject; }
  static CRgn* FromHandle(HRGN region);
};

class CBitmap : public CGdiObject {
 public:
  BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
  BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
  int GetBitmap(BITMAP* bitmap) const { return GetObject(sizeof(BITMAP), bitmap); }
  operator HBITMAP() const { return m_hObject; }
  static CBitmap* FromHandle(HBITMAP bitmap);
};
