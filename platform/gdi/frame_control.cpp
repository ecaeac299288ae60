// The combo box's drop button and the check box drawn with the classic edges, arrow and tick.
#include "platform/gdi/frame_control.h"

#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/win/system_metrics.h"

namespace {

// The gap a check box keeps from its rectangle's smaller side.
constexpr int kCheckBoxGap = 6;

// A one-pixel frame just inside r.
void Frame(CDC& dc, const CRect& r, int topLeft, int bottomRight) {
  dc.Draw3dRect(&r, GetSysColor(topLeft), GetSysColor(bottomRight));
}

void ComboButton(CDC& dc, const CRect& r, UINT state) {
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
}

// A tick over the face (of side n) whose top left is at x, y: a short arm down to the right, then a
// long one up to the right, each column three pixels tall.
void Tick(CDC& dc, int x, int y, int n, COLORREF ink) {
  if (n < 3) return;
  const int turn = (n - 2) / 3 + 1, lowest = n - 3;
  for (int column = 1; column <= n - 2; ++column) {
    const int top = column <= turn ? lowest - (turn - column) : lowest - (column - turn);
    const int from = std::max(0, top), to = std::min(n, top + 3);
    if (to > from) dc.FillSolidRect(x + column, y + from, 1, to - from, ink);
  }
}

void CheckBox(CDC& dc, const CRect& r, UINT state) {
  const int side = std::min(r.Width(), r.Height()) - kCheckBoxGap;
  if (side < 1) return;
  const CRect box(r.left, r.top + (r.Height() - side) / 2, r.left + side, r.top + (r.Height() - side) / 2 + side);
  Frame(dc, box, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
  if (side <= 2) return;
  Frame(dc, CRect(box.left + 1, box.top + 1, box.right - 1, box.bottom - 1), COLOR_3DDKSHADOW, COLOR_3DLIGHT);
  if (side <= 4) return;
  const bool inactive = (state & DFCS_INACTIVE) != 0;
  const CRect face(box.left + 2, box.top + 2, box.right - 2, box.bottom - 2);
  dc.FillSolidRect(&face, GetSysColor(inactive ? COLOR_BTNFACE : COLOR_WINDOW));
  if (state & DFCS_CHECKED)
    Tick(dc, face.left, face.top, face.Width(), GetSysColor(inactive ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT));
}

}  // namespace

BOOL DrawFrameControl(HDC handle, RECT* rect, UINT type, UINT state) {
  const bool combo = type == DFC_SCROLL && (state & 0xFF) == DFCS_SCROLLCOMBOBOX;
  const bool check = type == DFC_BUTTON && (state & 0xFF) == DFCS_BUTTONCHECK;
  if (!handle || !rect || !(combo || check)) return FALSE;
  CDC dc;
  dc.Attach(handle);
  const COLORREF oldBack = dc.GetBkColor();
  if (combo) ComboButton(dc, CRect(*rect), state);
  else CheckBox(dc, CRect(*rect), state);
  dc.SetBkColor(oldBack);
  dc.Detach();
  return TRUE;
}
