// CClrButton: the button's face with an opaque swatch over its content.
#include "app/controls/clr_button.h"

#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/graphics.h"

// Lets the base button draw itself and then fills a swatch over the content rectangle which that
// drawing leaves in m_rcContent.
VZ_IMPLEMENT_DYNCREATE(CClrButton, CCustomButton)

void CClrButton::DrawItem(LPDRAWITEMSTRUCT drawItem) {
  m_bChecked = 0;
  CCustomButton::DrawItem(drawItem);
  // With an item 40 wide starting at 0, the themed content runs from 4 to 38, so the swatch spans
  // 5 to 35.
  const int left = m_rcContent.left + 1, top = m_rcContent.top + 1;
  const int right = m_rcContent.Width() + 1, bottom = m_rcContent.Height() + 1;
  Gdiplus::Graphics graphics(drawItem->hDC);
  const Gdiplus::SolidBrush swatch(Gdiplus::Color(255, m_red, m_green, m_blue));
  graphics.FillRectangle(&swatch, static_cast<Gdiplus::REAL>(left), static_cast<Gdiplus::REAL>(top),
                         static_cast<Gdiplus::REAL>(right - left), static_cast<Gdiplus::REAL>(bottom - top));
}
