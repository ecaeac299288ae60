// CEditPlusBitmap: the square its frame takes from the client area and the icon painted there on the
// parent's edit brush.
#include "app/controls/edit_plus_bitmap.h"

#include "platform/gdi/dc.h"
#include "platform/gdi/dc_draw.h"
#include "platform/gdi/icons.h"
#include "platform/mfc/message_map.h"
#include "platform/mfc/window_dc.h"

const CMessageMap* CEditPlusBitmap::GetThisMessageMap() {
  static const CMessageMap map{CEdit::GetThisMessageMap(),
                               {
                                   msgmap::NcCalcSize(&CEditPlusBitmap::OnNcCalcSize),
                                   msgmap::NcPaint(&CEditPlusBitmap::OnNcPaint),
                               }};
  return &map;
}

namespace {
constexpr int kIconSide = 16;
}  // namespace

void CEditPlusBitmap::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* sizes) {
  RECT& client = sizes->rgrc[0];
  const LONG h = client.bottom - client.top;
  client.left += h;
  m_rcIcon = CRect(-h, 0, 0, h);
}

void CEditPlusBitmap::OnNcPaint() {
  CWindowDC dc(this);
  CWnd* parent = GetParent();
  auto* brush = parent ? reinterpret_cast<HBRUSH>(parent->SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(&dc),
                                                                      reinterpret_cast<LPARAM>(m_hWnd)))
                       : nullptr;
  // The square in window coordinates: the frame has only this strip, so the client starts at its right.
  const CRect square(0, 0, m_rcIcon.Width(), m_rcIcon.Height());
  if (brush) ::FillRect(dc.m_hDC, &square, brush);
  if (!m_hIcon) return;
  if (!brush) {
    // Nothing to fill the picture with: the icon goes straight over the frame.
    DrawIconEx(dc.m_hDC, square.left, square.top, m_hIcon, square.Width(), square.Height(), 0, nullptr, DI_NORMAL);
    return;
  }
  CDC memory;
  memory.CreateCompatibleDC(&dc);
  CBitmap picture;
  picture.CreateCompatibleBitmap(&dc, kIconSide, kIconSide);
  CBitmap* old = memory.SelectObject(&picture);
  const CRect icon(0, 0, kIconSide, kIconSide);
  ::FillRect(memory.m_hDC, &icon, brush);
  DrawIconEx(memory.m_hDC, 0, 0, m_hIcon, kIconSide, kIconSide, 0, nullptr, DI_NORMAL);
  dc.StretchBlt(square.left, square.top, square.Width(), square.Height(), &memory, 0, 0, kIconSide, kIconSide, SRCCOPY);
  memory.SelectObject(old);
}
