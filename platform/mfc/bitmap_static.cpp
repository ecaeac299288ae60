// The picture static: sized to its bitmap and painted from it through a memory context.
#include "platform/mfc/bitmap_static.h"

#include <wx/dcclient.h>

#include "platform/gdi/dc.h"
#include "platform/wxgdi/window_dc.h"

namespace mfc_detail {

BitmapStatic::BitmapStatic(wxWindow* parent, const wxPoint& at, const wxSize& size) : wxWindow(parent, wxID_ANY, at, size) {
  Bind(wxEVT_PAINT, &BitmapStatic::OnPaint, this);
}

HBITMAP BitmapStatic::SetImage(HBITMAP bitmap) {
  const HBITMAP previous = m_bitmap;
  if (bitmap == previous) return previous;
  m_bitmap = bitmap;
  BITMAP size{};
  if (GetObjectW(bitmap, sizeof size, &size) == sizeof size) SetSize(size.bmWidth, size.bmHeight);
  Refresh();
  return previous;
}

void BitmapStatic::OnPaint(wxPaintEvent&) {
  wxgdi::PaintDC paint(this);
  BITMAP size{};
  if (GetObjectW(m_bitmap, sizeof size, &size) != sizeof size) return;
  CDC memory;
  if (!memory.CreateCompatibleDC(paint.operator->())) return;
  HGDIOBJ previous = SelectObject(memory, m_bitmap);
  if (!previous) return;  // selected into another context just now
  paint->BitBlt(0, 0, size.bmWidth, size.bmHeight, &memory, 0, 0, SRCCOPY);
  SelectObject(memory, previous);
}

}  // namespace mfc_detail
