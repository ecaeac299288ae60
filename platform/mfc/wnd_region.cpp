// A window's shape: the region the window keeps and the toolkit's shape of its top-level window.
#include <wx/nonownedwnd.h>
#include <wx/region.h>
#include <wx/toplevel.h>

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/region.h"
#include "platform/gdi/region_calls.h"
#include "platform/mfc/wnd.h"

namespace {

wxRegion ToolkitRegion(HRGN region) {
  wxRegion shape;
  if (const gdi::Region* pixels = gdi::RegionOf(region)) {
    for (const RECT& r : pixels->Rects()) shape.Union(r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
  return shape;
}

}  // namespace

int CWnd::SetWindowRgn(HRGN region, BOOL redraw) {
  if (region && !gdi::RegionOf(region)) return 0;
  if (m_hWindowRgn && m_hWindowRgn != region) DeleteObject(m_hWindowRgn);
  m_hWindowRgn = region;
  // Only a top-level window has a shape of its own on the desktop (the X shape extension); an empty
  // toolkit region gives the whole window back.
  if (auto* window = dynamic_cast<wxNonOwnedWindow*>(GetWx())) {
    if (!window->HasFlag(wxFRAME_SHAPED)) window->SetWindowStyleFlag(window->GetWindowStyleFlag() | wxFRAME_SHAPED);
    window->SetShape(region ? ToolkitRegion(region) : wxRegion());
  }
  if (redraw && GetWx()) Invalidate();
  return 1;
}

int CWnd::GetWindowRgn(HRGN region) const {
  if (!m_hWindowRgn || !region) return ERROR;
  return CombineRgn(region, m_hWindowRgn, nullptr, RGN_COPY);
}
