// The combo box's drop button drawn with the classic edges and arrow.
#include "platform/gdi/frame_control.h"

#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/win/system_metrics.h"

namespace {

// A one-pixel frame just inside r.
void Frame(CDC& dc, const CRect& r, int topLeft, int bottomRight) {
  dc.Draw3dRect(&r, GetSysColor(topLeft), GetSysColor(bottomRight));
}

}  // namespace

BOOL DrawFrameControl(HDC handle, RECT* rect, UINT type, UINT state) {
  if (!handle || !rect || type != DFC_SCROLL || (state & 0xFF) != DFCS_SCROLLCOMBOBOX) return FALSE;
  CDC dc;
  dc.Attach(handle);
  CRect r(*rect);
  const COLORREF oldBack = dc.GetBkColor();
  dc.FillSolidRect(&r, GetSysColor(COLOR_BTNFACE));
  const bool pushed = (state & DFCS_PUSHED) != 0;
  if (pushed) {
    Frame(dc, r, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
  } else {
    Frame(dc, r, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
    Frame(dc, CRect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1), COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
  }
  // The arrow: rows of 2k - 1, 2k - 3, ... 1 pixels, centred.
  const int k = std::max(2, std::min(r.Width(), r.Height()) / 4);
  const int shift = pushed ? 1 : 0;
  const int centreX = r.left + (r.Width() - 1) / 2 + shift;
  const int top = r.top + (r.Height() - k) / 2 + shift;
  const COLORREF ink = GetSysColor((state & DFCS_INACTIVE) ? COLOR_BTNSHADOW : COLOR_BTNTEXT);
  for (int row = 0; row < k; ++row) {
    const int half = k - 1 - row;
    dc.FillSolidRect(centreX - half, top + row, 2 * half + 1, 1, ink);
  }
  dc.SetBkColor(oldBack);
  dc.Detach();
  return TRUE;
}
