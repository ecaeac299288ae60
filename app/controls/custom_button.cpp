// CCustomButton: the checked state kept by the button, the click that toggles it, and the face drawn
// themed or with classic edges.
#include "app/controls/custom_button.h"

#include <algorithm>

#include "platform/gdi/dc.h"
#include "platform/mfc/control_messages.h"
#include "platform/mfc/message_map.h"
#include "platform/win/system_metrics.h"

// Keeps the checked state in m_bChecked, which BM_SETCHECK and a click change and BM_GETCHECK
// reads back. A change only invalidates the button; the look follows when DrawItem next runs.
// DrawItem tries the visual style first and falls back to DrawClassicButtonFace. Either way it
// leaves the free area in m_rcContent, so a derived class must call it before drawing its own
// content.
VZ_IMPLEMENT_DYNCREATE(CCustomButton, CButton)

const CMessageMap* CCustomButton::GetThisMessageMap() {
  static const CMessageMap map{CButton::GetThisMessageMap(),
                               {
                                   msgmap::Message(BM_SETCHECK, &CCustomButton::OnSetCheck),
                                   msgmap::Message(BM_GETCHECK, &CCustomButton::OnGetCheck),
                                   msgmap::Message(WM_LBUTTONUP, &CCustomButton::OnLButtonUp),
                               }};
  return &map;
}

CRect DrawClassicButtonFace(CDC& dc, CRect item, UINT itemState, bool checked, int edge) {
  const bool pressed = checked || (itemState & (ODS_SELECTED | ODS_CHECKED));
  dc.FillSolidRect(&item, GetSysColor(COLOR_BTNFACE));
  if (itemState & ODS_DEFAULT) {
    // With an edge of 2, w is 1: on an item from 0 to 40 the frame covers pixels 0 to 38, and the
    // deflated item, 1 to 38, lies just inside it.
    const int w = std::max(1, edge / 2);
    CPen pen(PS_SOLID, w, GetSysColor(COLOR_3DDKSHADOW));
    CPen* oldPen = dc.SelectObject(&pen);
    CGdiObject* oldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(item.left, item.top, item.right - w, item.bottom - w);
    dc.SelectObject(oldPen);
    if (oldBrush) dc.SelectObject(static_cast<CBrush*>(oldBrush));
    // The edges go inside the frame, which they would otherwise cover entirely.
    item.DeflateRect(w, w, 2 * w, 2 * w);
  }
  dc.Draw3dRect(&item, GetSysColor(pressed ? COLOR_3DDKSHADOW : COLOR_BTNHIGHLIGHT),
                GetSysColor(pressed ? COLOR_BTNHIGHLIGHT : COLOR_3DDKSHADOW));
  // Starts at 1 because the outermost ring is already drawn; an edge of 2 adds one inner ring.
  for (int ring = 1; ring < edge; ++ring) {
    item.DeflateRect(1, 1);
    dc.Draw3dRect(&item, GetSysColor(pressed ? COLOR_BTNSHADOW : COLOR_3DLIGHT),
                  GetSysColor(pressed ? COLOR_3DLIGHT : COLOR_BTNSHADOW));
  }
  CRect content(item.left + 1, item.top + 1, item.right - 2, item.bottom - 1);
  if (checked) {
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    // Odd rows start one pixel further right, which makes a checkerboard of light dots over the
    // face.
    for (int y = content.top; y < content.bottom; ++y)
      for (int x = content.left + (y - content.top) % 2; x <= content.right; x += 2) dc.SetPixel(x, y, light);
  }
  if (pressed) {
    // Only the left and top move, so pressed content shifts and its area shrinks by the same
    // amount.
    content.left += 3;
    content.top += 1;
  }
  return content;
}

void CCustomButton::MakeOwnerDraw() {
  SetButtonStyle(GetButtonStyle() | BS_OWNERDRAW, FALSE);
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOOWNERZORDER);
}

void CCustomButton::DrawItem(LPDRAWITEMSTRUCT drawItem) {
  CDC dc;
  dc.Attach(drawItem->hDC);
  const CRect item(drawItem->rcItem);
  const bool pressed = m_bChecked || (drawItem->itemState & (ODS_SELECTED | ODS_CHECKED));
  CUxTheme::HTHEME theme = m_theme.IsLoaded() ? m_theme.OpenThemeData(this, L"Button") : nullptr;
  m_bThemed = theme != nullptr;
  if (theme) {
    // Pressed wins over default: a checked default button gets state 3, not 5.
    const int state = pressed ? 3 : (drawItem->itemState & ODS_DEFAULT) ? 5 : 1;
    m_theme.DrawThemeBackground(theme, &dc, 1, state, &item, &item);
    m_theme.CloseThemeData(theme);
    m_rcContent = CRect(item.left + 4, item.top + 4, item.right - 2, item.bottom - 2);
  } else {
    m_rcContent = DrawClassicButtonFace(dc, item, drawItem->itemState, m_bChecked != 0, GetSystemMetrics(SM_CXEDGE));
  }
  // The device context belongs to whoever asked for the drawing; without detaching, the wrapper's
  // destructor would delete it.
  dc.Detach();
}

LRESULT CCustomButton::OnSetCheck(WPARAM state, LPARAM lParam) {
  // Only the lowest bit counts, so BST_INDETERMINATE (2) is stored as unchecked.
  if ((state & 1) != m_bChecked) {
    m_bChecked = static_cast<uint8_t>(state & 1);
    Invalidate();
  }
  return DefWindowProc(BM_SETCHECK, state, lParam);
}

LRESULT CCustomButton::OnGetCheck(WPARAM, LPARAM) {
  if ((GetStyle() & 0x7) && (SendMessage(BM_GETSTATE, 0, 0) & BST_INDETERMINATE)) return BST_INDETERMINATE;
  return m_bChecked;
}

LRESULT CCustomButton::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
  // The default handling sends the click to the parent before the toggle below, so a BM_GETCHECK
  // from the parent's click handler still gets the old state.
  const LRESULT result = DefWindowProc(WM_LBUTTONUP, wParam, lParam);
  // A release off the button clicked nothing, so its look stays what the parent knows.
  CRect client;
  GetClientRect(&client);
  if ((GetStyle() & 0x3) && client.PtInRect(msgmap::PointOf(lParam))) {
    m_bChecked ^= 1;
    Invalidate();
  }
  return result;
}
