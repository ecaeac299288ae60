// CImageList: equally sized pictures cut from bitmaps, one colour of which (magenta as a rule) is
// transparent; drawn on any CDC and handed to the list, combo and tab controls.
#pragma once

#include <memory>
#include <vector>

#include <cairo.h>

#include "platform/gdi/dc.h"
#include "platform/mfc/object.h"

class CWnd;
class wxBitmap;

inline constexpr UINT ILC_MASK = 0x1, ILC_COLOR4 = 0x4, ILC_COLOR8 = 0x8, ILC_COLOR24 = 0x18, ILC_COLOR32 = 0x20;
inline constexpr UINT ILD_NORMAL = 0x0, ILD_TRANSPARENT = 0x1;

class CImageList : public CObject {
 public:
  CImageList() = default;
  ~CImageList() override;
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;

  // Pictures of cx x cy pixels; ILC_MASK makes Add's mask colour transparent. initial and grow are
  // capacity hints.
  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  BOOL DeleteImageList();
  // A live list answers a handle; null before Create.
  void* GetSafeHandle() const { return m_bCreated ? const_cast<CImageList*>(this) : nullptr; }

  // Cuts the bitmap into pictures from the left, one per cx pixels; with ILC_MASK, pixels of the mask
  // colour become transparent. The index of the first new picture; -1 when nothing could be added.
  int Add(CBitmap* bitmap, COLORREF mask);
  int GetImageCount() const { return static_cast<int>(m_images.size()); }
  // Grows with empty (transparent) pictures or drops pictures from the end.
  BOOL SetImageCount(int count);
  BOOL Remove(int index);
  BOOL GetIconSize(int* cx, int* cy) const;

  // Draws the picture with its top-left corner at the point (logical units of dc).
  BOOL Draw(CDC* dc, int index, POINT point, UINT style) const;
  // The picture for a toolkit control; an empty bitmap for an index out of range.
  wxBitmap ToWx(int index) const;

  // Dragging one picture over a window, drawn over the window's content by the toolkit's drag image;
  // one drag at a time in the process. Points are the window's client pixels; hotspot is the point of
  // the picture that follows the mouse.
  BOOL BeginDrag(int index, POINT hotspot);
  static BOOL DragEnter(CWnd* over, POINT point);
  static BOOL DragMove(POINT point);
  // Hides the picture while the window under it repaints, and shows it again.
  static BOOL DragShowNolock(BOOL show);
  static BOOL DragLeave(CWnd* over);
  static void EndDrag();

 private:
  struct SurfaceRelease {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
  };
  using Picture = std::unique_ptr<cairo_surface_t, SurfaceRelease>;
  Picture NewPicture() const;

  bool m_bCreated = false;
  int m_cx = 0, m_cy = 0;
  UINT m_flags = 0;
  std::vector<Picture> m_images;  // ARGB32, premultiplied
};
