// CTransBitmapButton: the button's face with its picture centred in the content.
#include "app/controls/trans_bitmap_button.h"

// Lets the base class draw the button first, then draws the picture over it, centred in
// m_rcContent.
VZ_IMPLEMENT_DYNCREATE(CTransBitmapButton, CCustomButton)

void CTransBitmapButton::DrawItem(LPDRAWITEMSTRUCT drawItem) {
  CCustomButton::DrawItem(drawItem);
  CRect content = m_rcContent;
  if (Themed()) {
    content.right -= 2;
    content.bottom -= 2;
  }
  BITMAP size{};
  if (!m_bitmap.GetSafeHandle() || !m_bitmap.GetBitmap(&size)) return;
  const POINT at{content.left + (content.Width() - size.bmWidth) / 2, content.top + (content.Height() - size.bmHeight) / 2};
  CDC dc;
  dc.Attach(drawItem->hDC);
  m_bitmap.Draw(&dc, at);
  // The device context belongs to the caller, so dc gives it up before going out of scope.
  dc.Detach();
}
