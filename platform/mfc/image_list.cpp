// The image list's pictures: cut from bitmaps through GetDIBits, the mask colour made transparent;
// and the one picture a drag shows over a window.
#include "platform/mfc/image_list.h"

#include <cstring>
#include <memory>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/generic/dragimgg.h>
#include <wx/image.h>

#include "platform/mfc/wnd.h"

// Keeps pictures of one size as cairo surfaces for drawing, toolkit controls and dragging. Create
// fixes the size and flags, and Add cuts a bitmap into surfaces whose pixels are opaque or fully
// transparent, which lets ToWx copy colours unchanged. A drag has its own state, shared by the
// whole process: BeginDrag copies a picture, DragEnter puts it over a window, DragMove moves it
// and EndDrag drops it all, so the list may change meanwhile.
CImageList::~CImageList() = default;

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int) {
  if (cx <= 0 || cy <= 0) return FALSE;
  m_bCreated = true;
  m_cx = cx;
  m_cy = cy;
  m_flags = flags;
  // Create on a live list starts it over with the new size, so pictures of the old size must go.
  m_images.clear();
  // A negative hint is taken as 0; cast to size_t it would ask for an enormous reserve.
  m_images.reserve(static_cast<size_t>(initial > 0 ? initial : 0));
  return TRUE;
}

BOOL CImageList::DeleteImageList() {
  if (!m_bCreated) return FALSE;
  m_images.clear();
  m_bCreated = false;
  return TRUE;
}

CImageList::Picture CImageList::NewPicture() const {
  return Picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_cx, m_cy));  // starts transparent
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask) {
  BITMAP info{};
  if (!m_bCreated || !bitmap || !bitmap->GetBitmap(&info) || info.bmWidth < m_cx || info.bmHeight < m_cy) return -1;
  const int width = info.bmWidth, height = info.bmHeight;
  BITMAPINFO request{};
  request.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  request.bmiHeader.biWidth = width;
  request.bmiHeader.biHeight = -height;  // top-down rows
  request.bmiHeader.biPlanes = 1;
  request.bmiHeader.biBitCount = 32;
  request.bmiHeader.biCompression = BI_RGB;
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  CDC screen;
  screen.CreateCompatibleDC(nullptr);
  if (GetDIBits(screen, *bitmap, 0, static_cast<UINT>(height), pixels.data(), &request, DIB_RGB_COLORS) == 0) return -1;
  // A COLORREF has red in its lowest byte, the DIB's pixels have blue there. RGB(255, 0, 128) is
  // 0x8000FF as a COLORREF and becomes 0xFF0080 here, ready to compare with a pixel.
  const uint32_t transparent = (GetRValue(mask) << 16) | (GetGValue(mask) << 8) | GetBValue(mask);
  const bool masked = (m_flags & ILC_MASK) != 0;
  const int first = GetImageCount();
  // Only whole pictures are cut: a bitmap 50 wide with m_cx 16 gives pictures at 0, 16 and 32, and
  // the last 2 columns are left out.
  for (int left = 0; left + m_cx <= width; left += m_cx) {
    Picture picture = NewPicture();
    unsigned char* data = cairo_image_surface_get_data(picture.get());
    const int stride = cairo_image_surface_get_stride(picture.get());
    for (int y = 0; y < m_cy; ++y) {
      for (int x = 0; x < m_cx; ++x) {
        // The top byte of a 32-bit BI_RGB pixel has no defined meaning, so it is cut off before
        // the comparison.
        const uint32_t rgb = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(left + x)] & 0xFFFFFF;
        const uint32_t argb = masked && rgb == transparent ? 0 : 0xFF000000u | rgb;
        std::memcpy(data + y * stride + x * 4, &argb, 4);
      }
    }
    // Cairo has to be told that the pixels were written directly, past its own drawing calls.
    cairo_surface_mark_dirty(picture.get());
    m_images.push_back(std::move(picture));
  }
  return GetImageCount() > first ? first : -1;
}

BOOL CImageList::SetImageCount(int count) {
  if (!m_bCreated || count < 0) return FALSE;
  while (GetImageCount() > count) m_images.pop_back();
  while (GetImageCount() < count) m_images.push_back(NewPicture());
  return TRUE;
}

BOOL CImageList::Remove(int index) {
  if (index == -1) return SetImageCount(0);
  if (index < 0 || index >= GetImageCount()) return FALSE;
  // The pictures behind this one move down, so their indices drop by one.
  m_images.erase(m_images.begin() + index);
  return TRUE;
}

BOOL CImageList::GetIconSize(int* cx, int* cy) const {
  if (!m_bCreated || !cx || !cy) return FALSE;
  *cx = m_cx;
  *cy = m_cy;
  return TRUE;
}

BOOL CImageList::Draw(CDC* dc, int index, POINT point, UINT) const {
  cairo_t* cr = nullptr;
  cairo_matrix_t toDevice;
  if (!dc || index < 0 || index >= GetImageCount() || !gdi::ViewOf(dc->m_hDC, &cr, &toDevice)) return FALSE;
  cairo_save(cr);
  cairo_transform(cr, &toDevice);
  cairo_set_source_surface(cr, m_images[static_cast<size_t>(index)].get(), point.x, point.y);
  // The filter belongs to the source pattern, so it can be set only after the source. Nearest
  // keeps transparent edges hard when the picture is scaled.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  return TRUE;
}

wxBitmap CImageList::ToWx(int index) const {
  if (index < 0 || index >= GetImageCount()) return wxBitmap();
  cairo_surface_t* s = m_images[static_cast<size_t>(index)].get();
  // Pending drawing must reach the memory before the pixels are read directly.
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  wxImage image(m_cx, m_cy);
  // SetAlpha needs the alpha channel to exist.
  image.InitAlpha();
  for (int y = 0; y < m_cy; ++y) {
    for (int x = 0; x < m_cx; ++x) {
      uint32_t argb;
      std::memcpy(&argb, data + y * stride + x * 4, 4);
      // Pixels are either opaque or fully transparent, so the premultiplied colour is the colour.
      image.SetRGB(x, y, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
      image.SetAlpha(x, y, static_cast<unsigned char>(argb >> 24));
    }
  }
  return wxBitmap(image);
}

namespace {

// The one drag of the process: its picture and hotspot until it enters a window, then the toolkit's
// drag image over that window.
struct Drag {
  wxBitmap picture;
  wxPoint hotspot;
  std::unique_ptr<wxGenericDragImage> image;
  wxWindow* over = nullptr;
};
// Null means no drag; a drag without an image has begun or has left its window; one with an image
// is over a window.
std::unique_ptr<Drag> g_drag;

}  // namespace

BOOL CImageList::BeginDrag(int index, POINT hotspot) {
  if (index < 0 || index >= GetImageCount()) return FALSE;
  g_drag = std::make_unique<Drag>();
  g_drag->picture = ToWx(index);
  g_drag->hotspot = wxPoint(hotspot.x, hotspot.y);
  return TRUE;
}

BOOL CImageList::DragEnter(CWnd* over, POINT point) {
  // A drag still over a window has to leave it before it can enter another.
  if (!g_drag || !over || !over->GetWx() || g_drag->image) return FALSE;
  g_drag->image = std::make_unique<wxGenericDragImage>(g_drag->picture);
  // The image holds the mouse for its own time and gives it back when it ends; a capture the window's
  // owner took stays beneath it.
  if (!g_drag->image->BeginDrag(g_drag->hotspot, over->GetWx())) {
    g_drag->image.reset();
    return FALSE;
  }
  g_drag->over = over->GetWx();
  // Moved before it is shown, so the picture does not first appear in another place.
  g_drag->image->Move(wxPoint(point.x, point.y));
  g_drag->image->Show();
  return TRUE;
}

BOOL CImageList::DragMove(POINT point) {
  if (!g_drag || !g_drag->image) return FALSE;
  return g_drag->image->Move(wxPoint(point.x, point.y)) ? TRUE : FALSE;
}

BOOL CImageList::DragShowNolock(BOOL show) {
  if (!g_drag || !g_drag->image) return FALSE;
  return (show ? g_drag->image->Show() : g_drag->image->Hide()) ? TRUE : FALSE;
}

BOOL CImageList::DragLeave(CWnd*) {
  if (!g_drag || !g_drag->image) return FALSE;
  g_drag->image->Hide();
  g_drag->image->EndDrag();
  // The picture and hotspot stay, so DragEnter can show the same drag over another window.
  g_drag->image.reset();
  g_drag->over = nullptr;
  return TRUE;
}

void CImageList::EndDrag() {
  // Leaving first hides the picture and gives the mouse back before the state is freed; with no
  // image shown it does nothing.
  DragLeave(nullptr);
  g_drag.reset();
}
